/*
 * Runs the window in which the player looks at one pub task, picks heroes for it and sends it off.
 * Opening a task stores it first, because the number of places, the waiting state and the
 * conditions are read from it; then the places, badges and hero list are filled. A pick is
 * recorded as the guid in its place, as an id in m_CurrentSelectHeroId and as m_IsSelect on the
 * hero, and Take and Release keep the three in step. After a pick or a removal the badges are
 * judged again. Closing the window empties the party.
 */
#include "shop/pub/task_panel.h"

#include "core/state/player_data.h"
#include "net/net_game_manager.h"
#include "resources/load_manager.h"
#include "ui/form.h"

COMPONENT(SelectHero);
COMPONENT(PubConditionMark);
COMPONENT(PubTaskPanel);

namespace {

constexpr int kHeroInUse = 207;
constexpr int kPartyFull = 1047;
constexpr int kNeedsStars = 1147;
constexpr int kNeedsJob = 1148;
constexpr int kNeedsCamp = 1149;

}  // namespace

void PubConditionMark::Clear() {
  m_condition = {};
  m_Icon->SetActive(false);
  m_Select->SetActive(false);
}

void PubConditionMark::Show(const Condition& condition, bool met) {
  switch (condition.m_Class) {
    case ConditionClass::kJob: LoadManager::SetJobIcon(m_Icon, condition.m_Type); break;
    case ConditionClass::kCamp: LoadManager::SetProphetTreeGroupIcon(m_Icon, condition.m_Type); break;
    case ConditionClass::kStar: LoadManager::SetImageSprite(m_Icon, "Sprites/Common/yingxiongxingjiyuan"); break;
    // A condition of another class returns before anything is touched, so the badge stays as Clear
    // left it.
    default: return;
  }
  m_condition = condition;
  m_Icon->SetActive(true);
  m_Select->SetActive(met);
  m_Stars->SetActive(condition.m_Class == ConditionClass::kStar);
  m_Stars->SetNumber(condition.m_Type);
}

std::string PubConditionMark::Explanation() const {
  switch (m_condition.m_Class) {
    case ConditionClass::kJob: return Global::GetString(kNeedsJob, Global::GetCareerName(m_condition.m_Type));
    case ConditionClass::kCamp: return Global::GetString(kNeedsCamp, Global::GetCampName(m_condition.m_Type));
    case ConditionClass::kStar: return Global::GetString(kNeedsStars, m_condition.m_Type);
    default: return "";
  }
}

void PubTaskPanel::OnCreate() {
  mInstance = this;
  m_CloseTask->onClick.Add(this, &PubTaskPanel::CloseTaskInfo);
  m_StartTask->onClick.Add(this, &PubTaskPanel::StartTaskOnClick);
  m_FastFormationBtn->onClick.Add(this, &PubTaskPanel::FastFormationOnClick);
  m_ChooseBtn->onClick.Add(this, [this] { m_ChooseObj->SetActive(!m_ChooseObj->node()->IsActive()); });
  m_ChooseObj->onChange.Add(this, [this](CampTypeEnum) { UpdateHeroScrollData(); });
  // The lambdas below copy the reference to their place or mark, since they run long after the
  // loop variable is gone.
  for (const Ref<SelectHero>& place : m_NeedHeroList) {
    place->m_ShowHeroListBtn->onClick.Add(this, &PubTaskPanel::ShowHeroList);
    place->m_herodata->OnHeroComNeedObj = {this, [this, place](Ref<Node>) { CancelSelectHero(*place); }};
  }
  for (const Ref<PubConditionMark>& mark : m_ConditionList) {
    mark->m_ConditionBtn->onDown.Add(this, [this, mark] { Explain(*mark); });
    mark->m_ConditionBtn->onUp.Add(this, [this] { m_ConditionObj->SetActive(false); });
  }
}

void PubTaskPanel::OnItemObjClick(const PubTaskPtr& task, std::string timeText) {
  m_CurrentSelectPubOneInfo = task;
  m_TaskInfo->SetActive(true);
  m_Hour->SetActive(IsWaiting());
  m_Hour->SetText(PubHoursText(*task));
  m_Seconds->SetActive(!IsWaiting());
  m_Seconds->SetText(std::move(timeText));
  SetTaskInfo();
  UpdateHeroScrollData();
}

void PubTaskPanel::ShowTime(int64_t pubId, std::string timeText) {
  // The pointer is null until a first task is opened. Closing the window does not reset it, so
  // later updates for that task still reach the text.
  if (m_CurrentSelectPubOneInfo && m_CurrentSelectPubOneInfo->m_pubId == pubId) m_Seconds->SetText(std::move(timeText));
}

void PubTaskPanel::CloseTaskInfo() {
  m_TaskInfo->SetActive(false);
  // Emptying the id list alone would not do: Release also lowers m_IsSelect, without which the
  // hero would go on being refused as in use.
  for (const Ref<SelectHero>& place : m_NeedHeroList) Release(*place);
  m_HeroListObj->SetActive(false);
  m_ChooseObj->SetActive(false);
  m_ChooseObj->SetCamp(CampTypeEnum::None);
}

void PubTaskPanel::SetTaskInfo() {
  m_TaskStartBtnObj->SetActive(IsWaiting());
  m_AwardItem->ShowItem(m_CurrentSelectPubOneInfo->m_itemId, m_CurrentSelectPubOneInfo->m_itemNum);
  // Runs over all the places, not just those this task needs, to hide what a larger task left
  // behind. With three places and two conditions, the third place and its badge are switched off.
  // There must be a badge for each place.
  for (size_t i = 0; i < m_NeedHeroList.size(); ++i) {
    SelectHero& place = *m_NeedHeroList[i];
    place.SetActive(i < PlaceCount());
    place.m_herodata->SetActive(false);
    place.m_herodata->m_SelectedBtn->SetEnabled(IsWaiting());
    place.m_ShowHeroListBtn->SetEnabled(IsWaiting());
    m_ConditionList.at(i)->SetActive(i < PlaceCount());
    m_ConditionList.at(i)->Clear();
  }
  SetConditonState();
  ShowSentHeroes();
}

// These heads are only pictures: no guid is written to the place, so heroes already sent do not
// count as picks. A hero without a table row leaves its head hidden.
void PubTaskPanel::ShowSentHeroes() {
  const std::vector<HeroList>& sent = m_CurrentSelectPubOneInfo->m_HeroList;
  for (size_t i = 0; i < std::min(sent.size(), PlaceCount()); ++i) {
    const HeroData* row = TableWrapper<HeroData>::GetData(sent[i].m_tabId);
    const Ref<UI_RoleHeadItem> head = m_NeedHeroList[i]->m_herodata;
    head->SetActive(row != nullptr);
    if (row) head->SetHeadUI(Player().GetRole(sent[i].m_heroId), row, sent[i].m_level);
  }
}

void PubTaskPanel::SetConditonState() {
  // Each condition is judged against the whole party, not against the hero standing in the place
  // of the same index.
  const RoleList party = Party();
  for (size_t i = 0; i < PlaceCount(); ++i) {
    const Condition& condition = m_CurrentSelectPubOneInfo->m_condition[i];
    // The first mark is the one for stars, and the server lists that condition first.
    m_ConditionList.at(condition.m_Class == ConditionClass::kStar ? 0 : i)->Show(condition, IsMet(condition, party));
  }
}

void PubTaskPanel::Explain(const PubConditionMark& mark) {
  if (!IsWaiting()) return;
  m_ConditionObj->SetActive(true);
  m_ConditionText->SetText(mark.Explanation());
}

void PubTaskPanel::UpdateHeroScrollData() {
  RoleList heroes = GetCurrentRoleList();
  // Stars and levels are compared with a and b swapped, so they descend, while ids ascend. A hero
  // of 5 stars at level 10 comes before one of 4 stars at level 90; at equal stars and level, id 3
  // comes before id 8.
  std::ranges::stable_sort(heroes, [](const RolePtr& a, const RolePtr& b) {
    return std::tuple(b->m_heroData->Star, b->m_roleLevel, a->m_heroData->ID) <
           std::tuple(a->m_heroData->Star, a->m_roleLevel, b->m_heroData->ID);
  });
  m_HeroList->Show<UI_RoleHeadItem>(this, heroes.size(), [this, heroes](UI_RoleHeadItem& head, int index) {
    head.SetItemUI(heroes.at(index), enumHeroHeadType::DrunkeryHeroList);
    head.OnSelectedItemObj = {this, [this](RolePtr hero, Ref<Node>) { HeroItemOnClick(hero); }};
  });
  m_HeroList->MoveTo(0);
}

void PubTaskPanel::HeroItemOnClick(const RolePtr& hero) {
  if (hero->m_IsSelect) return TopTips::ShowTopTips(kHeroInUse);
  if (IsFull()) return TopTips::ShowTopTips(kPartyFull);
  Take(hero);
  // A pick changes neither the heroes listed nor their order, so the shown rows are refreshed
  // without the jump to the top that UpdateHeroScrollData makes.
  m_HeroList->RefreshShown();
  SetConditonState();
}

// The party must have room.
void PubTaskPanel::Take(const RolePtr& hero) {
  // The result is used unchecked, hence the need for room. A freed place is filled before later
  // ones: with A, B and C in three places, releasing B and taking D puts D in the middle, while
  // the id list reads A, C, D.
  SelectHero& place = **std::ranges::find_if(m_NeedHeroList, [](const auto& each) { return each->m_guid == 0; });
  hero->m_IsSelect = true;
  place.m_guid = hero->m_guid;
  place.m_herodata->SetActive(true);
  place.m_herodata->SetItemUI(hero, enumHeroHeadType::None);
  m_CurrentSelectHeroId.push_back(hero->m_guid);
}

void PubTaskPanel::Release(SelectHero& place) {
  if (const RolePtr hero = Player().GetRole(place.m_guid)) hero->m_IsSelect = false;
  std::erase(m_CurrentSelectHeroId, place.m_guid);
  place.m_guid = 0;
  place.m_herodata->SetActive(false);
}

void PubTaskPanel::CancelSelectHero(SelectHero& place) {
  // While the hero list is closed, a click on a picked hero only opens it; removing the hero takes
  // a click with the list open.
  if (!m_HeroListObj->IsActive()) return ShowHeroList();
  Release(place);
  SetConditonState();
  UpdateHeroScrollData();
}

// Fills the remaining places and keeps the heroes already picked. QuickPick is asked for one hero
// at a time, so that it sees the party including the last pick. Each pass adds a hero or ends the
// loop. The camp filter narrows the candidates here too.
void PubTaskPanel::FastFormationOnClick() {
  if (IsFull()) return TopTips::ShowTopTips(kPartyFull);
  RoleList candidates = GetCurrentRoleList();
  while (!IsFull()) {
    // Repeated in each pass, because the hero just taken is still among the candidates.
    std::erase_if(candidates, [this](const RolePtr& hero) {
      return Contains(Player().m_PubTaskAllFormationHero, hero->m_guid) ||
             Contains(m_CurrentSelectHeroId, hero->m_guid);
    });
    const RolePtr hero = QuickPick(m_CurrentSelectPubOneInfo->m_condition, Party(), candidates);
    if (!hero) break;
    Take(hero);
  }
  UpdateHeroScrollData();
  SetConditonState();
}

void PubTaskPanel::StartTaskOnClick() {
  NetGameManager::sendmsg(GAME_MSG_ID_PUBTASKSTART,
                          {{"pubId", m_CurrentSelectPubOneInfo->m_pubId}, {"heroIdList", m_CurrentSelectHeroId}});
}

RoleList PubTaskPanel::GetCurrentRoleList() const {
  RoleList heroes = Player().m_Roles;
  if (const CampTypeEnum camp = m_ChooseObj->Camp(); camp != CampTypeEnum::None) {
    std::erase_if(heroes, [camp](const RolePtr& hero) { return hero->m_heroData->Group != ToInt(camp); });
  }
  return heroes;
}

RoleList PubTaskPanel::Party() const {
  RoleList party;
  for (const int64_t guid : m_CurrentSelectHeroId) {
    // An id whose hero is gone is passed over, so the result can be shorter than the id list that
    // IsFull counts.
    if (RolePtr hero = Player().GetRole(guid)) party.push_back(std::move(hero));
  }
  return party;
}
