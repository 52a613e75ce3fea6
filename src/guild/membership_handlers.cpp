// The replies about finding, joining, running and leaving a guild.
#include <map>

#include "core/state/guild_records.h"
#include "core/state/player_data.h"
#include "guild/guild_handlers.h"
#include "guild/message_lists.h"
#include "heroes/crystal_form.h"
#include "heroes/refresh_role.h"
#include "net/handlers.h"
#include "ui/form.h"

namespace {

GuildOneData ReadGuild(const JsonData& data) {
  return {.mGuid = data["gid"].Int(),
          .mGuildLevel = data["level"].Int(),
          .mGuildIcon = data["head"].Int(),
          .mGuildMemberNum = data["pCount"].Int(),
          .mGuildMaxMemberNum = data["mCount"].Int(),
          .mName = data["name"].String()};
}

GuildPlayerListData ReadMember(const JsonData& data) {
  return {.mGuild = data["gid"].Long(),
          .mHeadTabId = data["headId"].Int(),
          .mPlayerName = data["name"].String(),
          .mPlayerLevel = data["level"].Int(),
          .mLastLoginSecond = data["loginTime"].Long(),
          .mPlayerType = data["identity"].Int(),
          .mIsHasGuildFight = data["isgFight"].Int() > 0};
}

GuildQuestPlayerData ReadApplicant(const JsonData& data) {
  return {.mGuild = data["gid"].Long(),
          .mHeadId = data["headId"].Int(),
          .mName = data["name"].String(),
          .mLevel = data["level"].Int()};
}

// The log is shown in a label with tags.
std::string LogLine(const JsonData& entry) {
  static const std::map<int, int> kTextOfType = {{1, 5402}, {2, 5403}, {3, 5404}, {4, 5405},
                                                 {5, 5406}, {6, 5407}, {7, 5413}, {8, 5414}};
  const auto text = kTextOfType.find(entry["type"].Int());
  return EscapeTags(entry["time"].String() + "\t" + entry["name"].String()) +
         Global::FindString(text == kTextOfType.end() ? 0 : text->second) + "\n\r";
}

void RefreshHall(RefreshGuildHall code) { UIManager::RefreshUIForms(UIFormConst::GuildMainPanel, {code}); }

// The recommended guilds.
struct GuildList {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    Player().mGuildItems = ReadRecords(msg["guildList"], ReadGuild);
    UIManager::RefreshUIForms(UIFormConst::GuildNonePanel, {RefreshGuildInit::Recommended});
  }
};

// The player has founded a guild.
struct GuildCreate {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    UIManager::CloseUIForms(UIFormConst::GuildNonePanel);
    UIManager::ShowUIForms(UIFormConst::GuildMainPanel);
  }
};

// The guild of a typed id.
struct GuildFind {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const auto found = std::make_shared<GuildOneData>(ReadGuild(msg["guildinfo"]));
    UIManager::RefreshUIForms(UIFormConst::GuildNonePanel, {RefreshGuildInit::Found, found});
  }
};

// The application has been taken; membership comes with GUILDPLAYERINFO. Success has a tip too: the text of code 0.
struct GuildJoin {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    UIManager::RefreshUIForms(UIFormConst::GuildNonePanel, {RefreshGuildInit::Applied, msg["guildgid"].Long()});
    TopTips::ShowTopTips(msg["code"].Int());
  }
};

// The player has left.
struct GuildOut {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) UIManager::CloseUIForms(UIFormConst::GuildMainPanel);
  }
};

// A member's post has changed. Handing over the chair and expelling are answered in the same way.
struct GuildManager {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    RefreshHall(RefreshGuildHall::MembersChanged);
    UIManager::RefreshUIForms(UIFormConst::GuildMemberManager);
  }
};
using GuildLetChair = GuildManager;
using GuildExpel = GuildManager;

// No form asks for it, and its reply holds nothing about the guild.
struct GuildJoinLevel {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    UIManager::RefreshUIForms(UIFormConst::Role, {RefreshRole::Equipment});
    UIManager::RefreshUIForms(UIFormConst::Crystal, {RefreshCrystal::Saved});
  }
};

// All members.
struct GuildPlayerList {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    Player().mGuildPlayerList = ReadRecords(msg["playerList"], ReadMember);
    RefreshHall(RefreshGuildHall::Members);
    UIManager::RefreshUIForms(UIFormConst::GuildMemberManager);
  }
};

// One member, new or changed.
struct GuildOnePlayer {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    const GuildPlayerListData member = ReadMember(msg["playerInfo"]);
    auto& members = Player().mGuildPlayerList;
    const auto known = std::ranges::find(members, member.mGuild, &GuildPlayerListData::mGuild);
    if (known == members.end()) {
      members.push_back(std::make_shared<GuildPlayerListData>(member));
    } else {
      **known = member;
    }
    RefreshHall(RefreshGuildHall::Members);
  }
};

// Those who ask to join.
struct GuildApplyList {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    Player().mGuildQuestList = ReadRecords(msg["playerList"], ReadApplicant);
    UIManager::RefreshUIForms(UIFormConst::GuildMemberList);
  }
};

// An applicant has been let in.
struct GuildAgree {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    RefreshHall(RefreshGuildHall::MembersChanged);
    UIManager::RefreshUIForms(UIFormConst::GuildMemberList);
  }
};

// An applicant has been turned away.
struct GuildRefuse {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) UIManager::RefreshUIForms(UIFormConst::GuildMemberList);
  }
};

// A recruitment line shows in the chat; only a refusal needs telling.
struct GuildSendRecruit {
  static void Execute(const JsonData& msg) { Refused(msg); }
};

// The day's sign-in rewards.
struct GuildSignIn {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) AnnounceItems(msg["itemid"], msg["itemnum"]);
  }
};

// Who came, went and changed post.
struct GuildLog {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    std::string log;
    for (const JsonData& entry : msg["guildLog"]) log += LogLine(entry);
    Player().mBaseGuildData->mGuildLog = log;
    RefreshHall(RefreshGuildHall::Log);
  }
};

// The name, flag or notice has changed. The form shows a new flag ahead of the reply, so a refusal redraws it too.
struct GuildInfoModify {
  static void Execute(const JsonData& msg) {
    if (!Refused(msg)) RefreshHall(RefreshGuildHall::Revised);
    UIManager::RefreshUIForms(UIFormConst::GuildModify);
  }
};

// The guild has been dismissed.
struct GuildGameOver {
  static void Execute(const JsonData& msg) {
    if (Refused(msg)) return;
    UIManager::CloseUIForms(UIFormConst::GuildModify);
    UIManager::CloseUIForms(UIFormConst::GuildMainPanel);
  }
};

}  // namespace

void AddGuildMembershipHandlers() {
  AddHandler(GAME_MSG_ID_GUILDLIST, GuildList::Execute);
  AddHandler(GAME_MSG_ID_GUILDCREATE, GuildCreate::Execute);
  AddHandler(GAME_MSG_ID_GUILDFIND, GuildFind::Execute);
  AddHandler(GAME_MSG_ID_GUILDJOIN, GuildJoin::Execute);
  AddHandler(GAME_MSG_ID_GUILDOUT, GuildOut::Execute);
  AddHandler(GAME_MSG_ID_GUILDABDICATION, GuildLetChair::Execute);
  AddHandler(GAME_MSG_ID_GUILDMANAGER, GuildManager::Execute);
  AddHandler(GAME_MSG_ID_GUILDEXPEL, GuildExpel::Execute);
  AddHandler(GAME_MSG_ID_GUILDJOINLEVEL, GuildJoinLevel::Execute);
  AddHandler(GAME_MSG_ID_GUILDPLAYERLIST, GuildPlayerList::Execute);
  AddHandler(GAME_MSG_ID_GUILDPLAYERONE, GuildOnePlayer::Execute);
  AddHandler(GAME_MSG_ID_GUILDAPPLYLIST, GuildApplyList::Execute);
  AddHandler(GAME_MSG_ID_GUILDAGREE, GuildAgree::Execute);
  AddHandler(GAME_MSG_ID_GUILDREFUSE, GuildRefuse::Execute);
  AddHandler(GAME_MSG_ID_GUILDSENDRecruit, GuildSendRecruit::Execute);
  AddHandler(GAME_MSG_ID_GUILDSIGNIN, GuildSignIn::Execute);
  AddHandler(GAME_MSG_ID_GUILDLOG, GuildLog::Execute);
  AddHandler(GAME_MSG_ID_GUILDREVISE, GuildInfoModify::Execute);
  AddHandler(GAME_MSG_ID_GUILDDISMISS, GuildGameOver::Execute);
}
