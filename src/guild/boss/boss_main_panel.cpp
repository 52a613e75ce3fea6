// The chain of guild bosses, as pages of cards.
#include "core/game_config_data.h"
#include "core/numbers.h"
#include "core/state/guild_records.h"
#include "core/state/player_data.h"
#include "core/utility.h"
#include "guild/boss/boss_look.h"
#include "guild/guild_handlers.h"
#include "net/net_game_manager.h"
#include "resources/rows/guild_rows.h"
#include "ui/form.h"

namespace {

constexpr int kBossLocked = 5212;
constexpr int kBossHelp = 9517;

// One boss: killed, current or locked. Each state has a button of its own that covers the card.
class UI_GuildBossCardItem final : public Component {
 public:
  // Hidden when the table has no such boss.
  void SetItem(int bossId, int currentId) {
    const GuildBossData* boss = TableWrapper<GuildBossData>::GetData(bossId);
    // The last page can reach past the end of the table. With 20 bosses, page 3 covers 17 to 24,
    // and the cards for 21 to 24 are hidden here.
    mChildObj->SetActive(boss != nullptr);
    if (!boss) return;

    mCurBossId = bossId;
    mIndexDesc->SetNumber(bossId);
    mBossId->SetNumber(bossId);
    // Shown for killed and current bosses. The three buttons below exclude one another: with boss
    // 10 current, card 9 is killed, 10 is open and 11 is locked.
    mCaption->SetActive(bossId <= currentId);
    mPassBtn->SetActive(bossId < currentId);
    mUnlockBtn->SetActive(bossId == currentId);
    mCurrentPlate->SetActive(bossId == currentId);
    mLockBtn->SetActive(bossId > currentId);
    ShowBossHead(mHead, boss->EnemyGroupId);
    // Only the current boss has a countdown, so the other cards stop here and set no timer.
    if (bossId != currentId) return;
    Player().m_TimerManager.SetTimer(GameConfigData::GuildBossTime, this,
                                     [this](int64_t seconds) { Utility::ShowTimeBySecond(seconds, mTimer); });
  }

 private:
  void OnCreate() override {
    // The id is read at the click and not when the handler is bound, because paging gives the same
    // card another boss.
    mPassBtn->onClick.Add(this, [this] { UIManager::ShowUIForms(UIFormConst::GuildBossAtkRank, {mCurBossId}); });
    mUnlockBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::GuildBossInfo); });
    mLockBtn->onClick.Add(this, [] { TopTips::ShowTopTips(kBossLocked); });
  }

  WIDGET(Node, mChildObj);
  WIDGET(Node, mCurrentPlate);
  WIDGET(Button, mPassBtn);
  WIDGET(Button, mUnlockBtn);
  WIDGET(Button, mLockBtn);
  WIDGET(UI_HeroHeadGridItem, mHead);
  WIDGET(Node, mCaption);
  WIDGET(Text, mIndexDesc);
  WIDGET(Text, mBossId);
  WIDGET(Text, mTimer);
  int mCurBossId = 0;
};
COMPONENT(UI_GuildBossCardItem);

// Every refresh turns to the page of the current boss. Paging wraps both ways.
class UI_GuildBossMainPanel final : public UIBaseForm {
  // The layout must hold this many cards. With fewer, the bosses at the end of each page would be
  // skipped, and with more, they would appear again on the next page.
  static constexpr int mCountPrePage = 8;

  // Ids count from 1, so boss 8 is on page 1, while boss 9 gives 1.125 and rounds up to page 2.
  // The cast is needed because integer division would drop the remainder before the rounding.
  static int PageOf(int bossId) { return CeilToInt(static_cast<double>(bossId) / mCountPrePage); }

  void OnCreate() override {
    mFrontBtn->onClick.Add(this, [this] { SetPage(mCurPageIndex - 1); });
    mBehindBtn->onClick.Add(this, [this] { SetPage(mCurPageIndex + 1); });
    mHelpBtn->onClick.Add(this, [] { UIManager::ShowUIForms(UIFormConst::HelpPanel, {kBossHelp}); });
  }

  // Only asks for the boss section. The cards are filled when a refresh with the code All arrives.
  void OnInitedData(const Args&) override {
    NetGameManager::sendmsg(GAME_MSG_ID_GUILDPLAYERINFO, {{"msgType", GuildSection::Boss}});
  }

  void OnRefreshData(const Args& args) override {
    if (args.Empty() || args.Enum<RefreshGuildBoss>(0) != RefreshGuildBoss::All) return;
    BossIndex = Player().mGuildBossData->mCurBossId;
    // Counts rows, which gives the right number of pages as long as the ids run from 1 without
    // gaps. An empty table still has one page. This must be set before SetPage, which wraps around
    // it.
    MaxPage = std::max(1, PageOf(static_cast<int>(TableWrapper<GuildBossData>::GetDictionary().size())));
    SetPage(PageOf(BossIndex));
  }

  void SetPage(int page) {
    // With three pages, page 0 becomes 3 and page 4 becomes 1.
    mCurPageIndex = page < 1 ? MaxPage : page > MaxPage ? 1 : page;
    mCurPage->SetText(FormatText("{0}/{1}", mCurPageIndex, MaxPage));
    // Starts one below the page's first boss, because the loop adds 1 before each use. Page 2
    // starts at 8, and its first card gets boss 9.
    int bossId = (mCurPageIndex - 1) * mCountPrePage;
    for (const Ref<UI_GuildBossCardItem>& card : mCards) card->SetItem(++bossId, BossIndex);
  }

  WIDGETS(UI_GuildBossCardItem, mCards);
  WIDGET(Button, mFrontBtn);
  WIDGET(Button, mBehindBtn);
  WIDGET(Button, mHelpBtn);
  WIDGET(Text, mCurPage);
  int mCurPageIndex = 1;
  // The current boss as of the last refresh. Paging compares the cards with this value, so turning
  // a page does not ask the server again.
  int BossIndex = 0;
  int MaxPage = 1;
};
COMPONENT(UI_GuildBossMainPanel);

}  // namespace
