// The city, from which every feature is reached.
#include "account/city/red_points.h"
#include "core/game_config_data.h"
#include "core/game_manager.h"
#include "core/main_scene.h"
#include "core/numbers.h"
#include "core/state/adventure_records.h"
#include "core/state/guild_records.h"
#include "core/state/player_data.h"
#include "core/state/refresh_codes.h"
#include "core/state/shop_records.h"
#include "core/utility.h"
#include "net/net_game_manager.h"
#include "resources/load_manager.h"
#include "resources/rows/hero_rows.h"
#include "resources/rows/item_rows.h"
#include "ui/cells/item_cell.h"
#include "ui/form.h"
#include "ui/tutorial.h"

namespace {

// At this guide step OnStart asks the player for a name.
constexpr int kUnnamedStep = 0;
// OnReconnect repeats this step instead of moving past it.
constexpr int kFirstTutorialStep = 10;

// Arguments of the forms that the city opens.
constexpr int kWonderfulActivities = 0;
constexpr int kLimitedActivities = 1;
constexpr int kVipPrivileges = 99;
constexpr int kItemDetails = 0;

// It holds no state: handlers change the player's, and say with a RefreshMain code which part to redraw.
class UI_Main final : public UIBaseForm {
  // Does the set-up that needs no player values: what the buttons open, and which parts the GM and
  // payment options hide. The values follow in RedrawAll.
  void OnCreate() override {
    BindBuildings();
    BindMenus();
    m_TimeGift->OnSelectedItem = {this, &UI_Main::ClickTimeGift};

    m_GM->SetActive(GameManager::OpenGM());
    // These four disappear when payment is off. m_VipContentBtn is not among them, so it asks
    // OpenPay itself at the tap.
    for (const auto& paid : {m_VipUpgrade->node(), mLimitObj, mWonderfulObj, mPayObj}) {
      paid->SetActive(GameManager::OpenPay());
    }
    // The widget references still point to the moved counters, so ShowMoney goes on updating them.
    mFixedObj->SetParent(UIManager::GetInstance()->m_transFixed);
  }

  void OnStart() override {
    if (Player().m_guideId == kUnnamedStep) UIManager::ShowUIForms(UIFormConst::RandomPlayerNamePanel);
    // The scene borrows this form's sound component, so a scene must be active by now.
    MainScene::Active->usound = node()->Get<UISound>();
    if (!GameManager::fullScreen()) mLeft->SetLocalPosition(Vec3(0));
    Tutorial::Trigger(Player().m_guideId);
  }

  void OnInitedData(const Args&) override { RedrawAll(); }

  // The first argument names the part to redraw, and without arguments nothing changes.
  // ChatRedPoint is special: the second argument says directly whether the mark shows, and a
  // missing one hides it. When RedrawAll asks for the same part, Redraw works the answer out from
  // the player instead.
  void OnRefreshData(const Args& args) override {
    if (args.Empty()) return;
    const auto part = args.Enum<RefreshMain>(0);
    if (part == RefreshMain::ChatRedPoint) return m_ChatRedPoint->SetActive(args.Bool(1, false));
    Redraw(part);
  }

  // Any part may be out of date after a lost connection, so everything is redrawn. The tutorial
  // then goes on one step past the saved one: 20 triggers 21, but 10 triggers 10 again.
  void OnReconnect() override {
    RedrawAll();
    const int step = Player().m_guideId;
    Tutorial::Trigger(step == kFirstTutorialStep ? step : SaturatedAdd(step, 1));
  }

  // The form and its arguments are captured by value, because the taps come long after the binding
  // method has returned.
  void Opens(const Ref<Button>& button, UIFormConst form, Args args = {}) {
    button->onClick.Add(this, [form, args] { UIManager::ShowUIForms(form, args); });
  }

  // The level is read at the tap, since the server may change it.
  void OpensFromLevel(const Ref<Button>& button, UIFormConst form, const int* level) {
    // The lambda keeps the pointer, so the level must outlive the button. BindBuildings passes the
    // addresses of variables in GameConfigData, which do.
    button->onClick.Add(this, [form, level] {
      if (Global::RequireLevel(*level)) UIManager::ShowUIForms(form);
    });
  }

  void BindBuildings() {
    using namespace GameConfigData;
    // The first seven open at any level; those bound with OpensFromLevel check theirs first.
    Opens(m_Battle, UIFormConst::Battle);
    Opens(m_CallHero, UIFormConst::Call);
    Opens(m_Equip, UIFormConst::FusionEquip);
    Opens(m_HeroCompound, UIFormConst::HeroCompoundPanel);
    Opens(m_HeroDecompose, UIFormConst::HeroDecomposePanel);
    Opens(m_Market, UIFormConst::MarketplacePanel);
    Opens(m_ChallengeFightBtn, UIFormConst::ActivityChallenge);
    OpensFromLevel(m_Arena, UIFormConst::ArenaChoosePanel, &mCrystalArenaOpenLevel);
    OpensFromLevel(m_Tower, UIFormConst::Tower, &mTowerOpenLevel);
    OpensFromLevel(m_Drunkery, UIFormConst::DrunkeryPanel, &publevel);
    OpensFromLevel(m_ProphetTree, UIFormConst::ProphetTreePanel, &summonlevel);
    OpensFromLevel(m_TurnTableBtn, UIFormConst::TurntablePanel, &dialopenlv);
    OpensFromLevel(m_DungeonBtn, UIFormConst::DungeonPanel, &dungeonlv);
    OpensFromLevel(m_ExpeditionBtn, UIFormConst::ExpeditionPanel, &ExpeditionOpenLevel);
    OpensFromLevel(m_PetBtn, UIFormConst::PetPanel, &petopenlv);
    // The guild has a handler of its own, since membership decides which form opens.
    m_GuildBtn->onClick.Add(this, OpenGuild);
  }

  void BindMenus() {
    Opens(m_PlayerInfo, UIFormConst::PlayerInfoPanel);
    Opens(m_Bag, UIFormConst::Bag);
    Opens(m_Hero, UIFormConst::Hero);
    Opens(m_Achievement, UIFormConst::AchievementPanel);
    Opens(m_Task, UIFormConst::DailyTaskPanel);
    Opens(m_Mail, UIFormConst::MailPanel);
    Opens(m_Chat, UIFormConst::ChatPanel);
    Opens(m_Friend, UIFormConst::FriendPanel);
    Opens(m_Setting, UIFormConst::HelpSettingPanel);
    Opens(m_GM, UIFormConst::GM);
    // Both activity buttons open the same form, and only the argument, 0 or 1, tells them apart.
    Opens(m_wonderfulActivity, UIFormConst::Activity, {kWonderfulActivities});
    Opens(m_limitActivity, UIFormConst::Activity, {kLimitedActivities});
    Opens(m_GoldFinger, UIFormConst::GoldFingerPanel);
    Opens(m_VipUpgrade, UIFormConst::VIP);
    Opens(m_RechargeBtn, UIFormConst::VIP);
    m_VipContentBtn->onClick.Add(this, [] {
      // With payment off, the tap does nothing.
      if (GameManager::OpenPay()) UIManager::ShowUIForms(UIFormConst::VIP, {kVipPrivileges});
    });
  }

  // The level comes first, so a player below it sees neither guild form. A guild id above 0 counts
  // as membership.
  static void OpenGuild() {
    if (!Global::RequireLevel(GameConfigData::GuildOpenLevel)) return;
    const bool member = Player().mPlayerGuildInfo->mGuildGid > 0;
    UIManager::ShowUIForms(member ? UIFormConst::GuildMainPanel : UIFormConst::GuildNonePanel);
  }

  // With less than 1 left on the gift's time, a tap asks the server for the gift and changes
  // nothing here; the reply has to bring the new state. Before that, a tap only shows the item's
  // details: at 1 it still does, at 0 it claims.
  void ClickTimeGift() {
    const ItemGifeInfo& gift = *Player().m_ItemGifeInfo;
    if (gift.m_timeGiftTime < 1) {
      NetGameManager::sendmsg(GAME_MSG_ID_GETTIMEGIFT, {{"timeGiftId", gift.m_timeGiftId}});
    } else {
      UIManager::ShowUIForms(UIFormConst::DetailsTips, {kItemDetails, gift.m_itemId});
    }
  }

  // Redraws the parts that follow from the player's state. Three codes are left out on purpose:
  // MailUI would call this method again without end, and HideGM and Tutorial carry out an action,
  // hiding a button and moving the view. A new code that shows state needs an entry here as well
  // as a case in Redraw, or it stays stale on opening and after a reconnect.
  void RedrawAll() {
    using enum RefreshMain;
    for (const RefreshMain part :
         {RefreshTimeGift, RefreshMoneyCount, Head, AchievementRedPoint, DailyTaskRedPoint, MailRedPoint, GoldRedPoint,
          PubTaskRedPoint, CallHeroRedPoint, WonderfulActivityRedPoint, LimitActivityRedPoint, ChatRedPoint,
          HeadRedPoint, GuildRedPoint, FriendRedPoint, ExpeditionRedPoint, DungeonRedPoint, ArtifactNumMore}) {
      Redraw(part);
    }
  }

  // Maps a code to the part that it redraws. There is no default, so a code without a case leaves
  // the screen as it is.
  void Redraw(RefreshMain part) {
    using enum RefreshMain;
    namespace Waits = CityRedPoint;
    const PlayerData& player = Player();
    switch (part) {
      case MailUI: return RedrawAll();
      case Head: return ShowHeader(player);
      case RefreshMoneyCount: return ShowMoney(player);
      case RefreshTimeGift: return ShowTimeGift(*player.m_ItemGifeInfo);
      case HideGM: return m_GM->SetActive(false);
      // Tutorial is the RefreshMain value here, brought in by the using enum above, and not the
      // name through which OnStart calls Trigger.
      case Tutorial: return ShowCampaignGate();
      case AchievementRedPoint: return m_AchievementRedPoint->SetActive(Waits::Achievement(player));
      case DailyTaskRedPoint: return m_DailyTaskRedPoint->SetActive(Waits::DailyTask(player));
      case MailRedPoint: return m_MailRedPoint->SetActive(Waits::Mail(player));
      case ChatRedPoint: return m_ChatRedPoint->SetActive(Waits::Chat(player));
      case GoldRedPoint: return m_GoldRedPoint->SetActive(Waits::Gold(player));
      case PubTaskRedPoint: return m_PubTaskRedPoint->SetActive(Waits::PubTask(player));
      case CallHeroRedPoint: return mCallHeroRedPoint->SetActive(Waits::CallHero(player));
      case WonderfulActivityRedPoint: return mWonderfulRedPoint->SetActive(Waits::WonderfulActivity(player));
      case LimitActivityRedPoint: return mLimitRedPoint->SetActive(Waits::LimitActivity(player));
      // Some marks need no rule from CityRedPoint: this one shows while mNewHeroTempData holds
      // anything, and those of the expedition and the dungeon while their points are above 0.
      case HeadRedPoint: return mHeadRedPoint->SetActive(!player.mNewHeroTempData.empty());
      case GuildRedPoint: return mGuildRedpoint->SetActive(Waits::Guild(player));
      case FriendRedPoint: return mFriendRedPoint->SetActive(Waits::Friend(player));
      case ExpeditionRedPoint: return mExpeditionRedPoint->SetActive(player.mExpeditionInfo->mPoint > 0);
      case DungeonRedPoint: return mDungeonRedPoint->SetActive(player.mDungeoninfo->point > 0);
      case ArtifactNumMore: return mBagRedPoint->SetActive(player.IsChipShowRedPoint());
    }
  }

  void ShowHeader(const PlayerData& player) {
    m_Level->SetNumber(player.m_level);
    LoadManager::SetHeroHeadIcon(m_PlayerIcon, player.m_headTabId);
    // The head id is also looked up as a hero id. If the table has no such hero, the frame and the
    // group icon keep their last pictures.
    if (const HeroData* hero = TableWrapper<HeroData>::GetData(player.m_headTabId)) {
      LoadManager::SetHeroHeadFrameByStarLvl(m_PlayerFrame, hero->Star);
      LoadManager::SetGroupIcon(m_PlayerGroup, hero->Group);
    }
    // There is no icon to load at VIP level 0, so the image is only hidden.
    if (player.m_vip > 0) LoadManager::SetVIPIcon(m_VIPIcon, player.m_vip);
    m_VIPIcon->SetActive(player.m_vip > 0);
  }

  void ShowMoney(const PlayerData& player) {
    m_GoldNum->SetText(Global::SetCurrencyShow(player.m_gold));
    m_DiamondNum->SetNumber(player.m_diamond);
  }

  // A gift id of 0 means that there is no gift: the cell is hidden and no timer is set.
  void ShowTimeGift(const ItemGifeInfo& gift) {
    m_TimeGift->SetActive(gift.m_timeGiftId != 0);
    if (gift.m_timeGiftId == 0) return;
    if (const ItemData* item = TableWrapper<ItemData>::GetData(gift.m_itemId)) {
      m_TimeGift->SetItemUI(item, gift.m_itemNum, true);
    }
    // The countdown belongs to the player's timers, not to this form; the one under GiftTime
    // reports to ShowGiftTime.
    Player().m_TimerManager.SetTimer(GameConfigData::GiftTime, this, &UI_Main::ShowGiftTime);
  }

  // The clock follows the seconds passed in and vanishes at 0. The mark follows m_timeGiftTime
  // with the same test as ClickTimeGift, so the two must change together, or a marked gift would
  // open its details instead of being claimed.
  void ShowGiftTime(int64_t seconds) {
    m_GiftTime->SetActive(seconds > 0);
    m_GiftTime->SetText(Utility::ClockText(seconds));
    mMainRedPoint->SetActive(Player().m_ItemGifeInfo->m_timeGiftTime < 1);
  }

  // Scrolls the scene sideways to the place that the layout sets, and keeps its height and depth.
  // The whole vector is read first because only x may change.
  void ShowCampaignGate() {
    Vec3 place = m_viewport->LocalPosition();
    place.x = m_viewport_x_zhanyi;
    m_viewport->SetLocalPosition(place);
  }

  // The scrolling scene and its buildings.
  WIDGET(Node, m_viewport);
  // The local x of m_viewport that ShowCampaignGate scrolls to.
  PROPERTY(float, m_viewport_x_zhanyi, 0);
  WIDGET(Button, m_Battle);
  WIDGET(Button, m_Arena);
  WIDGET(Button, m_CallHero);
  WIDGET(Button, m_Tower);
  WIDGET(Button, m_Equip);
  WIDGET(Button, m_Drunkery);
  WIDGET(Button, m_HeroCompound);
  WIDGET(Button, m_HeroDecompose);
  WIDGET(Button, m_Market);
  WIDGET(Button, m_ProphetTree);
  WIDGET(Button, m_ChallengeFightBtn);
  WIDGET(Button, m_TurnTableBtn);
  WIDGET(Button, m_DungeonBtn);
  WIDGET(Button, m_PetBtn);
  WIDGET(Button, m_GuildBtn);
  WIDGET(Button, m_ExpeditionBtn);

  // The player.
  WIDGET(Button, m_PlayerInfo);
  WIDGET(Image, m_PlayerIcon);
  WIDGET(Image, m_PlayerFrame);
  WIDGET(Image, m_PlayerGroup);
  WIDGET(Text, m_Level);
  WIDGET(Button, m_VipContentBtn);
  WIDGET(Image, m_VIPIcon);

  // The counters, which move to the fixed layer so that other forms can show them too.
  WIDGET(Node, mFixedObj);
  // Shown through SetCurrencyShow, whereas the diamonds appear as a plain number.
  WIDGET(Text, m_GoldNum);
  WIDGET(Text, m_DiamondNum);
  WIDGET(Button, m_GoldFinger);
  WIDGET(Button, m_RechargeBtn);

  // The menus around the edges.
  WIDGET(Node, mLeft);
  WIDGET(Button, m_Mail);
  WIDGET(Button, m_Chat);
  WIDGET(Button, m_Friend);
  WIDGET(Button, m_Setting);
  WIDGET(Button, m_GM);
  WIDGET(Button, m_Achievement);
  WIDGET(Button, m_Task);
  WIDGET(Button, m_Bag);
  WIDGET(Button, m_Hero);
  WIDGET(Node, mPayObj);
  WIDGET(Node, mLimitObj);
  WIDGET(Node, mWonderfulObj);
  WIDGET(Button, m_limitActivity);
  WIDGET(Button, m_wonderfulActivity);
  WIDGET(Button, m_VipUpgrade);
  WIDGET(UI_ItemCell, m_TimeGift);
  // Hidden once the countdown has reached 0.
  WIDGET(Text, m_GiftTime);

  // The marks start from RedrawAll and then change one by one, as handlers send the matching
  // codes.
  WIDGET(Node, m_AchievementRedPoint);
  WIDGET(Node, m_DailyTaskRedPoint);
  WIDGET(Node, m_MailRedPoint);
  WIDGET(Node, m_ChatRedPoint);
  WIDGET(Node, m_GoldRedPoint);
  WIDGET(Node, m_PubTaskRedPoint);
  WIDGET(Node, mCallHeroRedPoint);
  WIDGET(Node, mLimitRedPoint);
  WIDGET(Node, mWonderfulRedPoint);
  // It has no refresh code of its own: ShowGiftTime switches it.
  WIDGET(Node, mMainRedPoint);
  WIDGET(Node, mHeadRedPoint);
  WIDGET(Node, mFriendRedPoint);
  WIDGET(Node, mExpeditionRedPoint);
  WIDGET(Node, mDungeonRedPoint);
  WIDGET(Node, mBagRedPoint);
  WIDGET(Node, mGuildRedpoint);
};
COMPONENT(UI_Main);

}  // namespace
