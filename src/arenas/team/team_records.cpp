// The team's recent series, and the battles of one of them, each of which can be watched again.
#include "arenas/arena_rules.h"
#include "arenas/arena_widgets.h"
#include "arenas/team/team_arena_handlers.h"
#include "arenas/team/team_heads.h"
#include "core/state/arena_records.h"
#include "core/state/player_data.h"
#include "core/utility.h"
#include "net/net_game_manager.h"
#include "ui/form.h"

namespace {

constexpr int kRoundText = 5458;

using Series = std::shared_ptr<ArenaTeam3v3BattleRecord>;

// One series, seen from the player's team.
class UI_Team3v3BattleRecordItem final : public Component {
 public:
  // The row shows the opponent's name and heads but the own team's change of points. If the own
  // team is 7 and the series has attacker 9 and defender 7, attacked is false: the name and heads
  // come from the attacker's fields and the points from mDefPoint.
  void SetItem(const Series& series) {
    const bool attacked = series->mAtkTeamGid == Player().mArenaTeamBaseData->mTeamGid;
    const int change = attacked ? series->mAtkPoint : series->mDefPoint;
    // Shares ownership of the series, so the detail form can still be opened with it after the
    // player's list has been replaced.
    mDeailData = series;
    mTeamGid = attacked ? series->mDefTeamGid : series->mAtkTeamGid;
    mTeamName->SetText(attacked ? series->mDefTeamName : series->mAtkTeamName);
    ShowHeads(mTeamHeads, attacked ? series->mDefHeads : series->mAtkHeads,
              attacked ? series->mDefLevels : series->mAtkLevels);
    // mIsWin is told from the attacker's side. Comparing it with attacked turns it to the own
    // side: as a defender, false == false gives true, so a failed attack counts as a win.
    mOutcome->Show(attacked == series->mIsWin);
    ShowPointChange(mPoint, change, PointChangeText(change));
    mTime->SetText(Utility::CaculateTimeDelay(series->mBattleTime));
  }

 private:
  void OnCreate() override {
    mHeadBtn->onClick.Add(this, [this] { LookAtTeam(mTeamGid); });
    mBattleBtn->onClick.Add(this,
                            [this] { UIManager::ShowUIForms(UIFormConst::Team3v3BattleRecordDetail, {mDeailData}); });
  }

  WIDGETS(UI_Team3v3TeamHead, mTeamHeads);
  WIDGET(OutcomeMark, mOutcome);
  WIDGET(Text, mPoint);
  WIDGET(Text, mTeamName);
  WIDGET(Text, mTime);
  WIDGET(Button, mHeadBtn);
  WIDGET(Button, mBattleBtn);
  Series mDeailData;
  int64_t mTeamGid = 0;
};

// The list of series.
class UI_Team3v3BattleRecordPanel final : public UIBaseForm {
  // Nothing is drawn yet; the rows appear when the refresh comes.
  void OnInitedData(const Args&) override { NetGameManager::sendmsg(GAME_MSG_ID_ARENATEAMRECORD); }

  void OnRefreshData(const Args&) override {
    // A copy, like the one inside the callback, keeps the count and the rows consistent while the
    // player's list may change. The arguments aren't looked at: a refresh of any kind redraws
    // everything.
    const auto records = Player().mArenaTeamRecords;
    mNoRecords->SetActive(records.empty());
    mItemsRoot->SetActive(true);
    mItemsRoot->Show<UI_Team3v3BattleRecordItem>(this, records.size(),
                                                 [records](auto& row, int i) { row.SetItem(records[i]); });
  }

  // Keeps the old rows from showing at the next opening before the new records have arrived;
  // OnRefreshData turns the list on again.
  void OnClose() override { mItemsRoot->SetActive(false); }

  WIDGET(ListView, mItemsRoot);
  WIDGET(Node, mNoRecords);
};

// The attacker's or the defender's half of a battle's row.
class TeamBattleSide final : public Component {
 public:
  // The result is that of this side, so the caller passes opposite values to the two halves of a
  // battle.
  void ShowPlayer(const std::string& name, int headId, int level, bool won) {
    mPlayerName->SetText(name);
    mPlayerHead->SetItemUI(headId, level);
    mOutcome->Show(won);
  }

  // The sign of the member and pet heads is left at its default of false, so nothing is concealed
  // in a record. Places without a hero or pet are emptied by the heads themselves.
  void ShowArmy(const std::vector<int>& heroIds, const std::vector<int>& levels, int petId) {
    ShowHeads(mMemberHeads, heroIds, levels);
    mPetHead->SetPetHead(petId);
  }

 private:
  WIDGET(Text, mPlayerName);
  WIDGET(UI_Team3v3TeamHead, mPlayerHead);
  WIDGET(OutcomeMark, mOutcome);
  WIDGETS(UI_Team3v3MemberHead, mMemberHeads);
  WIDGET(UI_Team3v3PetHead, mPetHead);
};

// One battle of a series.
class UI_Team3v3BattleRecordDetailItem final : public Component {
 public:
  // sortIndex counts from 1, as it is put into the title that the player reads.
  void SetItem(const ArenaTeam3v3BattleHistoryData& battle, int sortIndex) {
    videoId = battle.mBattleId;
    mTitle->SetText(Global::GetString(kRoundText, sortIndex));
    mAtk->ShowPlayer(battle.mAtkName, battle.mAtkHeadId, battle.mAtkLevel, battle.mIsWin);
    mAtk->ShowArmy(battle.mAtkHeads, battle.mAtkLevels, battle.mAtkPetTabId);
    mDef->ShowPlayer(battle.mDefName, battle.mDefHeadId, battle.mDefLevel, !battle.mIsWin);
    mDef->ShowArmy(battle.mDefHeads, battle.mDefLevels, battle.mDefPetTabId);
  }

 private:
  void OnCreate() override {
    mBattleBtn->onClick.Add(this, [this] {
      NetGameManager::sendmsg(GAME_MSG_ID_ARENATEAMVIDEO, {{"battleId", videoId}});
    });
  }

  WIDGET(Text, mTitle);
  WIDGET(TeamBattleSide, mAtk);
  WIDGET(TeamBattleSide, mDef);
  WIDGET(Button, mBattleBtn);
  // The battle's id, read when the button is tapped and sent to ask for the recording.
  int64_t videoId = 0;
};

// The battles of the series that it is opened with.
class UI_Team3v3BattleRecordDetailPanel final : public UIBaseForm {
  void OnInitedData(const Args& args) override {
    // The series may be missing; ShowBattles then shows no rows.
    mDeailData = args.Record<ArenaTeam3v3BattleRecord>(0);
    ShowBattles();
  }

  void OnRefreshData(const Args& args) override {
    // The form reads the same shared series again, so battles that were added to it after the
    // opening now appear.
    if (args.Int(0, 0) == kTeamListArrived) ShowBattles();
  }

  void ShowBattles() {
    mItemsRoot->Show<UI_Team3v3BattleRecordDetailItem>(
        this, mDeailData ? mDeailData->mHistoryDatas.size() : 0,
        [series = mDeailData](auto& row, int i) { row.SetItem(*series->mHistoryDatas.at(i), i + 1); });
  }

  WIDGET(ListView, mItemsRoot);
  Series mDeailData;
};

}  // namespace

COMPONENT(UI_Team3v3BattleRecordItem);
COMPONENT(UI_Team3v3BattleRecordPanel);
COMPONENT(TeamBattleSide);
COMPONENT(UI_Team3v3BattleRecordDetailItem);
COMPONENT(UI_Team3v3BattleRecordDetailPanel);
