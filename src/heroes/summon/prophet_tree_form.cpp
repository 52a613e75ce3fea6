// The prophet tree: one page summons from a chosen camp, the other replaces a hero by one that the server offers.
#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "core/ui_sound.h"
#include "heroes/summon/summon_handlers.h"
#include "net/net_game_manager.h"
#include "presentation/ui3d.h"
#include "resources/load_manager.h"
#include "ui/cells/item_cell.h"
#include "ui/cells/list_cells.h"
#include "ui/cells/role_head_item.h"
#include "ui/dialogs/hero_tip.h"
#include "ui/form.h"
#include "ui/input_helpers.h"
#include "ui/widgets/carousels.h"

namespace {

constexpr int kUnsavedQuestion = 1143;
constexpr int kSummonHelp = 9502;
constexpr int kReplaceHelp = 9503;
constexpr int kPressClip = 0;
constexpr int kResultClip = 1;
constexpr int kTenFold = 10;
constexpr int kLowerStar = 4;
constexpr int kHigherStar = 5;
constexpr char kUnknownName[] = "???";

// Those of four or five stars and of the first four camps, best first. A camp narrows them down.
RoleList ReplaceableHeroes(CampTypeEnum camp) {
  RoleList roles = Player().m_Roles;
  // The camp test relies on the enum values of the first four camps being consecutive. With None
  // as the camp, heroes of those four pass.
  std::erase_if(roles, [camp](const RolePtr& role) {
    const HeroData& hero = *role->m_heroData;
    return hero.Star < kLowerStar || hero.Star > kHigherStar || hero.Group < ToInt(CampTypeEnum::Renlei) ||
           hero.Group > ToInt(CampTypeEnum::Yeshou) || (camp != CampTypeEnum::None && hero.Group != ToInt(camp));
  });
  std::ranges::stable_sort(roles, std::greater{}, [](const RolePtr& role) {
    // Compared in this order, descending: star, then level, then table id. Heroes equal in all
    // three keep the player's order.
    return std::tuple(role->m_heroData->Star, role->m_roleLevel, role->m_tabId);
  });
  return roles;
}

// Returns a paused tween that grows the mark to 1.1 times its size in 0.7 seconds and back,
// without end. It is kept, so callers can pause and restart the same one as the mark comes and
// goes.
Tween PreparePulse(Ref<Node> mark) {
  constexpr float kPulseScale = 1.1f;
  constexpr float kPulseSeconds = 0.7f;
  return Tween::Scale(mark, Vec3(kPulseScale), kPulseSeconds)
      .SetEase(Ease::InOutQuad)
      .SetLoops(Tween::kForever, Tween::Loop::Yoyo)
      .Keep()
      .Pause();
}

// The camp, name, level and stars under one of the two figures.
class ProphetHeroPlate final : public Component {
 public:
  // The name is passed separately so that the right plate can show the chosen hero's camp, level
  // and stars under an unknown name.
  void Show(const S_Role& role, std::string name) {
    LoadManager::SetGroupIcon(plateCamp, role.m_heroData->Group);
    plateLevel->SetNumber(role.m_roleLevel);
    ShowFirst(plateStars, role.m_heroData->Star);
    ShowName(std::move(name));
  }
  void ShowName(std::string name) { plateName->SetText(std::move(name)); }

 private:
  WIDGET(Image, plateCamp);
  WIDGET(Text, plateName);
  WIDGET(Text, plateLevel);
  WIDGETS(Image, plateStars);
};
COMPONENT(ProphetHeroPlate);

// The replace page goes from no hero to a chosen hero to a pending offer, which is saved or cancelled.
class ProphetReplacePage final : public Component {
 public:
  // False while closing the form would lose an offer.
  bool IsSave = true;

  void Reset() {
    CloseHeroList();
    SetBtnShow(true);
    m_ShowObj->SetActive(false);
    // Must follow SetBtnShow(true), which shows this mark. With no hero chosen, just the left mark
    // is wanted.
    m_wenhao->SetActive(false);
    m_wenhao1->SetActive(true);
    tweener1.Restart();
    m_ui3D->unloadAll();
    IsSave = true;
  }

  // Leaving the page folds an open camp filter and resets it. A pending offer is left alone, so it
  // is still there on return and IsSave still guards it.
  void SetShown(bool shown) {
    mReplaceObj->SetActive(shown);
    if (shown) tweener1.Restart();
    if (!shown && m_ChooseObj->IsActive()) ResetCampFilter();
  }

  void ShowGetHero(int tabId) {
    GetTabID = tabId;
    // Set before the table lookup, so closing the form asks first even when the id has no row.
    IsSave = false;
    m_ui3D->load(tabId, m_rightModel, false);
    const HeroData* hero = TableWrapper<HeroData>::GetData(tabId);
    if (!hero) return;
    m_GetHero->ShowName(Global::FindString(hero->Name));
    // The id that the save request sends. It is set together with the switch to the save and
    // cancel buttons.
    m_SaveHeroTabId = tabId;
    SetBtnShow(false);
  }

 private:
  WIDGET(UI3D, m_ui3D);
  WIDGET(Node, mReplaceObj);
  WIDGET(Node, m_leftModel);
  WIDGET(Node, m_rightModel);
  WIDGET(Node, m_wenhao1);
  WIDGET(Node, m_wenhao);
  WIDGET(PointerTarget, m_SelectBtn);
  WIDGET(Node, m_ShowObj);
  WIDGET(ProphetHeroPlate, m_ReplaceHero);
  WIDGET(ProphetHeroPlate, m_GetHero);
  WIDGET(Text, m_blessing);
  WIDGET(Button, m_ReplaceBtn);
  WIDGET(Button, m_CancelBtn);
  WIDGET(Button, m_SaveBtn);
  WIDGET(Button, m_LookHeroBtn);
  WIDGET(Node, m_SelectHeroListObj);
  WIDGET(ListView, m_HeroList);
  WIDGET(Button, m_ChooseBtn);
  WIDGET(CampFilter, m_ChooseCamp);
  WIDGET(Node, m_ChooseObj);

  int64_t m_CurrentHeroGuid = 0;
  int GetTabID = 0;
  int m_SaveHeroTabId = 0;
  // The pulses of the right question mark and of the left one.
  Tween tweener, tweener1;

  void OnCreate() override {
    tweener = PreparePulse(m_wenhao);
    tweener1 = PreparePulse(m_wenhao1);
    // One target serves both gestures: a click opens or closes the hero list, a drag turns the
    // left figure.
    m_SelectBtn->onClick.Add(this, [this](const PointerEvent&) { ToggleHeroList(); });
    m_SelectBtn->onDrag.Add(this, &ProphetReplacePage::TurnChosenHero);
    m_ChooseBtn->onClick.Add(this, [this] { m_ChooseObj->SetActive(!m_ChooseObj->IsActive()); });
    m_ChooseCamp->onChange.Add(this, [this](CampTypeEnum) { ShowHeroList(); });
    m_CancelBtn->onClick.Add(this, &ProphetReplacePage::CancelOffer);
    m_LookHeroBtn->onClick.Add(this, [this] { Role1LevelInfoTip::SetTip(GetTabID); });
    // Neither this request nor the save below changes the page. It moves on when the form's
    // OnRefreshData calls ShowGetHero or Reset.
    m_ReplaceBtn->onClick.Add(this, [this] {
      NetGameManager::sendmsg(GAME_MSG_ID_HEROREPLACE, {{"heroId", m_CurrentHeroGuid}});
    });
    m_SaveBtn->onClick.Add(this, [this] {
      NetGameManager::sendmsg(GAME_MSG_ID_REPLACESAVE, {{"heroId", m_CurrentHeroGuid}, {"tabId", m_SaveHeroTabId}});
    });
  }

  void TurnChosenHero(const PointerEvent& event) {
    const Ref<Node> model = m_ui3D->getModel(m_leftModel);
    // The figure may not be loaded, or may have no SpinWithMouse; the drag then does nothing.
    if (const Ref<SpinWithMouse> spin = model ? model->Get<SpinWithMouse>() : nullptr) spin->OnDrag(event);
  }

  // Switches between two sets of controls. While choosing, the replace button, the right question
  // mark and the select target are shown; with an offer pending, cancel, save and look take their
  // place. Hiding the select target keeps the hero list from being opened during an offer.
  void SetBtnShow(bool choosing) {
    m_ReplaceBtn->SetActive(choosing);
    m_wenhao->SetActive(choosing);
    m_SelectBtn->SetActive(choosing);
    for (const Ref<Button>& button : {m_CancelBtn, m_SaveBtn, m_LookHeroBtn}) button->SetActive(!choosing);
    choosing ? tweener.Restart() : tweener.Pause();
  }

  void ToggleHeroList() {
    if (m_SelectHeroListObj->IsActive()) return CloseHeroList();
    m_SelectHeroListObj->SetActive(true);
    ShowHeroList();
  }

  void CloseHeroList() {
    // Hidden first, so that ResetCampFilter sees an inactive list and does not refill it.
    m_SelectHeroListObj->SetActive(false);
    ResetCampFilter();
  }

  void ResetCampFilter() {
    m_ChooseObj->SetActive(false);
    m_ChooseCamp->SetCamp(CampTypeEnum::None);
    // Refills a list that is still open, so that it matches the filter just reset.
    if (m_SelectHeroListObj->IsActive()) ShowHeroList();
  }

  void ShowHeroList() {
    const RoleList roles = ReplaceableHeroes(m_ChooseCamp->Camp());
    // The callback owns a copy of the list, so the heads stay matched to their heroes if the
    // player's list changes meanwhile.
    m_HeroList->ShowGrid<UI_RoleHeadItem>(this, roles.size(), [this, roles](UI_RoleHeadItem& head, int index) {
      head.SetItemUI(roles[index], enumHeroHeadType::Replacement);
      head.OnSelectedItemObj = {this, [this](RolePtr role, Ref<Node>) { ChooseHero(*role); }};
    });
  }

  void ChooseHero(const S_Role& role) {
    const HeroData& hero = *role.m_heroData;
    m_CurrentHeroGuid = role.m_guid;
    m_ShowObj->SetActive(true);
    m_ui3D->load(role.m_tabId, m_leftModel, false);
    m_ReplaceHero->Show(role, Global::FindString(hero.Name));
    // The right plate borrows the chosen hero's camp, level and stars until an offer brings a
    // name.
    m_GetHero->Show(role, kUnknownName);
    // The list holds heroes of four or five stars, so what is not five is four.
    m_blessing->SetNumber(hero.Star == kHigherStar ? GameConfigData::blessingcost5 : GameConfigData::blessingcost4);
    // Clears the right side of an earlier offer and brings back the choosing controls for the new
    // hero.
    CancelOffer();
    CloseHeroList();
    // The left figure now stands where the question mark was, so its pulse rests until Reset or a
    // page switch restarts it.
    tweener1.Pause();
    m_wenhao1->SetActive(false);
  }

  // Works on the page alone and sends no message. The chosen hero stays on the left, ready for
  // another replacement.
  void CancelOffer() {
    m_ui3D->unload(m_rightModel);
    m_GetHero->ShowName(kUnknownName);
    SetBtnShow(true);
    IsSave = true;
  }
};
COMPONENT(ProphetReplacePage);

// Holds the summon page and its results itself, and hands the replies about a replacement on.
class ProphetTreePanel final : public UIBaseForm {
  WIDGET(Toggle, mSummonTog);
  WIDGET(Toggle, mReplaceTog);
  WIDGET(Node, mSummonObj);
  WIDGET(ProphetReplacePage, m_ReplacePage);
  WIDGET(Ellipse2, m_Ellipse);
  WIDGET(Button, m_TurnLeft);
  WIDGET(Button, m_TurnRight);
  WIDGET(Button, m_SummonBtn);
  WIDGET(Button, m_SummonTenBtn);
  WIDGET(Button, m_HelpBtn);
  WIDGET(Button, m_HelpBtn1);
  WIDGET(Button, m_CloseBtn);
  WIDGET(Text, m_Cost1);
  WIDGET(Text, m_Cost2);
  WIDGET(Node, m_GetItemObj);
  WIDGET(Node, m_TwoItemObj);
  WIDGET(Node, m_TenItemObj);
  WIDGETS(UI_ItemCell, m_CenterItem);
  WIDGETS(UI_ItemCell, m_AwardItemList);
  WIDGET(Button, m_GetItemOKBtn);
  WIDGET(UISound, usound);

  // Of the last summon request.
  int m_count = 1;

  void OnCreate() override {
    // Going from summon to replace can fire both handlers, but the negation in the second makes
    // them agree on false. SwitchPage just sets states, so running it twice does no harm.
    mSummonTog->onChange.Add(this, [this](bool on) { SwitchPage(on); });
    mReplaceTog->onChange.Add(this, [this](bool on) { SwitchPage(!on); });
    m_TurnLeft->onClick.Add(this, [this] { m_Ellipse->LeftButtonEvent(); });
    m_TurnRight->onClick.Add(this, [this] { m_Ellipse->RightButtonEvent(); });
    m_SummonBtn->onClick.Add(this, [this] { Summon(1); });
    m_SummonTenBtn->onClick.Add(this, [this] { Summon(kTenFold); });
    m_GetItemOKBtn->onClick.Add(this, [this] { m_GetItemObj->SetActive(false); });
    m_HelpBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::HelpPanel, {kSummonHelp}); });
    m_HelpBtn1->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::HelpPanel, {kReplaceHelp}); });
    m_CloseBtn->onClick.Add(this, &ProphetTreePanel::AskToClose);
  }

  void OnInitedData(const Args&) override {
    // Paired with the CloseEvent in Leave.
    m_Ellipse->OpenEvent();
    ShowCurrencies();
    m_GetItemObj->SetActive(false);
    mSummonTog->SetOn(true);
    // Called directly as well, so the page is right even if the toggle was already on and reports
    // no change.
    SwitchPage(/*summon=*/true);
    m_ReplacePage->Reset();
  }

  void OnRefreshData(const Args& args) override {
    ShowCurrencies();
    // A refresh without arguments updates the currencies and plays the result sound. Otherwise the
    // first argument picks the action and the second, where there is one, carries its data: a
    // table id or the gained items.
    if (args.Empty()) return usound->PlaySound(kResultClip);
    switch (args.Enum<RefreshProphetTree>(0)) {
      case RefreshProphetTree::ShowGetHero: return m_ReplacePage->ShowGetHero(args.Int(1));
      case RefreshProphetTree::SetBtn: return m_ReplacePage->Reset();
      case RefreshProphetTree::ShowGetItem: return ShowGetItem(args.List<GainedItem>(1));
    }
  }

  void OnReconnect() override { ShowCurrencies(); }

  void ShowCurrencies() {
    m_Cost1->SetNumber(Player().GetItemCount(GameConfigData::summonball));
    m_Cost2->SetNumber(Player().GetItemCount(GameConfigData::blessing));
  }

  void SwitchPage(bool summon) {
    mSummonObj->SetActive(summon);
    m_HelpBtn->SetActive(summon);
    m_HelpBtn1->SetActive(!summon);
    m_ReplacePage->SetShown(!summon);
  }

  void Summon(int count) {
    // Remembered for ShowGetItem, which picks its layout by the requested count and not by the
    // number of items in the reply.
    m_count = count;
    NetGameManager::sendmsg(GAME_MSG_ID_HEROSUMMON, {{"group", m_Ellipse->FrontGroup()}, {"count", count}});
    usound->PlaySound(kPressClip);
  }

  void ShowGetItem(const GainedItems& items) {
    const std::vector<Ref<UI_ItemCell>>& cells = m_count == kTenFold ? m_AwardItemList : m_CenterItem;
    m_GetItemObj->SetActive(true);
    m_TwoItemObj->SetActive(m_count != kTenFold);
    m_TenItemObj->SetActive(m_count == kTenFold);
    // Runs over the cells, not the items. With 3 items and 10 cells, the first 3 are filled and
    // the other 7 hidden; items beyond the last cell are not shown.
    for (size_t i = 0; i < cells.size(); ++i) {
      cells[i]->SetActive(i < items.size());
      if (i < items.size()) cells[i]->ShowItem(items[i].m_TabId, items[i].m_Num);
    }
  }

  void AskToClose() {
    // With no offer pending the form closes at once. Otherwise it closes from the question's
    // handler, which shuts the message box first.
    if (m_ReplacePage->IsSave) return Leave();
    MsgBox::Ask(Global::GetString(kUnsavedQuestion), {this, [this] {
                                                        MsgBox::CloseMsgBox();
                                                        Leave();
                                                      }});
  }

  void Leave() {
    m_Ellipse->CloseEvent();
    CloseUIForm();
  }
};
COMPONENT(ProphetTreePanel);

}  // namespace
