// The dungeon form: the squad with its chosen hero on the left, and the floor's enemy or merchant on the right.
#include <array>

#include "adventure/dungeon/dungeon_drugs.h"
#include "adventure/dungeon/dungeon_handlers.h"
#include "adventure/dungeon/dungeon_windows.h"
#include "battle/result/result_view.h"
#include "core/game_config_data.h"
#include "core/numbers.h"
#include "core/state/adventure_records.h"
#include "core/state/battle_state.h"
#include "core/state/player_data.h"
#include "core/utility.h"
#include "net/net_game_manager.h"
#include "presentation/actor_figure.h"
#include "presentation/ui3d.h"
#include "resources/rows/adventure_rows.h"
#include "resources/rows/battle_rows.h"
#include "ui/cells/enemy_head.h"
#include "ui/cells/role_head_item.h"
#include "ui/dialogs/deal_boxes.h"
#include "ui/form.h"
#include "ui/input_helpers.h"
#include "ui/widgets/call_res_light.h"

namespace {

constexpr int kBuy = 5156;
constexpr int kHelpText = 9518;

// Values of Dungeoninfo::ttype and of DungeonFightInfo::rewardtype.
constexpr int kOpen = 1;
constexpr int kNotOpen = 2;
// Shares the number 2 with kNotOpen, but is compared with rewardtype and not with ttype.
constexpr int kDrugReward = 2;
constexpr int kItemReward = 3;

// Looks the record up at each call, so a redraw sees what the server sent last. The pointer is
// followed unchecked, so the record must exist before this form opens.
const Dungeoninfo& Info() { return *Player().mDungeoninfo; }
// Not const, unlike Info(), because a reward's id is set to 0 here once it has been announced or
// put away.
DungeonFightInfo& LastFight() { return Player().m_FightResult->DungeonFightinfo; }
// Turns a percentage into a slider value, so 45 gives 0.45. The cast comes before the division,
// since dividing the integers would give 0 for anything under 100.
float Share(int percent) { return static_cast<float>(percent) / 100; }

// Draws what the server has sent, and sends the player's choices.
class UI_DungeonPanel final : public UIBaseForm {
 public:
  // Runs when the form opens and again when the result form closes, which is how the reward of the
  // last fight gets announced. A drug takes the right side first and leaves the full redraw to its
  // timer; an item only puts a box on top, so the redraw follows at once.
  void OnInitedData(const Args&) override {
    // Comes before the redraw, which may replace or unload the model on the left. With no model
    // loaded yet it does nothing.
    Cheer();
    mDrugLight->SetShow(false);
    ShowView();
    if (Info().ttype == kNotOpen) return;
    // An open run without heroes needs a squad first. There is no return here, so this form is
    // still drawn as well.
    if (Info().ttype == kOpen && Info().heroList.empty()) UIManager::ShowUIForms(UIFormConst::DunFormation);
    if (LastFight().rewardid > 0 && LastFight().rewardtype == kDrugReward) return ShowObtainedDrug();
    if (LastFight().rewardid > 0 && LastFight().rewardtype == kItemReward) AnnounceItem();
    ShowDungeonInfo();
  }

 private:
  using Self = UI_DungeonPanel;
  enum class RightSide { Merchant = 1, Enemies, Drug };

  void OnCreate() override {
    m_HelpBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::HelpPanel, {kHelpText}); });
    m_RankBtn->onClick.Add(this, [] { NetGameManager::sendmsg(GAME_MSG_ID_DUNGEONRANK, JsonData::Object()); });
    m_ShopBtn->onClick.Add(this, [this] { m_Windows->ShowTiers(); });
    m_Windows->onRewardClosed.Add(this, &Self::ShowDungeonInfo);
    m_SkipbattleBtn->onClick.Add(this, &Self::FlipSkip);
    m_FightingBtn->onClick.Add(this, &Self::FightOrGoOn);
    m_Monster->onClick.Add(this, &Self::TapRightSide);
    m_Monster->onDrag.Add(this, &Self::TurnRightModel);
    m_MonstarClose->onClick.Add(this, [this] { m_MonsterObj->SetActive(false); });
    for (int i = 0; i < std::ssize(m_RoleHeadItemList); ++i) {
      // Hero positions count from 1, because heroIndex 0 stands for no choice: the head at index 0
      // sends 1.
      m_RoleHeadItemList[i]->m_SelectedBtn->onClick.Add(this, [this, i] { ChooseHero(i + 1); });
    }
  }

  void OnRefreshData(const Args& args) override {
    if (args.Empty()) return;
    switch (args.Enum<RefreshDungeon>(0)) {
      case RefreshDungeon::RefreshRank: return m_Windows->UpdateRankScrollData();
      case RefreshDungeon::ShowDungeonReward: return m_Windows->ShowDungeonReward();
      case RefreshDungeon::RefreshShop: return m_Windows->RefreshShop();
      // Choosing the first hero also brings out the enemy and frees the buttons.
      case RefreshDungeon::ShowSelectHero:
      case RefreshDungeon::ShowDungeonUI: return ShowDungeonInfo();
    }
  }

  // The models stand inside the run view, and go with it.
  void ShowView() {
    const bool closed = Info().ttype == kNotOpen;
    m_DungeonInfoObj->SetActive(!closed);
    m_UnopenedObj->SetActive(closed);
    // The label is picked when the callback is made. If ttype changes, the time moves to the other
    // label only when ShowView runs again, which is one reason ShowDungeonInfo begins with it.
    const auto showTime = [label = closed ? m_Time1 : m_Time](int64_t seconds) {
      Utility::ShowTimeBySecond(seconds, label);
    };
    Player().m_TimerManager.SetTimer(GameConfigData::DungeonTime, this, showTime);
  }

  // Plays the animation on the left model. Both the model and its ActorFigure may be missing, and
  // then nothing happens.
  void Cheer() {
    const Ref<Node> hero = m_ui3D->getModel(m_leftModel);
    if (const Ref<ActorFigure> actor = hero ? hero->Get<ActorFigure>() : nullptr) actor->PlayAnimation("win");
  }

  void AnnounceItem() {
    if (!TableWrapper<ItemData>::GetData(LastFight().rewardid)) return;
    // Forgotten at once, since the box can be closed without its button.
    const int itemId = std::exchange(LastFight().rewardid, 0);
    // The box gets the local copy, as the record's id is already 0 by now. The amount is not
    // cleared and can still be read from the record.
    UIManager::ShowUIForms(UIFormConst::MsgBox,
                           {MsgBox::Kind::Notice, 0, MsgBox::Dismiss(), 0, itemId, LastFight().rewardnum});
  }

  // Puts the picture of the drug where the enemy or merchant stood, for one second. The reward's
  // id stays in the record until PutDrugAway takes it, as it is still needed for the pulse.
  void ShowObtainedDrug() {
    constexpr float kSecondsOnShow = 1;
    // While this value stands, neither TapRightSide nor FightOrGoOn acts, because they test only
    // for an enemy or a merchant.
    m_CurrentRightType = RightSide::Drug;
    m_ui3D->unload(m_rightModel);
    m_GetDrugimg->SetActive(true);
    m_GetDrugimg->SetSprite(m_Drugs->IconOf(LastFight().rewardid));
    mDrugLight->SetShow(true);
    // If a refresh from the server redraws the form within that second, the drug is put away then,
    // and this later call is merely one more redraw.
    After(kSecondsOnShow, [this] { ShowDungeonInfo(); });
  }

  void PutDrugAway() {
    // The picture doubles as the flag that a drug is on show. Without this test each redraw would
    // pulse and would clear the id of a reward not yet shown.
    if (!m_GetDrugimg->node()->IsActive()) return;
    m_GetDrugimg->SetActive(false);
    mDrugLight->SetShow(false);
    // Reads the id and clears it in one step, so the next OnInitedData does not show the same drug
    // again.
    m_Drugs->Pulse(std::exchange(LastFight().rewardid, 0));
  }

  // Redraws the whole run from the player's data. The order matters: the merchant or enemy step
  // sets m_CurrentRightType, which ShowButtons reads afterwards, and ShowFloor fetches the row
  // that FightOrGoOn needs later.
  void ShowDungeonInfo() {
    ShowView();
    PutDrugAway();
    // This rewardid belongs to the run and names a DungeonShopData row. It is not the rewardid of
    // the last fight, which PutDrugAway has just handled.
    Info().rewardid > 0 ? ShowMerchant() : ShowEnemyModel();
    ShowFloor();
    m_Drugs->Show(Info().heroIndex > 0);
    ShowSquad();
    ShowChosenHero();
    ShowButtons();
    ShowEnemies();
  }

  void ShowMerchant() {
    constexpr std::array kMerchants{"Assets/Prefabs/Npc/base.prefab", "Assets/Prefabs/Npc/normal.prefab",
                                    "Assets/Prefabs/Npc/high.prefab"};
    m_CurrentRightType = RightSide::Merchant;
    m_CurrentRewardid = Info().rewardid;
    if (const auto* offer = TableWrapper<DungeonShopData>::GetData(m_CurrentRewardid)) m_CurrentShopType = offer->Type;
    // Types count from 1 and the array from 0, so type 2 loads the entry at index 1, the "normal"
    // prefab. A type outside 1 to 3 loads nothing.
    if (m_CurrentShopType < 1 || m_CurrentShopType > std::ssize(kMerchants)) return;
    m_ui3D->load(std::string(kMerchants[m_CurrentShopType - 1]), m_rightModel, false);
  }

  // Only the first enemy of the list gets a model, and only once a hero is chosen; until then the
  // right side is empty.
  void ShowEnemyModel() {
    m_CurrentRightType = RightSide::Enemies;
    if (Info().heroIndex < 1 || Info().enemyList.empty()) return m_ui3D->unload(m_rightModel);
    const EnemyData* enemy = TableWrapper<EnemyData>::GetData(Info().enemyList.front().tabId);
    // The enemy row leads to a hero, whose id selects the model. Both rows must exist before
    // anything is loaded.
    if (enemy && TableWrapper<HeroData>::GetData(enemy->HeroId)) m_ui3D->load(enemy->HeroId, m_rightModel, false);
  }

  void ShowFloor() {
    m_Max->SetActive(Info().state == 1);
    // Kept in a member because FightOrGoOn takes the battle map from it. For a floor without a row
    // it becomes null, which leaves the labels as they were and blocks the fight.
    dungeondata = TableWrapper<DungeonData>::GetData(Info().floor);
    if (!dungeondata) return;
    m_Facility->SetText(Global::GetFacility(dungeondata->Facility));
    m_Floor->SetNumber(dungeondata->Floor);
  }

  // Fills the heads from the squad by index and hides those left over. The two slider lists are
  // read with the same index, so they must be at least as long as the squad that is shown.
  void ShowSquad() {
    const std::vector<Herolist>& squad = Info().heroList;
    for (size_t i = 0; i < m_RoleHeadItemList.size(); ++i) {
      const Ref<UI_RoleHeadItem> head = m_RoleHeadItemList[i];
      head->SetActive(i < squad.size());
      if (i >= squad.size()) continue;
      head->SetDungeonHeadUI(squad[i].tabId, squad[i].level, squad[i].dead);
      // A fallen hero stays visible but cannot be tapped, so ChooseHero is not reached for it.
      head->m_SelectedBtn->SetInteractable(squad[i].dead != 1);
      HeroHpperSlider.at(i)->SetValue(Share(squad[i].hpper));
      HeroEnperSlider.at(i)->SetValue(Share(squad[i].enper));
    }
  }

  void ShowChosenHero() {
    const int position = Info().heroIndex;
    // The position counts from 1, so in a squad of five 1 to 5 are valid, and position 2 reads
    // heroList.at(1) below. The check keeps 0 and anything past the end away from that access.
    const bool isChosen = position > 0 && position <= std::ssize(Info().heroList);
    MarkHero(position);
    // The hint appears only if no hero is chosen and at least one is alive. With the whole squad
    // fallen there is nobody to pick, so it stays hidden.
    m_ChooseHint->SetActive(!isChosen && std::ranges::count(Info().heroList, 0, &Herolist::dead) > 0);
    if (!isChosen) return m_ui3D->unload(m_leftModel);
    m_ui3D->load(Info().heroList.at(position - 1).tabId, m_leftModel, false);
  }

  // Also stores the position that FightOrGoOn will send. A position that fits no mark, such as 0,
  // turns them all off.
  void MarkHero(int position) {
    m_CurrentSelectHeroIndex = position;
    for (int i = 0; i < std::ssize(m_HeroMarks); ++i) m_HeroMarks[i]->SetActive(i + 1 == position);
  }

  // Runs after the right side has been decided, so exactly one of m_Fight and m_Next is on,
  // matching what FightOrGoOn would send.
  void ShowButtons() {
    m_Fight->SetActive(m_CurrentRightType == RightSide::Enemies);
    m_Next->SetActive(m_CurrentRightType == RightSide::Merchant);
    // Depends on the server's heroIndex and not on the local mark, so a tap on a hero frees the
    // button only after the state has come back.
    m_FightingBtn->SetInteractable(Info().heroIndex != 0);
    m_SkipbattleBtn->SetInteractable(Info().heroIndex != 0);
    m_Skip = Info().skip;
    // Replaces whatever FlipSkip had set locally with the server's value.
    m_Select->SetActive(m_Skip != 0);
  }

  void ShowEnemies() {
    const std::vector<Enemylist>& enemies = Info().enemyList;
    for (size_t i = 0; i < m_MonsterList.size(); ++i) {
      m_MonsterList[i]->SetActive(i < enemies.size());
      if (i >= enemies.size()) continue;
      // Hero, level and star come from the table, while the server supplies only whether the enemy
      // is dead and its health. Without a row the head is left alone, but the slider is still set.
      if (const EnemyData* row = TableWrapper<EnemyData>::GetData(enemies[i].tabId)) {
        m_MonsterList[i]->SetHeadDead(row->HeroId, row->ShowLevel, row->Star, enemies[i].dead == 1);
      }
      MonsterSlider.at(i)->SetValue(Share(enemies[i].hpper));
    }
  }

  // Marks the hero before the server answers. The redraw that follows the reply calls MarkHero
  // with the server's heroIndex, so a choice that was not accepted loses its mark there.
  void ChooseHero(int position) {
    MarkHero(position);
    NetGameManager::sendmsg(GAME_MSG_ID_DUNGEONCHOOSE, {{"heroIndex", position}});
  }

  void FightOrGoOn() {
    if (m_CurrentRightType == RightSide::Merchant) NetGameManager::sendmsg(GAME_MSG_ID_DUNGEONNEXT, JsonData::Object());
    // A merchant has been dealt with above and stops here, as does a drug on show. A null
    // dungeondata means that there is no map to fight on.
    if (m_CurrentRightType != RightSide::Enemies || !dungeondata) return;
    BattleState::InitBattleMapId(dungeondata->Map);
    NetGameManager::sendmsg(GAME_MSG_ID_DUNGEONFIGHT, {{"heroIndex", m_CurrentSelectHeroIndex}});
  }

  // Flips between 0 and 1 and shows the result at once, without waiting for a reply.
  void FlipSkip() {
    m_Skip = m_Skip == 0 ? 1 : 0;
    m_Select->SetActive(m_Skip == 1);
    NetGameManager::sendmsg(GAME_MSG_ID_DUNGEONSKIP, {{"skip", m_Skip}});
  }

  void TapRightSide() {
    if (Info().heroIndex == 0) return;
    if (m_CurrentRightType == RightSide::Enemies) m_MonsterObj->SetActive(true);
    if (m_CurrentRightType == RightSide::Merchant) ShowOffer();
  }

  void ShowOffer() {
    const DungeonShopData* offer = TableWrapper<DungeonShopData>::GetData(m_CurrentRewardid);
    if (!offer) return;
    // Only the kind of purchase is sent. Neither the row nor the price goes with it, so the server
    // has to know the current offer itself.
    const auto buy = [] { NetGameManager::sendmsg(GAME_MSG_ID_DUNGEONBUY, {{"type", DungeonPurchase::Merchant}}); };
    ItemBuyBox::ShowTip(Show(kBuy), Show(kBuy), offer->Drop, TruncateToInt(offer->Num1), offer->CostNum, offer->Cost,
                        {this, buy});
  }

  // The model can be absent, for example before a hero is chosen, and it may lack SpinWithMouse;
  // in both cases the drag is ignored.
  void TurnRightModel(const PointerEvent& event) {
    const Ref<Node> model = m_ui3D->getModel(m_rightModel);
    if (const Ref<SpinWithMouse> spin = model ? model->Get<SpinWithMouse>() : nullptr) spin->OnDrag(event);
  }

  WIDGET(Node, m_DungeonInfoObj);
  WIDGET(Node, m_UnopenedObj);
  WIDGET(Text, m_Facility);
  WIDGET(Text, m_Floor);
  WIDGET(Node, m_Max);
  WIDGET(Text, m_Time);
  WIDGET(Text, m_Time1);
  WIDGETS(UI_RoleHeadItem, m_RoleHeadItemList);
  WIDGETS(Node, m_HeroMarks);
  WIDGETS(Slider, HeroHpperSlider);
  WIDGETS(Slider, HeroEnperSlider);
  WIDGET(Node, m_ChooseHint);
  WIDGET(UI3D, m_ui3D);
  WIDGET(Node, m_leftModel);
  WIDGET(Node, m_rightModel);
  WIDGET(PointerTarget, m_Monster);
  WIDGET(Node, m_MonsterObj);
  WIDGET(Button, m_MonstarClose);
  WIDGETS(UI_ClimbEnemyHead, m_MonsterList);
  WIDGETS(Slider, MonsterSlider);
  WIDGET(DungeonDrugs, m_Drugs);
  WIDGET(Image, m_GetDrugimg);
  WIDGET(UI_CallResLight, mDrugLight);
  WIDGET(Button, m_FightingBtn);
  WIDGET(Node, m_Fight);
  WIDGET(Node, m_Next);
  WIDGET(Button, m_SkipbattleBtn);
  WIDGET(Node, m_Select);
  WIDGET(Button, m_HelpBtn);
  WIDGET(Button, m_ShopBtn);
  WIDGET(Button, m_RankBtn);
  WIDGET(DungeonWindows, m_Windows);

  RightSide m_CurrentRightType = RightSide::Enemies;
  int m_CurrentRewardid = 0;
  int m_CurrentShopType = 0;
  // Counts from 1 once MarkHero has run; -1 holds only until the first full redraw.
  int m_CurrentSelectHeroIndex = -1;
  int m_Skip = 0;
  // Points at a table row that this form does not own. Null until ShowFloor finds the floor.
  const DungeonData* dungeondata = nullptr;
};
COMPONENT(UI_DungeonPanel);

// The two duellists on the result form; whoever fell is grey.
class UI_DungeonHeroHead final : public ResultView {
  void OnResultShown() override { SetHeadInfo(LastFight()); }

  // Runs the dungeon form's opening steps again, so that the reward of this fight is announced and
  // the new state drawn. If the form is not loaded or not active nothing is done, and its next
  // opening takes those steps instead.
  void OnResultClosed() override {
    const auto dungeon = UIManager::LoadedForm(UIFormConst::DungeonPanel).As<UI_DungeonPanel>();
    if (dungeon && dungeon->IsActive()) dungeon->OnInitedData({});
  }

  void SetHeadInfo(const DungeonFightInfo& fight) {
    m_atkHead->SetDungeonHeadUI(fight.atkHeadId, fight.atkLevel, fight.atkdead);
    m_defHead->SetDungeonHeadUI(fight.defHeadId, fight.defLevel, fight.defdead);
  }

  WIDGET(UI_RoleHeadItem, m_atkHead);
  WIDGET(UI_RoleHeadItem, m_defHead);
};
COMPONENT(UI_DungeonHeroHead);

}  // namespace
