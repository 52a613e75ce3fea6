// The guild hall: the guild's information, its members, the daily sign-in, and the ways to the other guild forms.
#include "core/game_config_data.h"
#include "core/numbers.h"
#include "core/state/player_data.h"
#include "core/utility.h"
#include "guild/guild_handlers.h"
#include "guild/guild_widgets.h"
#include "guild/hall/member_row.h"
#include "net/net_game_manager.h"
#include "resources/rows/guild_rows.h"
#include "social/profile/player_card.h"
#include "ui/form.h"
#include "ui/text_entry.h"

namespace {

constexpr int kMembersPrefix = 5347;
constexpr int kLogTitle = 5381;
constexpr int kLeaderCannotLeave = 5387;
constexpr int kLeaveQuestion = 5391;
constexpr int kHallHelp = 9516;
// The help form's first argument for a title and a text.
constexpr int kTitledText = 2;

// Read from Player() at every call, so a promotion or demotion counts from the next check on.
int Identity() { return Player().mPlayerGuildInfo->mPlayerIdentity; }
void AskForInfo() { NetGameManager::sendmsg(GAME_MSG_ID_GUILDINFO, {{"msgType", GuildSection::All}}); }

void OpenLog() {
  UIManager::ShowUIForms(UIFormConst::HelpPanel, {kTitledText, kLogTitle, Player().mBaseGuildData->mGuildLog});
}

// Every opening asks for the guild's information, and that in turn for the members.
class UI_GuildMainPagePanel final : public UIBaseForm {
  void OnCreate() override {
    Leads(mHelpBtn, UIFormConst::HelpPanel, {kHallHelp});
    Leads(mManagerBtn, UIFormConst::GuildMemberManager);
    Leads(mQuestListBtn, UIFormConst::GuildMemberList);
    Leads(mNextPageBtn, UIFormConst::GuildMap);
    Leads(mMailBtn, UIFormConst::GuildMailPanel);
    Leads(mModifyBtn, UIFormConst::GuildModify);
    mLeaveBtn->onClick.Add(this, &UI_GuildMainPagePanel::Leave);
    mSignInBtn->onClick.Add(this, [] { NetGameManager::sendmsg(GAME_MSG_ID_GUILDSIGNIN); });
    mLogBtn->onClick.Add(this, &UI_GuildMainPagePanel::ClickLog);
    mRecruitBtn->onClick.Add(this, &UI_GuildMainPagePanel::OpenRecruit);
    mSendRecruitBtn->onClick.Add(this, &UI_GuildMainPagePanel::SendRecruit);
    mCloseRecruitBtn->onClick.Add(this, [this] { mRecruitObj->SetActive(false); });
  }

  // A button whose form cannot open is never shown.
  void Leads(Ref<Button> button, UIFormConst form, Args args = {}) {
    button->onClick.Add(this, [form, args] { UIManager::ShowUIForms(form, args); });
    // This is asked once, when the form is created, and the answer is not renewed while the form
    // lives.
    if (UIManager::CanOpen(form)) return;
    button->SetActive(false);
    // Hiding the button is not enough, since ShowInfo switches the leader's objects on again. It
    // consults this list to leave such buttons hidden.
    m_leadsNowhere.push_back(button->node());
  }

  bool LeadsNowhere(const Ref<Node>& object) const {
    return std::ranges::find(m_leadsNowhere, object) != m_leadsNowhere.end();
  }

  void OnInitedData(const Args&) override {
    Player().mClickedGuildLog = false;
    ShowRedMarks();
    // Zero hides the countdown and enables the button until BindSignInTime connects the form to
    // the real timer.
    ShowSignInTime(0);
    mRecruitObj->SetActive(false);
    // The list stays hidden until ShowMembers has rows for it.
    mMemberList->SetActive(false);
    AskForInfo();
  }

  void OnDisplay() override {
    ShowRedMarks();
    Player().mClickedGuildLog = false;
    // The exchange reads the flag and clears it in one step, so one battle leads to one reload and
    // later displays do not repeat it.
    if (std::exchange(Player().mGuildBossBattleRefreshMainList, false)) ShowInfoAndAskForMembers();
  }

  // The codes differ in how much they fetch. MembersChanged starts over with the guild's
  // information, InfoArrived shows it and asks for the members, and Revised redraws what Player()
  // holds without asking for the members.
  void OnRefreshData(const Args& args) override {
    ShowRedMarks();
    if (args.Empty()) return;
    switch (args.Enum<RefreshGuildHall>(0)) {
      case RefreshGuildHall::InfoArrived: return ShowInfoAndAskForMembers();
      case RefreshGuildHall::Members: return ShowMembers();
      case RefreshGuildHall::SignIn: return BindSignInTime();
      case RefreshGuildHall::Revised: return ShowInfo();
      case RefreshGuildHall::MembersChanged: return AskForInfo();
      case RefreshGuildHall::Log:
        // The log opens when the player has clicked for it and is still waiting. Clearing the flag
        // keeps a later log message from opening it again.
        if (std::exchange(Player().mClickedGuildLog, false)) OpenLog();
    }
  }

  void ShowInfoAndAskForMembers() {
    ShowInfo();
    NetGameManager::sendmsg(GAME_MSG_ID_GUILDPLAYERLIST);
  }

  void ShowInfo() {
    const GuildBaseData& guild = *Player().mBaseGuildData;
    mGuildName->SetText(guild.mGuildName);
    mNotice->SetText(guild.mNoticeInfo);
    // The level is kept for ShowMembers, which runs when the member list arrives and looks up the
    // member limit by it.
    mCurGuildLevel = guild.mGuildLevel;
    mGuildLevel->SetText(FormatText("<color=#79E2A7FF>Lv.</color>{0}", guild.mGuildLevel));
    mGuildId->SetText(FormatText("<color=#79E2A7FF>ID: </color>{0}", guild.mGuildGid));
    if (const GuildExpData* level = TableWrapper<GuildExpData>::GetData(guild.mGuildLevel)) {
      // An Exp below 1 cannot serve as a divisor, so the bar is shown full. Otherwise 50 of 200
      // fills a quarter. A level without a table row leaves the bar as it was.
      mExpBar->SetValue(level->Exp < 1 ? 1 : Ratio(guild.mGuildExpAll, level->Exp));
    }
    ShowGuildFlag(mGuildFlag, guild.mGuildIconId);
    for (const Ref<Node>& object : mLeaderOnly) {
      // Both conditions are needed: the player must lead the guild, and the object must not be a
      // button whose form cannot open.
      object->SetActive(Identity() == GuildIdentity::kLeader && !LeadsNowhere(object));
    }
    BindSignInTime();
  }

  void BindSignInTime() {
    Player().m_TimerManager.SetTimer(GameConfigData::GuildSignInTime, this, &UI_GuildMainPagePanel::ShowSignInTime);
  }

  // At 90 seconds the countdown shows and the button is disabled; at 0 or below the countdown goes
  // and the button works.
  void ShowSignInTime(int64_t seconds) {
    mSignInTime->SetActive(seconds > 0);
    Utility::ShowTimeBySecond(seconds, mSignInTime);
    mSignInBtn->SetInteractable(seconds <= 0);
  }

  void ShowMembers() {
    const auto members = Player().mGuildPlayerList;
    const GuildExpData* level = TableWrapper<GuildExpData>::GetData(mCurGuildLevel);
    mMemberCount->SetText(
        FormatText("<color=#79E2A7FF>{0}{1}</color>", Global::FindString(kMembersPrefix), members.size()) +
        (level ? "/" + ToText(level->Number) : ""));
    mMemberList->SetActive(true);
    // The rows are filled from a captured copy of the list, so a new list in Player() does not
    // shift the indices under them.
    mMemberList->Show<UI_GuildMemberItem>(this, members.size(), [this, members](auto& row, int index) {
      // Despite its name, mGuild holds the member's player id here: it is compared with the
      // player's own m_gid and opens the card.
      const auto openCard = [gid = members.at(index)->mGuild] {
        // A tap on one's own row does nothing.
        if (gid != Player().m_gid) InquirePlayerCard(gid, UIFormConst::GuildMainPanel);
      };
      row.SetItemData(*members.at(index), {this, openCard});
    });
  }

  void ShowRedMarks() {
    const PlayerData& player = Player();
    // The comparison relies on the leader's and manager's values being below kMember, so ordinary
    // members get no mark for requests they cannot answer.
    mQuestRed->SetActive(Identity() < GuildIdentity::kMember && player.mBaseGuildData->mGuildQuestListRed > 0);
    // One mark stands for both the mill and the boss; the map form shows them separately.
    mMapRed->SetActive(player.mGuildTaskRed || player.mGuildBossRed);
    mSignInRed->SetActive(player.mGuildSignInRed);
  }

  void Leave() {
    // A leader is turned away before the question. For others the request is sent from the action
    // handed to the question.
    if (Identity() == GuildIdentity::kLeader) return TopTips::ShowTopTips(kLeaderCannotLeave);
    MsgBox::Ask(Global::GetString(kLeaveQuestion), {this, [] { NetGameManager::sendmsg(GAME_MSG_ID_GUILDOUT); }});
  }

  void ClickLog() {
    // The flag is set before the request goes out, so that the Log refresh knows the player is
    // waiting. A log already in Player() opens at once without a request.
    Player().mClickedGuildLog = true;
    if (!Player().mBaseGuildData->mGuildLog.empty()) return OpenLog();
    NetGameManager::sendmsg(GAME_MSG_ID_GUILDLOG);
  }

  void OpenRecruit() {
    mRecruitObj->SetActive(true);
    mRecruitInput->Clear();
  }

  void SendRecruit() {
    NetGameManager::sendmsg(GAME_MSG_ID_GUILDSENDRecruit, {{"text", mRecruitInput->GetText()}});
    // The window closes as soon as the text is sent, without waiting for an answer.
    mRecruitObj->SetActive(false);
  }

  WIDGET(Image, mGuildFlag);
  WIDGET(Text, mGuildName);
  WIDGET(Text, mGuildLevel);
  WIDGET(Text, mGuildId);
  WIDGET(Slider, mExpBar);
  WIDGET(Text, mNotice);
  WIDGET(Text, mMemberCount);
  WIDGET(ListView, mMemberList);
  WIDGET(Button, mSignInBtn);
  WIDGET(Text, mSignInTime);
  WIDGET(Button, mHelpBtn);
  WIDGET(Button, mLeaveBtn);
  WIDGET(Button, mManagerBtn);
  WIDGET(Button, mQuestListBtn);
  WIDGET(Button, mNextPageBtn);
  WIDGET(Button, mLogBtn);
  WIDGET(Button, mMailBtn);
  WIDGET(Button, mModifyBtn);
  WIDGETS(Node, mLeaderOnly);
  WIDGET(Button, mRecruitBtn);
  WIDGET(Node, mRecruitObj);
  WIDGET(TextEntry, mRecruitInput);
  WIDGET(Button, mSendRecruitBtn);
  WIDGET(Button, mCloseRecruitBtn);
  WIDGET(Node, mQuestRed);
  WIDGET(Node, mMapRed);
  WIDGET(Node, mSignInRed);
  int mCurGuildLevel = 0;
  std::vector<Ref<Node>> m_leadsNowhere;  // buttons of forms that cannot open
};
COMPONENT(UI_GuildMainPagePanel);

}  // namespace
