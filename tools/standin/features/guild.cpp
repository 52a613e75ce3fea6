// Finding, joining, running and leaving a guild. The veteran leads the first scripted guild. The others accept an
// application after a few seconds: the third makes the player a manager, the rest a member.
#include <fmt/chrono.h>

#include <algorithm>

#include "core/text_format.h"
#include "standin/guilds.h"
#include "standin/post.h"

namespace standin {
namespace guild {
namespace {

// Simulates a guild for one player, all of it stored under the player's "guild" entry. Seat writes
// a fresh guild and SeatInScripted fills it with characters; what needs a guild then goes through
// Own, which refuses a player without one. Joining takes two steps: Apply notes the wish, and the
// timed AnswerApplication does the seating. Changes are made through the JsonData that Own and
// MemberOf return, so those values have to share the stored data.
enum { kNoGuild = 23200, kHasGuild, kNoSuchGuild, kGuildFull };
enum Section { kEverything, kStanding, kBoss, kMill };
enum Revision { kName = 1, kFlag, kNotice };

constexpr int kPromote = 1;
constexpr int kGenerousGuild = 3;
// Lies above the ids of the scripted guilds, 1 to 6, so ScriptedGuild refuses it and a founded
// guild can't be mistaken for one of them.
constexpr int kFoundedGuild = 100;
// Serves both as the least wait for an answer and as the interval of the check, so the answer can
// come later than this.
constexpr int kAnswerSeconds = 4;
constexpr int kSignInCoins = 100;
constexpr int kSignInGold = 5000;
constexpr int kSignInExp = 50;
constexpr int kApplicants = 3;

// A scripted guild; its id is its place, from 1.
struct Scripted {
  const char* name;
  int flag;
  int level;
  int characters;
};
// The order fixes the ids: the veteran starts in id 1 and kGenerousGuild means the third entry, so
// a new guild belongs at the end.
constexpr Scripted kGuilds[] = {{"Lamplighters", 1, 4, 11}, {"Crimson Oath", 2, 7, 18}, {"Mossy Millers", 3, 2, 6},
                                {"Night Owls", 4, 1, 15},   {"Dawn Patrol", 5, 5, 14},  {"Frostfang", 9, 3, 9}};

int Capacity(int level) { return Row("GuildExp", level)["Number"].Int(); }

const Scripted& ScriptedGuild(int64_t id) {
  Require(id >= 1 && id <= std::ssize(kGuilds), kNoSuchGuild);
  return kGuilds[id - 1];
}

JsonData Offer(int64_t id) {
  const Scripted& guild = ScriptedGuild(id);
  return {{"gid", id},          {"name", guild.name},         {"level", guild.level},
          {"head", guild.flag}, {"pCount", guild.characters}, {"mCount", Capacity(guild.level)}};
}

JsonData Member(int64_t gid, int post) { return {{"gid", gid}, {"identity", post}}; }
JsonData MemberOf(Player& player, const JsonData& gid) {
  return Pick(Own(player)["members"], "gid", gid, kNoSuchPlayer);
}
int PostOf(Player& player) { return MemberOf(player, player.Id())["identity"].Int(); }
// A smaller number is a higher post: the leader's has to be the smallest for a demand for kManager
// to admit the leader as well.
void RequirePost(Player& player, Post lowest) { Require(PostOf(player) <= lowest, kNotAllowed); }

// Overwrites what belongs to one guild. "applied" becomes 0, which drops a pending application,
// while "nextSignIn" isn't touched, so changing guilds doesn't bring a second sign-in on the same
// day.
void Seat(Player& player, int64_t id, const std::string& name, int flag, Post post) {
  player["guild"].Merge({{"guildgid", id},
                         {"name", name},
                         {"head", flag},
                         {"level", 1},
                         {"exp", 0},
                         {"notice", ""},
                         {"members", JsonData::Array({Member(player.Id(), post)})},
                         {"applicants", JsonData::Array()},
                         {"log", JsonData::Array()},
                         {"applied", 0},
                         {"bossid", 1},
                         {"bossHealth", 1.0},
                         {"bossDamage", JsonData::Object()},
                         {"millLevel", 1},
                         {"millGold", 0},
                         {"donated", 0}});
}

void SeatInScripted(Player& player, int64_t id, Post post) {
  constexpr int kManagers = 2;
  const Scripted& script = ScriptedGuild(id);
  Seat(player, id, script.name, script.flag, post);
  JsonData guild = Own(player);
  // Follows Seat, whose values for a new guild it replaces. Level 4 of the first guild gives 4 * 4
  // * 50 = 800 exp.
  guild.Merge({{"level", script.level},
               {"exp", script.level * script.level * kSignInExp},
               {"notice", "Welcome! Sign in every day and keep the mill turning. We fight the boss at dusk."},
               {"bossid", script.level},
               {"bossHealth", 0.72},
               {"millLevel", script.level}});
  // With 11 characters and 3 applicants, places 0 to 10 become members and 11 to 13 applicants.
  for (int place = 0; place < script.characters + kApplicants; ++place) {
    const Character& character = Characters().at(place);
    // The first character leads unless the player does. Under a leading player, places 0 and 1 are
    // both managers; otherwise place 1 is the only manager among the characters.
    const Post its = place == 0 && post != kLeader ? kLeader : place < kManagers ? kManager : kMember;
    const bool isMember = place < script.characters;
    guild[isMember ? "members" : "applicants"].Add(Member(character.gid, its));
    if (isMember) Record(player, its == kLeader ? kFounded : its == kManager ? kPromoted : kJoined, character.name);
  }
}

JsonData GuildInfo(Player& player) {
  constexpr int kPercent = 100;
  const JsonData guild = Own(player);
  const JsonData base = {{"point", guild["applicants"].Count()},
                         {"gid", guild["guildgid"]},
                         {"name", guild["name"]},
                         {"level", guild["level"]},
                         {"exp", guild["exp"]},
                         {"head", guild["head"]},
                         {"notice", guild["notice"]},
                         {"signinCount", guild["members"].Count()},
                         {"joinLevel", Config("gopenlv")}};
  // Cut down to whole percent but kept at 1 or more, so a boss left with 0.005 of its health shows
  // 1 and not 0.
  const int health = std::max(1, static_cast<int>(guild["bossHealth"].Double() * kPercent));
  return {{"guildInfo",
           {{"baseinfo", base},
            {"bossinfo", {{"bossid", guild["bossid"]}, {"bossper", health}, {"bStatus", 0}}},
            {"millinfo", {{"millLevel", guild["millLevel"]}, {"millGold", guild["millGold"]}}}}}};
}

// Has to work without a guild too, as it is pushed to each player on entering. PostOf would refuse
// such a player, hence the InGuild checks and the defaults.
JsonData Standing(Player& player) {
  const int64_t wait = SecondsUntil(player["guild"].Get("nextSignIn", int64_t{0}));
  return {{"guildgid", player["guild"].Get("guildgid", 0)},
          {"gid", player.Id()},
          {"identity", InGuild(player) ? PostOf(player) : 0},
          {"point", InGuild(player) && wait == 0 ? 1 : 0},
          {"signinTime", wait}};
}

JsonData PlayerInfo(Player& player, int section) {
  JsonData info = JsonData::Object();
  if (section == kEverything || section == kStanding) info.Set("baseinfo", Standing(player));
  if (section == kEverything || section == kBoss) info.Set("bossinfo", BossSection(player));
  // Not just a read: MillSection pays out finished mill tasks, so asking for this section or for
  // everything can grant items.
  if (section == kEverything || section == kMill) info.Set("millinfo", MillSection(player));
  if (section == kEverything) info.Set("skillinfo", SkillSection(player));
  return {{"guildInfo", info}};
}

void PushPlayerInfo(Player& player, Section section) {
  player.Push(GAME_MSG_ID_GUILDPLAYERINFO, PlayerInfo(player, section));
}

JsonData Members(Player& player, const JsonData&) {
  constexpr int kOnline = -1;
  constexpr int kOnlineEvery = 3;
  JsonData list = JsonData::Array();
  for (const Post post : {kLeader, kManager, kMember}) {
    for (const JsonData& member : Own(player)["members"]) {
      if (member["identity"].Int() != post) continue;
      const int64_t gid = member["gid"].Long();
      // The player and gids divisible by 3 are online. For the others the time grows with the
      // place in the list: after 4 entries it is 4 * 2 + 1 = 9 hours.
      const int64_t away = gid == player.Id() || gid % kOnlineEvery == 0 ? kOnline : list.Count() * 2 * kHour + kHour;
      list.Add(Face(Person(player, gid)).Merge({{"identity", post}, {"loginTime", away}, {"isgFight", 0}}));
    }
  }
  return {{"playerList", list}};
}

JsonData Applicants(Player& player, const JsonData&) {
  JsonData list = JsonData::Array();
  for (const JsonData& applicant : Own(player)["applicants"]) list.Add(Face(CharacterOf(applicant["gid"].Long())));
  return {{"playerList", list}};
}

JsonData Recommend(Player& player, const JsonData&) {
  // The stored counter shifts the start of the list by one at each request. Turn 1 gives the ids
  // 2, 3, 4, 5, 6, 1.
  const int64_t turn = Increase(player["guild"], "listings");
  JsonData list = JsonData::Array();
  for (int64_t place = 0; place < std::ssize(kGuilds); ++place)
    list.Add(Offer(1 + (place + turn) % std::ssize(kGuilds)));
  return {{"guildList", list}};
}

void RequireGuildless(Player& player) {
  player.RequireLevel("gopenlv");
  Require(!InGuild(player), kHasGuild);
}

std::string FreeName(const JsonData& request) {
  const std::string name = request["name"].String();
  // Catches an empty name as well as one of spaces only, since neither has another character to
  // find.
  Require(name.find_first_not_of(' ') != std::string::npos, kBadName);
  Require(std::ranges::none_of(kGuilds, [&](const Scripted& guild) { return name == guild.name; }), kNameTaken);
  return name;
}

int FlagOf(const JsonData& request) { return Row("GuildIcon", request["head"].Int())["ID"].Int(); }

void Create(Player& player, const JsonData& request) {
  RequireGuildless(player);
  player.Pay(kDiamond, Config("gccost").Int());
  Seat(player, kFoundedGuild, FreeName(request), FlagOf(request), kLeader);
  // Must come after Seat, which empties the notice. Record also needs the guild to exist, because
  // Own refuses otherwise.
  Own(player).Set("notice", request["notice"]);
  Record(player, kFounded, player.Name());
  PushPlayerInfo(player, kEverything);
}

// Only notes the guild and the earliest time of an answer. A second application replaces the first
// and starts the wait again.
JsonData Apply(Player& player, const JsonData& request) {
  RequireGuildless(player);
  const Scripted& guild = ScriptedGuild(request["guildgid"].Long());
  Require(guild.characters < Capacity(guild.level), kGuildFull);
  player["guild"].Merge({{"applied", request["guildgid"]}, {"answerTime", Now() + kAnswerSeconds}});
  return {{"guildgid", request["guildgid"]}};
}

// Does nothing until an application is due. Seating resets "applied" to 0, so each application is
// answered once; founding a guild meanwhile has the same effect and lets it lapse.
void AnswerApplication(Player& player) {
  const int id = player["guild"].Get("applied", 0);
  if (id == 0 || Now() < player["guild"]["answerTime"].Long()) return;
  SeatInScripted(player, id, id == kGenerousGuild ? kManager : kMember);
  Record(player, kJoined, player.Name());
  PushPlayerInfo(player, kEverything);
}

// Clears only the id and the name. InGuild looks at the id alone, so the old members and log are
// out of reach through Own until the next Seat overwrites them.
void Depart(Player& player) {
  player["guild"].Merge({{"guildgid", 0}, {"name", ""}});
  PushPlayerInfo(player, kEverything);
}

void Leave(Player& player, const JsonData&) {
  Require(PostOf(player) != kLeader, kNotAllowed);
  Depart(player);
}

void Dismiss(Player& player, const JsonData&) {
  RequirePost(player, kLeader);
  Depart(player);
}

// Notes what the leader does to another member, and gives that member.
JsonData Command(Player& player, const JsonData& request, Happening happening) {
  RequirePost(player, kLeader);
  Require(request["gid"] != player.Id(), kNotAllowed);
  Record(player, happening, CharacterOf(request["gid"].Long()).name);
  return MemberOf(player, request["gid"]);
}

void ChangePost(Player& player, const JsonData& request) {
  const bool promote = request["type"].Int() == kPromote;
  // Any type other than 1 demotes, and a demotion always ends at kMember.
  Command(player, request, promote ? kPromoted : kDemoted).Set("identity", promote ? kManager : kMember);
}

void HandOver(Player& player, const JsonData& request) {
  // The heir comes first: Command demands that the player is still the leader, so giving up the
  // post beforehand would make it refuse.
  Command(player, request, kMadeLeader).Set("identity", kLeader);
  MemberOf(player, player.Id()).Set("identity", kMember);
  PushPlayerInfo(player, kStanding);
}

void Expel(Player& player, const JsonData& request) {
  RemoveBy(Own(player)["members"], "gid", Command(player, request, kExpelled)["gid"]);
}

// Also the first half of Accept: it checks the post, refuses a gid that isn't among the applicants
// and pushes the shortened list.
void Decline(Player& player, const JsonData& request) {
  RequirePost(player, kManager);
  Require(RemoveBy(Own(player)["applicants"], "gid", request["gid"]), kNotFound);
  player.Push(GAME_MSG_ID_GUILDAPPLYLIST, Applicants(player, request));
}

void Accept(Player& player, const JsonData& request) {
  // Removing the applicant first means that a repeated request finds nobody and is refused, so no
  // one becomes a member twice.
  Decline(player, request);
  const JsonData guild = Own(player);
  Require(guild["members"].Count() < Capacity(guild["level"].Int()), kGuildFull);
  guild["members"].Add(Member(request["gid"].Long(), kMember));
  Record(player, kJoined, CharacterOf(request["gid"].Long()).name);
}

JsonData SignIn(Player& player, const JsonData&) {
  Require(Now() >= Own(player).Get("nextSignIn", int64_t{0}), kAlreadyDone);
  Own(player).Set("nextSignIn", Now() + SecondsLeftToday());
  player.Grant(kGuildCoin, kSignInCoins);
  player.Grant(kGold, kSignInGold);
  // May raise the guild's level, so PushGuild comes after it.
  GainExp(player, kSignInExp);
  PushPlayerInfo(player, kStanding);
  PushGuild(player);
  return {{"itemid", std::vector{kGuildCoin, kGold}}, {"itemnum", std::vector{kSignInCoins, kSignInGold}}};
}

void Revise(Player& player, const JsonData& request) {
  RequirePost(player, kLeader);
  switch (request["type"].Int()) {
    case kName:
      player.Pay(kDiamond, Config("gcname").Int());
      Own(player).Set("name", FreeName(request));
      break;
    case kFlag: Own(player).Set("head", FlagOf(request)); break;
    case kNotice: Own(player).Set("notice", request["notice"]); break;
    default: Refuse(kBadRequest);
  }
  PushGuild(player);
}

void Recruit(Player& player, const JsonData& request) {
  RequirePost(player, kManager);
  PostRecruitment(player, player.AsCharacter(), Own(player)["guildgid"].Long(), request["text"].String());
}

}  // namespace

// An id of 0, left by Depart, and a missing one both mean no guild.
bool InGuild(Player& player) { return player["guild"].Get("guildgid", 0) > 0; }

JsonData Own(Player& player) {
  Require(InGuild(player), kNoGuild);
  return player["guild"];
}

Character Person(Player& player, int64_t gid) { return gid == player.Id() ? player.AsCharacter() : CharacterOf(gid); }

// Members of the player's guild carry its name. The player without a guild, applicants and
// characters below the guild level get an empty one, and the others are placed in a scripted
// guild.
std::string GuildNameOf(Player& player, const Character& person) {
  const auto isAmong = [&](const char* list) {
    return InGuild(player) && FindBy(Own(player)[list], "gid", person.gid);
  };
  if (isAmong("members")) return Own(player)["name"].String();
  if (person.gid == player.Id() || isAmong("applicants") || person.level < Config("gopenlv").Int()) return "";
  // Picks the guild after the player's own, never the same one: 1 gives 2, 6 wraps to 1, no guild
  // (0) gives 1, and a founded one gives 100 % 6 + 1 = 5.
  const int rival = player["guild"].Get("guildgid", 0) % std::ssize(kGuilds) + 1;
  return ScriptedGuild(rival).name;
}

JsonData Face(const Character& person) {
  return {{"gid", person.gid}, {"name", person.name}, {"level", person.level}, {"headId", person.headid}};
}

JsonData Ranked(const JsonData& entries, std::string_view key) {
  std::vector<JsonData> list = entries.List();
  // The sort is stable, so equal entries keep the order they came in.
  std::ranges::stable_sort(list, std::greater{}, [key](const JsonData& entry) { return entry[key].Long(); });
  return list;
}

void Record(Player& player, Happening type, const std::string& name) {
  const std::string time = fmt::format("{:%m-%d %H:%M}", fmt::gmtime(static_cast<std::time_t>(Now())));
  Own(player)["log"].Add({{"type", type}, {"name", name}, {"time", time}});
}

// Gains at most one level a call and carries the rest over: 90 exp plus 50 with 100 needed leaves
// 40 at the next level. A level whose row needs 0 is the last, and there the exp is not added.
void GainExp(Player& player, int exp) {
  JsonData guild = Own(player);
  const int needed = Row("GuildExp", guild["level"].Int())["Exp"].Int();
  if (needed == 0 || Increase(guild, "exp", exp) < needed) return;
  Increase(guild, "exp", -needed);
  Increase(guild, "level");
}

void PushGuild(Player& player) { player.Push(GAME_MSG_ID_GUILDINFO, GuildInfo(player)); }

}  // namespace guild

STANDIN_FEATURE(guild) {
  using namespace guild;
  using Request = const JsonData&;
  OnCreate([](Player& player) {
    if (player.IsVeteran()) SeatInScripted(player, 1, kLeader);
  });
  OnEnter([](Player& player) { PushPlayerInfo(player, kEverything); });
  Every(kAnswerSeconds, AnswerApplication);
  On(GAME_MSG_ID_GUILDINFO, [](Player& player, Request) { return GuildInfo(player); });
  On(GAME_MSG_ID_GUILDPLAYERINFO,
     [](Player& player, Request asked) { return PlayerInfo(player, asked["msgType"].Int()); });
  On(GAME_MSG_ID_GUILDLOG, [](Player& player, Request) { return JsonData{{"guildLog", Own(player)["log"]}}; });
  // The id comes as text here, while Apply reads it as a number.
  On(GAME_MSG_ID_GUILDFIND, [](Player&, Request asked) {
    return JsonData{{"guildinfo", Offer(ParseLong(asked["guildgid"].String()))}};
  });
  On(GAME_MSG_ID_GUILDLIST, Recommend);
  On(GAME_MSG_ID_GUILDCREATE, Create);
  On(GAME_MSG_ID_GUILDJOIN, Apply);
  On(GAME_MSG_ID_GUILDOUT, Leave);
  On(GAME_MSG_ID_GUILDDISMISS, Dismiss);
  On(GAME_MSG_ID_GUILDPLAYERLIST, Members);
  On(GAME_MSG_ID_GUILDAPPLYLIST, Applicants);
  On(GAME_MSG_ID_GUILDMANAGER, ChangePost);
  On(GAME_MSG_ID_GUILDABDICATION, HandOver);
  On(GAME_MSG_ID_GUILDEXPEL, Expel);
  On(GAME_MSG_ID_GUILDAGREE, Accept);
  On(GAME_MSG_ID_GUILDREFUSE, Decline);
  On(GAME_MSG_ID_GUILDSIGNIN, SignIn);
  On(GAME_MSG_ID_GUILDREVISE, Revise);
  On(GAME_MSG_ID_GUILDSENDRecruit, Recruit);
}

}  // namespace standin
