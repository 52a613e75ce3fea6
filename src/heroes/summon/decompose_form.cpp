// The decompose form: heroes, picked by hand or by the quick selection, are turned back into materials.
#include "core/state/player_data.h"
#include "core/ui_sound.h"
#include "heroes/summon/decompose_rules.h"
#include "heroes/summon/summon_handlers.h"
#include "net/net_game_manager.h"
#include "ui/cells/hero_picks.h"
#include "ui/cells/list_cells.h"
#include "ui/cells/role_head_item.h"
#include "ui/form.h"

namespace {

constexpr int kNothingMoreToTake = 1048;
constexpr int kValuableQuestion = 1051;
constexpr int kEveryHeroSelected = 1085;
constexpr int kHelpText = 9504;
constexpr int kExpStone = 6;
constexpr int kGradeStone = 7;
// Heroes of up to three stars go without a question; a single one of four or more makes the form
// ask.
constexpr int kHighestUnaskedStar = 3;
// Zero can stand for no filter because the star toggles count from 1.
constexpr int kAnyStar = 0;

void ShowItems(Ref<ListView> list, const std::vector<RewardStrip::Reward>& items) {
  // The items are copied into the callback, since the callers' vectors end with their methods.
  list->ShowGrid<UI_ItemCell>(list.Get(), items.size(), [items](UI_ItemCell& cell, int index) {
    cell.ShowItem(items[index].itemId, items[index].count);
  });
}

// The selection outlasts a change of filter, so it may hold heroes that are not shown.
class UI_HeroDecomposePanel final : public UIBaseForm, public DecomposePicks {
  // The most that the quick selection holds.
  static constexpr int m_SelectMaxCount = 14;

  WIDGET(Node, m_InfoTf);
  WIDGET(ListView, m_HeroListView);
  WIDGET(Node, m_NoHeroes);
  WIDGET(Text, m_CurrentHeroCount);
  WIDGET(Text, m_CostNum1);
  WIDGET(Text, m_CostNum2);
  WIDGET(Button, m_ChooseBtn);
  WIDGET(Node, m_ChooseObj);
  WIDGET(CampFilter, m_CampToggles);
  WIDGETS(Toggle, m_StarToggles);
  WIDGET(Button, m_HelpBtn);
  WIDGET(Button, m_HeroShopBtn);
  WIDGET(Button, m_FastIntoBtn);
  WIDGET(Button, m_HeroDecBtn);
  WIDGET(Button, m_PreviewBtn);
  WIDGET(Node, m_PreviewItemObj);
  WIDGET(ListView, m_PreviewListView);
  WIDGET(Node, m_NoRoot);
  WIDGET(Button, m_PreviewOkBtn);
  WIDGET(Node, m_GetItemObj);
  WIDGET(ListView, m_GetItemListView);
  WIDGET(Button, m_GetItemOKBtn);

  // The player's heroes that pass the filters. The quick selection draws from this list, and
  // Decompose compares its size with the selection.
  RoleList m_rolelist;
  int m_CurrentStarType = kAnyStar;
  // The first unprotected heroes of the lowest tier. One of them that is picked by hand joins the quick list.
  GuidList m_MeetConditionsHeroId;
  // The size of the tier that the quick selection last took from.
  int m_CurretnStarCount = 0;
  Vec3 startpos{0};
  Tween _tween;

  void OnCreate() override {
    constexpr float kDropHeight = 1080;
    constexpr float kDropSeconds = 0.4f;
    // Read before OnInitedData moves the panel up, so that the tween ends at the laid-out height.
    const Vec3 restingPos = m_InfoTf->LocalPosition();
    startpos = {restingPos.x, kDropHeight, restingPos.z};
    // Built once, kept and paused, so that OnInitedData can restart the same tween.
    _tween = Tween::MoveAxis(m_InfoTf, 1, restingPos.y, kDropSeconds).SetEase(Ease::InOutBack).Keep().Pause();
    BindFilters();
    BindButtons();
  }

  void BindFilters() {
    m_ChooseBtn->onClick.Add(this, [this] { m_ChooseObj->SetActive(!m_ChooseObj->IsActive()); });
    m_CampToggles->onChange.Add(this, [this](CampTypeEnum) { ShowHeroes(); });
    for (int star = 1; star <= std::ssize(m_StarToggles); ++star) {
      // Switching star 4 on sets the filter to 4 and puts the other toggles out; switching it off
      // again returns to no star filter.
      m_StarToggles[star - 1]->onChange.Add(this, [this, star](bool on) {
        SetStarFilter(on ? star : kAnyStar);
        ShowHeroes();
      });
    }
  }

  void BindButtons() {
    m_HelpBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::HelpPanel, {kHelpText}); });
    m_HeroShopBtn->onClick.Add(this, [] {
      Player().m_CurrentShopType = ShopType::Hero;
      UIManager::ShowUIForms(UIFormConst::HeroShopPanel);
    });
    m_FastIntoBtn->onClick.Add(this, &UI_HeroDecomposePanel::QuickSelect);
    m_HeroDecBtn->onClick.Add(this, &UI_HeroDecomposePanel::Decompose);
    m_PreviewBtn->onClick.Add(this, &UI_HeroDecomposePanel::ShowPreview);
    m_PreviewOkBtn->onClick.Add(this, [this] { m_PreviewItemObj->SetActive(false); });
    m_GetItemOKBtn->onClick.Add(this, [this] {
      m_GetItemObj->SetActive(false);
      // The stone counts are brought up to date when the player confirms the gains, not when the
      // reply arrives.
      ShowStones();
    });
  }

  void OnInitedData(const Args&) override {
    m_InfoTf->SetLocalPosition(startpos);
    _tween.Restart();
    StartOver();
  }

  // Starts over as on opening, but without the drop of the panel.
  void OnReconnect() override { StartOver(); }

  void OnRefreshData(const Args& args) override {
    std::vector<RewardStrip::Reward> gains;
    for (const GainedItem& item : args.List<GainedItem>(0)) gains.push_back({item.m_TabId, item.m_Num});
    m_GetItemObj->SetActive(true);
    m_GetItemObj->Get<UISound>()->PlaySound();
    ShowItems(m_GetItemListView, gains);
    // The guids belong to the heroes just handed in. They must be cleared before ShowHeroes, which
    // also writes the selected count.
    ClearSelection();
    ShowHeroes();
  }

  // It sorts the player's own list, so other forms see the new order too.
  void StartOver() {
    // The order carries through the filters and LowestTier, so among the heroes of the lowest tier
    // the quick selection meets one-star heroes before two-star ones.
    std::ranges::stable_sort(Player().m_Roles, {},
                             [](const RolePtr& role) { return std::pair(role->m_heroData->Star, role->m_tabId); });
    m_CampToggles->SetCamp(CampTypeEnum::None);
    SetStarFilter(kAnyStar);
    ClearSelection();
    ShowStones();
    // Comes last because it reads both filters and the selection that the lines above reset.
    ShowHeroes();
  }

  void SetStarFilter(int star) {
    m_CurrentStarType = star;
    // Lights at most one toggle, and none for 0, since i + 1 starts at 1. The setter is the silent
    // one because the toggles' change handler itself calls this method.
    for (int i = 0; i < std::ssize(m_StarToggles); ++i) m_StarToggles[i]->SetOnSilently(i + 1 == star);
  }

  void ClearSelection() {
    m_SelectManuallyHeroId.clear();
    m_FastIntoHeroId.clear();
    // Zero switches off the tier-size test in QuickSelect until that has taken a hero again.
    m_CurretnStarCount = 0;
  }

  // The two lists share no hero: PressHead removes from both before it adds, and QuickSelect skips
  // what is selected. The size is therefore the true number of selected heroes.
  GuidList Selection() const {
    GuidList guids = m_SelectManuallyHeroId;
    guids.insert(guids.end(), m_FastIntoHeroId.begin(), m_FastIntoHeroId.end());
    return guids;
  }

  RoleList SelectedHeroes() const {
    RoleList roles;
    for (const int64_t guid : Selection()) {
      // A guid whose hero the player no longer has is skipped, so this list can be shorter than
      // Selection().
      if (const RolePtr role = Player().GetRole(guid)) roles.push_back(role);
    }
    return roles;
  }

  void ShowStones() {
    m_CostNum1->SetText(Global::SetCurrencyShow(Player().GetItemCount(kExpStone)));
    m_CostNum2->SetText(Global::SetCurrencyShow(Player().GetItemCount(kGradeStone)));
  }

  // The star toggles go by MaxStar, while sorting, tiers and the question before decomposing go by
  // Star. A hero with Star 3 and MaxStar 5 is listed under toggle 5.
  bool PassesFilters(const HeroData& hero) const {
    const CampTypeEnum camp = m_CampToggles->Camp();
    return (camp == CampTypeEnum::None || hero.Group == ToInt(camp)) &&
           (m_CurrentStarType == kAnyStar || hero.MaxStar == m_CurrentStarType);
  }

  void ShowHeroes() {
    m_rolelist = Player().m_Roles;
    std::erase_if(m_rolelist, [this](const RolePtr& role) { return !PassesFilters(*role->m_heroData); });
    m_MeetConditionsHeroId.clear();
    for (const RolePtr& role : LowestTier(m_rolelist)) {
      // The limit counts unprotected heroes, so protected ones at the front of the tier do not use
      // up places.
      if (std::ssize(m_MeetConditionsHeroId) == m_SelectMaxCount) break;
      if (!IsProtected(*role)) m_MeetConditionsHeroId.push_back(role->m_guid);
    }
    m_NoHeroes->SetActive(m_rolelist.empty());
    ShowSelection();
  }

  void ShowSelection() {
    // The total is the whole roster, not the filtered list, and the selected count includes heroes
    // that the filter hides.
    m_CurrentHeroCount->SetText(FormatText("{0}/{1}", Selection().size(), Player().m_Roles.size()));
    m_HeroListView->ShowGrid<UI_RoleHeadItem>(this, m_rolelist.size(), [this](UI_RoleHeadItem& head, int index) {
      head.SetItemUI(m_rolelist.at(index), enumHeroHeadType::HeroDecompose);
      head.OnSelectedItemObj = {this, [this](RolePtr role, Ref<Node>) { PressHead(role->m_guid); }};
    });
  }

  void PressHead(int64_t guid) {
    // A press toggles. A sum of 0 means that neither list held the hero, so it was not selected
    // and is added.
    if (std::erase(m_FastIntoHeroId, guid) + std::erase(m_SelectManuallyHeroId, guid) == 0) {
      (Contains(m_MeetConditionsHeroId, guid) ? m_FastIntoHeroId : m_SelectManuallyHeroId).push_back(guid);
    }
    ShowSelection();
  }

  void QuickSelect() {
    const int held = static_cast<int>(m_FastIntoHeroId.size());
    // Stops at the maximum, or once as many are held as the last tier had heroes. With a tier of 5
    // unprotected heroes, the first press takes 5 and the second shows the tip; with a tier of 20,
    // the first takes 14 and the maximum stops the second.
    if (held >= m_SelectMaxCount || (m_CurretnStarCount > 0 && held >= m_CurretnStarCount)) {
      return TopTips::ShowTopTips(kNothingMoreToTake);
    }
    const RoleList tier = LowestTier(m_rolelist);
    for (const RolePtr& role : tier) {
      if (std::ssize(m_FastIntoHeroId) == m_SelectMaxCount) break;
      // Skipping heroes already picked by hand keeps a guid from entering both lists and being
      // sent twice.
      if (IsProtected(*role) || Contains(Selection(), role->m_guid)) continue;
      m_FastIntoHeroId.push_back(role->m_guid);
      // Set only when a hero is taken, so a press that finds nothing leaves the earlier size in
      // place.
      m_CurretnStarCount = static_cast<int>(tier.size());
    }
    ShowSelection();
  }

  void ShowPreview() {
    const std::vector<RewardStrip::Reward> items = PreviewDecompose(SelectedHeroes());
    m_PreviewItemObj->SetActive(true);
    m_NoRoot->SetActive(items.empty());
    ShowItems(m_PreviewListView, items);
  }

  void Decompose() {
    // Refuses to give up the whole list: with 12 heroes listed, 12 selected stop here and 11 go
    // on.
    if (Selection().size() == m_rolelist.size()) return TopTips::ShowTopTips(kEveryHeroSelected);
    const auto isValuable = [](const RolePtr& role) { return role->m_heroData->Star > kHighestUnaskedStar; };
    if (std::ranges::none_of(SelectedHeroes(), isValuable)) return SendRequest();
    MsgBox::Ask(Global::GetString(kValuableQuestion), {this, &UI_HeroDecomposePanel::SendRequest});
  }

  // Reads the selection when it runs, which after a question is at the answer, not at the press.
  void SendRequest() { NetGameManager::sendmsg(GAME_MSG_ID_DECOMPOSEHERO, {{"heroIdList", Selection()}}); }
};
COMPONENT(UI_HeroDecomposePanel);

}  // namespace
