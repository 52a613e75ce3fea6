// The hall's two lists for those in charge: the members, and the players who ask to join.
#include "core/state/player_data.h"
#include "guild/hall/member_row.h"
#include "net/net_game_manager.h"
#include "social/profile/player_card.h"
#include "ui/form.h"

namespace {

constexpr int kRequestsPrefix = 5327;
constexpr int kNoRight = 5410;

// A tap on a member opens the card that promotes, demotes and expels. The rights are the server's to check.
class UI_GuildManagerMemeberPanel final : public UIBaseForm {
  void OnInitedData(const Args&) override {
    mMemberList->SetActive(false);
    NetGameManager::sendmsg(GAME_MSG_ID_GUILDPLAYERLIST);
  }

  void OnRefreshData(const Args&) override {
    const auto members = Player().mGuildPlayerList;
    mMemberList->SetActive(true);
    mMemberList->Show<UI_GuildMemberItem>(this, members.size(), [this, members](auto& row, int index) {
      const auto member = members.at(index);
      row.SetItemData(*member, {this, [member] { SetMember(member->mGuild, member->mPlayerType); }});
    });
  }

  static void SetMember(int64_t gid, int identity) {
    Player().m_CurSlectedGuildMemberType = identity;
    InquirePlayerCard(gid, UIFormConst::GuildMemberManager);
  }

  WIDGET(ListView, mMemberList);
};
COMPONENT(UI_GuildManagerMemeberPanel);

// An applicant, with the two answers.
class UI_GuildQuestListItem final : public GuildPersonRow {
 public:
  void SetItemData(const GuildQuestPlayerData& applicant) {
    mGid = applicant.mGuild;
    ShowPerson(applicant.mHeadId, applicant.mLevel, applicant.mName, GuildIdentity::kMember);
  }

 private:
  void OnCreate() override {
    mRefuseBtn->onClick.Add(this, [this] { Answer(GAME_MSG_ID_GUILDREFUSE); });
    mAgreeBtn->onClick.Add(this, [this] { Answer(GAME_MSG_ID_GUILDAGREE); });
  }

  void Answer(GAME_MSG_ID answer) const {
    if (Player().mPlayerGuildInfo->mPlayerIdentity == GuildIdentity::kMember) return TopTips::ShowTopTips(kNoRight);
    NetGameManager::sendmsg(answer, {{"gid", mGid}});
  }

  WIDGET(Button, mRefuseBtn);
  WIDGET(Button, mAgreeBtn);
  int64_t mGid = 0;
};
COMPONENT(UI_GuildQuestListItem);

// The applicants. An answered one stays until the server sends the list again.
class UI_GuildQuestAddListPanel final : public UIBaseForm {
  void OnInitedData(const Args&) override {
    mQuestList->SetActive(false);
    mNoQuests->SetActive(false);
    NetGameManager::sendmsg(GAME_MSG_ID_GUILDAPPLYLIST);
  }

  void OnRefreshData(const Args&) override {
    const auto applicants = Player().mGuildQuestList;
    const std::string prefix = Global::FindString(kRequestsPrefix);
    mQuestCount->SetText(prefix.empty() ? "" : prefix + ToText(applicants.size()));
    mNoQuests->SetActive(applicants.empty());
    // Without applicants the list stays up with no rows, so that the window shrinks to the notice.
    mQuestList->SetActive(true);
    mQuestList->Show<UI_GuildQuestListItem>(
        this, applicants.size(), [applicants](auto& row, int index) { row.SetItemData(*applicants.at(index)); });
  }

  WIDGET(Text, mQuestCount);
  WIDGET(ListView, mQuestList);
  WIDGET(Node, mNoQuests);
};
COMPONENT(UI_GuildQuestAddListPanel);

}  // namespace
