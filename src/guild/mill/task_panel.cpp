// The guild's mill: the player's timed tasks, donations toward the mill's next level, and the donors' ranking.
#include <array>
#include <set>

#include "core/game_config_data.h"
#include "core/numbers.h"
#include "core/state/player_data.h"
#include "core/utility.h"
#include "guild/guild_handlers.h"
#include "guild/guild_widgets.h"
#include "guild/mill/task_item.h"
#include "net/net_game_manager.h"
#include "resources/load_manager.h"
#include "resources/rows/guild_rows.h"
#include "ui/form.h"

namespace {

constexpr int kNotEnoughGold = 51;
constexpr int kEffectSuffix = 5354;
constexpr int kTasksSuffix = 5355;
constexpr int kTaskCountPrefix = 5361;
constexpr int kRankingByGold = 1;
// Has to match Donation::Ten: the message carries just the type, while the price shown and checked
// here uses this number.
constexpr int kLargeDonation = 10;
constexpr float kMillAside = -345;

enum Tab { kTasks, kLevel, kRanking };
constexpr std::array kTabTitles = {5372, 5371, 5370};

// The "type" of GUILDDONATEMILL.
enum class Donation { One = 1, Ten };

void AskForMill() { NetGameManager::sendmsg(GAME_MSG_ID_GUILDPLAYERINFO, {{"msgType", GuildSection::Mill}}); }

// The product is formed as a double and clamped on the way back, so a large configured price
// cannot overflow an integer multiplication. At a price of 5000, One gives 5000 and Ten gives
// 50000.
int64_t GoldOf(Donation donation) {
  const double times = donation == Donation::Ten ? kLargeDonation : 1;
  return ClampedCast<int64_t>(times * static_cast<double>(GameConfigData::GuildMillDonateOnceGold));
}

// A player who is short of gold gets a tip and nothing is sent; having exactly the price is
// enough. The form does not change here: it is redrawn when a Level refresh arrives.
void Donate(Donation donation) {
  if (Player().m_gold < GoldOf(donation)) return TopTips::ShowTopTips(kNotEnoughGold);
  NetGameManager::sendmsg(GAME_MSG_ID_GUILDDONATEMILL, {{"type", donation}});
}

// A member's donations.
class UI_TaskGiveGoldRankItem final : public GuildRankRow {
 public:
  void SetItemData(int rank, const GuildGiveMoneyRankData& donor) {
    ShowPlace(rank, donor.mHeadId, donor.mLevel, donor.mName, donor.mGoldNum);
    mType->SetText(IdentityName(donor.mPlayerType));
  }

 private:
  WIDGET(Text, mType);
};
COMPONENT(UI_TaskGiveGoldRankItem);

// The mill at one level, with what that level gives.
class GuildMillLevel final : public Component {
 public:
  // Hidden when the table has no such level.
  void Show(const GuildMillUpData* row) {
    SetActive(row != nullptr);
    if (!row) return;
    // A level without a bonus leaves out the whole first line, its line break included, so the
    // task count moves up. With Effec 20 the text begins with "+20%" and the suffix, and the count
    // follows on the next line.
    const std::string effect =
        row->Effec > 0 ? FormatText("+{0}%{1}\r\n", row->Effec, Global::FindString(kEffectSuffix)) : "";
    mLevel->SetText(FormatText("Lv.{0}", row->_id));
    mAttr->SetText(effect + ToText(row->TaskNumber) + Global::FindString(kTasksSuffix));
    LoadManager::SetImageSprite(mIcon, row->Icon);
  }

 private:
  WIDGET(Image, mIcon);
  WIDGET(Text, mLevel);
  WIDGET(Text, mAttr);
};
COMPONENT(GuildMillLevel);

// The three tabs, and the window that shows earned rewards once.
class UI_GuildTaskPanel final : public UIBaseForm {
  void OnCreate() override {
    mTagController->onSelect = {this, &UI_GuildTaskPanel::ShowTab};
    mCloseBtn->onClick.Add(this, &UI_GuildTaskPanel::ClickClose);
    mAwardCloseBtn->onClick.Add(this, [this] { mAwardObj->SetActive(false); });
    mGetNewTaskBtn->onClick.Add(this, [] { NetGameManager::sendmsg(GAME_MSG_ID_GUILDGETMILLTASK); });
    mGiveOne->onClick.Add(this, [] { Donate(Donation::One); });
    mGiveTen->onClick.Add(this, [] { Donate(Donation::Ten); });
    // Both labels use GoldOf, as Donate does, so the price shown is the price checked.
    mOnceNum->SetText(Global::SetCurrencyShow(GoldOf(Donation::One)));
    mTenNum->SetText(Global::SetCurrencyShow(GoldOf(Donation::Ten)));
  }

  // The lists and the "no tasks" mark stay hidden until data comes, so that neither old rows nor a
  // premature empty mark appears while the request is under way.
  void OnInitedData(const Args&) override {
    mAwardObj->SetActive(false);
    mTaskItemsRoot->SetActive(false);
    mNoTasks->SetActive(false);
    mRankItemsRoot->SetActive(false);
    AskForMill();
  }

  // The first argument says which part has changed. A refresh without arguments names no part and
  // is ignored.
  void OnRefreshData(const Args& args) override {
    if (args.Empty()) return;
    switch (args.Enum<RefreshGuildMill>(0)) {
      case RefreshGuildMill::All: return ShowAll();
      case RefreshGuildMill::Tasks: return ShowTasks();
      case RefreshGuildMill::OneTask: return UpdateTask(args);
      case RefreshGuildMill::Ranking: return ShowRanking();
      case RefreshGuildMill::Level: ShowLevel(); Celebrate(mMillCur->node(), "coin");
    }
  }

  void ShowAll() {
    // Starts from "no wait", with the button enabled. If a countdown is running, its steps correct
    // this through the timer attached below.
    ShowRefreshTime(0);
    ShowPendingAwards();
    // A full redraw brings the player back to the task tab, whichever tab was open. ShowTab does
    // not fill the task rows, so ShowTasks still has to follow.
    mTagController->Select(kTasks);
    Player().m_TimerManager.SetTimer(GameConfigData::GuildMillRereshTime, this, &UI_GuildTaskPanel::ShowRefreshTime);
    ShowTasks();
  }

  void ShowPendingAwards() {
    PlayerGuildMillData& mill = *Player().mPlayerGuildMillInfo;
    if (mill.mAwardIds.empty()) return;
    mAwardObj->SetActive(true);
    // Taking the lists out of the player's record leaves both empty, so the next full redraw does
    // not show the same rewards again. Ids and counts must be taken together, because they belong
    // together in pairs.
    m_ItemCellList->Show(std::exchange(mill.mAwardIds, {}), std::exchange(mill.mAwardNums, {}));
    Celebrate(m_ItemCellList->node(), "reward");
  }

  // A new task can be asked for only when the wait is over: at 1 second the clock shows and the
  // button is disabled, at 0 the clock disappears and the button works.
  void ShowRefreshTime(int64_t seconds) {
    mGetNewTaskBtn->SetInteractable(seconds <= 0);
    mTaskRefrshTime->SetActive(seconds > 0);
    Utility::ShowTimeBySecond(seconds, mTaskRefrshTime);
  }

  // The level tab is drawn from data already held, whereas the ranking is requested at each visit
  // and drawn when its refresh arrives. The tab number also indexes kTabTitles, so the titles must
  // keep the order of Tab.
  void ShowTab(int tab) {
    mTitleDesc->SetTextId(kTabTitles.at(tab));
    mTaskObj->SetActive(tab == kTasks);
    mLevelUpObj->SetActive(tab == kLevel);
    mRankObj->SetActive(tab == kRanking);
    if (tab == kLevel) ShowLevel();
    if (tab == kRanking) NetGameManager::sendmsg(GAME_MSG_ID_GUILDMILLRANK, {{"type", kRankingByGold}});
  }

  void ShowTasks() {
    // A copy of the list goes into the row callback, so rows drawn later still match the count
    // given to the list view, even if the player's record has received a new list by then.
    const auto tasks = Player().mPlayerGuildMillInfo->mTasks;
    mTaskNumDesc->SetText(Global::FindString(kTaskCountPrefix) + ToText(tasks.size()));
    mNoTasks->SetActive(tasks.empty());
    mTaskItemsRoot->SetActive(true);
    mTaskItemsRoot->Show<UI_GuildTaskItem>(this, tasks.size(), [this, tasks](UI_GuildTaskItem& row, int index) {
      // Set ahead of SetItem, which attaches the countdown: a step reported from then on must find
      // its listener.
      row.onProgress = {this, &UI_GuildTaskPanel::FollowTask};
      row.SetItem(*tasks.at(index));
    });
  }

  // The reply redraws the rows, so a task that the server still lists as finished must not ask again.
  void FollowTask(int64_t guid, bool finished) {
    if (!finished) {
      // An unfinished report means that the task has time left again or has not been started, so
      // its next finish may ask the server once more.
      mExpiredTasks.erase(guid);
    } else if (mExpiredTasks.insert(guid).second) {
      AskForMill();
    }
  }

  void UpdateTask(const Args& args) {
    // Argument 1 is the task's guid and argument 2 whether it is running. Shown rows with another
    // guid drop the call themselves.
    if (!args.Has(2)) return;
    for (const Ref<ListRow>& row : mTaskItemsRoot->ShownRows()) {
      row->Get<UI_GuildTaskItem>()->UpdateItem(args.Long(1), args.Bool(2));
    }
  }

  void ShowLevel() {
    const GuildMillInfoData& mill = *Player().mGuildMillData;
    const GuildMillUpData* row = TableWrapper<GuildMillUpData>::GetData(mill.mMillLevel);
    // A cost of 0 marks the top level. With 300 gold toward a cost of 1200 the slider stands at a
    // quarter; at the top it is full, the gold stands alone, and the arrow, next level and
    // donation buttons disappear. An unknown level is treated the same way, and its mill is hidden
    // too.
    const bool canRise = row && row->LvUpCost != 0;
    const std::string gold = Global::SetCurrencyShow(mill.mMillCurGold);
    mGiveGoldNumDesc->SetText(canRise ? gold + "/" + Global::SetCurrencyShow(row->LvUpCost) : gold);
    mGiveGoldSlider->SetValue(canRise ? Ratio(mill.mMillCurGold, row->LvUpCost) : 1);
    mMillCur->Show(row);
    // The present mill moves aside to make room for the next one, and returns to 0 when there is
    // none to show.
    mMillCur->node()->SetPosition(canRise ? kMillAside : 0, 0);
    mMillNext->Show(canRise ? TableWrapper<GuildMillUpData>::GetData(mill.mMillLevel + 1) : nullptr);
    mArrowRT->SetActive(canRise);
    mGiveOne->SetActive(canRise);
    mGiveTen->SetActive(canRise);
  }

  void ShowRanking() {
    const auto donors = Player().mGuildGiveGoldRank;
    mRankItemsRoot->SetActive(true);
    mRankItemsRoot->Show<UI_TaskGiveGoldRankItem>(
        this, donors.size(), [donors](auto& row, int index) { row.SetItemData(index + 1, *donors.at(index)); });
  }

  void ClickClose() {
    UIManager::RefreshUIForms(UIFormConst::GuildMap);
    CloseUIForm();
  }

  WIDGET(Text, mTitleDesc);
  WIDGET(Button, mCloseBtn);
  WIDGET(GuildTagController, mTagController);
  WIDGET(Node, mTaskObj);
  WIDGET(ListView, mTaskItemsRoot);
  WIDGET(Node, mNoTasks);
  WIDGET(Text, mTaskNumDesc);
  WIDGET(Text, mTaskRefrshTime);
  WIDGET(Button, mGetNewTaskBtn);
  WIDGET(Node, mLevelUpObj);
  WIDGET(GuildMillLevel, mMillCur);
  WIDGET(GuildMillLevel, mMillNext);
  WIDGET(Node, mArrowRT);
  WIDGET(Slider, mGiveGoldSlider);
  WIDGET(Text, mGiveGoldNumDesc);
  WIDGET(Button, mGiveOne);
  WIDGET(Button, mGiveTen);
  WIDGET(Text, mOnceNum);
  WIDGET(Text, mTenNum);
  WIDGET(Node, mRankObj);
  WIDGET(ListView, mRankItemsRoot);
  WIDGET(Node, mAwardObj);
  WIDGET(RewardStrip, m_ItemCellList);
  WIDGET(Button, mAwardCloseBtn);
  // Finished tasks for which the mill has already been requested. FollowTask keeps it, so that
  // repeated steps of an ended countdown send one request.
  std::set<int64_t> mExpiredTasks;
};
COMPONENT(UI_GuildTaskPanel);

}  // namespace
