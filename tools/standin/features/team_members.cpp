// Who is in the player's team. Scripted captains invite and take in whoever applies; scripted players apply to a new
// team, and an invited friend answers by applying.
#include <algorithm>

#include "standin/feature.h"
#include "standin/post.h"
#include "standin/realms.h"
#include "standin/teams.h"

namespace standin {
namespace {

constexpr int kHasTeam = 22110;
constexpr int kTeamFull = 22111;
constexpr int kTooWeak = 22112;
// Open teams take one gid per name, 7101 to 7112 for the twelve here. Founded teams are numbered
// from 7200, so the list of names must not grow far enough for the two ranges to meet.
constexpr int64_t kFirstOpenGid = 7101;
constexpr int64_t kFoundedGid = 7200;
constexpr int kInviters = 3;
constexpr int kApplicants = 4;
// Serves twice: as the delay Apply writes into "answerAt", and as the period of the check that
// reads it. An answer therefore comes at the first check after the delay has run out, not at the
// exact moment.
constexpr int kSecondsToAccept = 3;
constexpr int kDemandingLimit = 9000000;
constexpr const char* kOpenNames[] = {"Only the Best", "Moth and Flame", "Iron Kettle", "Last Lantern",
                                      "Fen Walkers",   "Tin Knights",    "Red Herons",  "Owl Post",
                                      "Salt and Ash",  "Wick Trimmers",  "Late Risers", "Pond Skaters"};

// A scripted team with room.
struct OpenTeam : Team {
  int powerLimit = 0;
};

// Every third has only its captain. The first asks for more power than anybody has.
std::vector<OpenTeam> OpenTeams() {
  // The list is built anew on each call from fixed names and characters, so a change to a returned
  // team is lost. A team the player has joined lives on only in the player's own data.
  std::vector<OpenTeam> teams;
  for (int i = 0; i < std::ssize(kOpenNames); ++i) {
    // Captains sit at the even places of the character list and second members at the odd places
    // after them. With twelve names the last captain is at place 22, and at() throws if there are
    // fewer characters.
    const Character& captain = Characters().at(2 * i);
    OpenTeam team{{kFirstOpenGid + i, kOpenNames[i], kRealms[0].name, captain.gid, {captain.gid}}};
    if (i % 3 != 2) team.members.push_back(Characters().at(2 * i + 1).gid);
    // Whole division comes first, so a captain with power 57300 gives 5 * 1000 = 5000. A captain
    // below 10000 would give 0, which is raised to 1.
    team.powerLimit = i == 0 ? kDemandingLimit : std::max(captain.power / 10000 * 1000, 1);
    teams.push_back(team);
  }
  return teams;
}

// A gid that belongs to no open team gives nullopt, and that is an ordinary case:
// AnswerApplication looks up 0 when nothing has been applied for.
std::optional<OpenTeam> FindOpenTeam(const JsonData& gid) {
  for (const OpenTeam& team : OpenTeams()) {
    if (gid == team.gid) return team;
  }
  return std::nullopt;
}

// Callers write through the value returned here, as Enrol does with Merge, so it has to refer to
// the player's stored data and not to a copy.
JsonData StateOf(Player& player) { return player["teamMembers"]; }
JsonData Invitations(Player& player) { return StateOf(player)["invitations"]; }
JsonData Applicants(Player& player) { return StateOf(player)["applicants"]; }
bool HasTeam(Player& player) { return player["team"]["teamgid"].Long() > 0; }
bool IsMember(const Team& team, int64_t gid) { return std::ranges::count(team.members, gid) > 0; }

// Joining, leaving and every captain's change are stored through here, so the client is told of
// each. A team that is not full gets "queued" 0, so kicking somebody out ends the queueing, while
// reordering a full team does not.
void Change(Player& player, const Team& team) {
  // The team keeps its place in the queue for as long as it is full.
  const int queued = std::ssize(team.members) == kTeamSize ? player["team"]["queued"].Int() : 0;
  // The queue mark is read before this call and written after it, so it survives whatever the call
  // does to the stored team.
  SetOwnTeam(player, team);
  player["team"].Set("queued", queued);
  PushTeamState(player);
}

void RequireFreeToJoin(Player& player) {
  player.RequireLevel("teamopenlv");
  Require(!HasTeam(player), kHasTeam);
}

// The checks shared by applying and accepting an invitation; an invitation does not excuse anybody
// from the power limit. Nothing is changed here, so a refusal leaves the player as before.
OpenTeam TeamToJoin(Player& player, const JsonData& gid) {
  RequireFreeToJoin(player);
  const std::optional<OpenTeam> team = FindOpenTeam(gid);
  Require(team.has_value(), kNotFound);
  Require(MemberOf(player, player.Id()).who.power >= team->powerLimit, kTooWeak);
  return *team;
}

// Taking a plain Team cuts the power limit off an OpenTeam, since it matters only at the door. The
// player goes in last and the scripted captain stays captain. Room is not checked here: an open
// team has one or two members before the player comes.
void Join(Player& player, Team team) {
  team.members.push_back(player.Id());
  Change(player, team);
}

JsonData ListOpenTeams(Player& player, const JsonData&) {
  JsonData rows = JsonData::Array();
  for (const OpenTeam& team : OpenTeams()) rows.Add(TeamSummary(player, team).Set("powerlimit", team.powerLimit));
  return {{"teamList", rows}};
}

JsonData FormationOf(const Duelist& member) {
  JsonData heroes = JsonData::Array();
  for (const JsonData& hero : member.who.lineUp) {
    // Empty places are dropped before the two columns are made. The columns stay in step with each
    // other, but an index in them no longer tells the hero's place in the line-up.
    if (!hero.IsNone()) heroes.Add(hero);
  }
  return FaceOf(member.who)
      .Merge({{"petTabId", member.army.petId},
              {"heroId", Column(heroes, "tabId")},
              {"heroLevel", Column(heroes, "level")}});
}

JsonData Describe(Player& player, const JsonData& request) {
  const std::optional<OpenTeam> open = FindOpenTeam(request["teamgid"]);
  const bool isOwn = player["team"]["teamgid"] == request["teamgid"];
  // Once the player has joined an open team, its gid is still found among the open ones, but that
  // copy lacks the player. The player's own gid therefore goes to TeamOf, as do gids that are not
  // open.
  const Team team = open && !isOwn ? Team(*open) : TeamOf(player, request["teamgid"].Long());
  JsonData members = JsonData::Array();
  for (const int64_t gid : team.members) members.Add(FormationOf(MemberOf(player, gid)));
  return {{"type", request["type"]},
          {"teamInfo",
           {{"teamgid", team.gid},
            {"teamname", team.name},
            {"sname", team.server},
            {"captaingid", team.captain},
            {"teampower", TeamPower(player, team)},
            {"teamplayer", members}}}};
}

void Found(Player& player, const JsonData& request) {
  RequireFreeToJoin(player);
  const std::string name = request["name"].String();
  // Refuses an empty name as well as one made of spaces alone; a name with spaces around other
  // characters passes unchanged.
  Require(name.find_first_not_of(' ') != std::string::npos, kBadName);
  JsonData applicants = JsonData::Array();
  for (const Character& character : Characters()) {
    // Takes the first four characters in list order who have the power asked for. A demand nobody
    // meets leaves the list empty, which is no error.
    if (applicants.Count() < kApplicants && character.power >= request["power"].Int())
      applicants.Add(FaceOf(character));
  }
  // Replaces the applicants left over from an earlier team, and does so before Change sends the
  // new state.
  StateOf(player).Set("applicants", applicants);
  // The counter under "founded" stays with the player after a team is dismissed, so the next team
  // gets another gid.
  Change(player, {kFoundedGid + Increase(StateOf(player), "founded"), name, "", player.Id(), {player.Id()}});
}

void Dismiss(Player& player, const JsonData&) {
  // The returned team is not needed; the call is here for its check.
  CaptainsTeam(player);
  Change(player, {});
}

void Leave(Player& player, const JsonData&) {
  // A captain has to hand the team over or dismiss it, or the members left behind would have a
  // captain who is not among them.
  Require(OwnTeam(player).captain != player.Id(), kNotAllowed);
  Change(player, {});
}

JsonData ListInvitations(Player& player, const JsonData&) {
  JsonData rows = JsonData::Array();
  for (const JsonData& invitation : Invitations(player)) {
    // value() throws for a gid without an open team. Invitations are written by Enrol alone, with
    // gids taken from the open range, and that must stay so.
    const OpenTeam team = FindOpenTeam(invitation["teamgid"]).value();
    const JsonData summary = TeamSummary(player, team);
    rows.Add({{"teamgid", team.gid},
              {"teamname", team.name},
              {"teampower", summary["power"]},
              {"powerlimit", team.powerLimit},
              {"headIdList", summary["headId"]},
              {"levelList", summary["level"]}});
  }
  return {{"inviteList", rows}};
}

JsonData DropInvitation(Player& player, const JsonData& request) {
  Require(RemoveBy(Invitations(player), "teamgid", request["teamgid"]), kNotFound);
  return {{"teamgid", request["teamgid"]}};
}

void AcceptInvitation(Player& player, const JsonData& request) {
  // Removing the invitation also proves that there was one: a gid without an invitation ends in
  // kNotFound before the player joins anything.
  DropInvitation(player, request);
  Join(player, TeamToJoin(player, request["teamgid"]));
}

// Only notes the wish; AnswerApplication does the joining later. There is room for one
// application, so a second one replaces the first and starts the wait again.
void Apply(Player& player, const JsonData& request) {
  StateOf(player).Merge(
      {{"appliedTo", TeamToJoin(player, request["teamgid"]).gid}, {"answerAt", Now() + kSecondsToAccept}});
}

void AnswerApplication(Player& player) {
  const std::optional<OpenTeam> team = FindOpenTeam(StateOf(player).Get("appliedTo", 0));
  if (!team || StateOf(player)["answerAt"].Long() > Now()) return;
  // Cleared before joining, so that an application is answered once.
  StateOf(player).Set("appliedTo", 0);
  // The player may have founded a team or accepted an invitation during the wait. The application
  // is then dropped in silence.
  if (!HasTeam(player)) Join(player, *team);
}

JsonData ListFriends(Player& player, const JsonData&) {
  const Team team = OwnTeam(player);
  JsonData rows = JsonData::Array();
  for (const JsonData& entry : player["friends"].Get("list", JsonData::Array())) {
    const Character& character = CharacterOf(entry["fgid"].Long());
    // The count is taken before the row is added, so the first friend shown gets 0, the second one
    // hour, the third two. Friends already in the team are left out and use up no hour.
    if (!IsMember(team, character.gid)) rows.Add(FaceOf(character).Set("loginTime", rows.Count() * kHour));
  }
  return {{"inviteList", rows}};
}

void Invite(Player& player, const JsonData& request) {
  const Team team = CaptainsTeam(player);
  Require(std::ssize(team.members) < kTeamSize, kTeamFull);
  const Character& invited = CharacterOf(request["gid"].Long());
  PostPrivately(player, player.AsCharacter(), invited.gid, "There is a place for you in my team.", team.gid);
  // Inviting the same friend again sends another message but adds no second applicant.
  if (!FindBy(Applicants(player), "gid", invited.gid)) Applicants(player).Add(FaceOf(invited));
}

JsonData ListApplicants(Player& player, const JsonData&) {
  CaptainsTeam(player);
  return {{"applyList", Applicants(player)}};
}

JsonData DropApplicant(Player& player, const JsonData& request) {
  CaptainsTeam(player);
  Require(RemoveBy(Applicants(player), "gid", request["gid"]), kNotFound);
  return {{"gid", request["gid"]}};
}

JsonData AcceptApplicant(Player& player, const JsonData& request) {
  Team team = CaptainsTeam(player);
  Require(std::ssize(team.members) < kTeamSize, kTeamFull);
  // Invite does not look whether the friend is a member already, so an applicant can be one.
  // Without this check the gid would stand in the team twice.
  Require(!IsMember(team, request["gid"].Long()), kAlreadyDone);
  team.members.push_back(request["gid"].Long());
  Change(player, team);
  return DropApplicant(player, request);
}

void Reorder(Player& player, const JsonData& request) {
  Team team = CaptainsTeam(player);
  std::vector<int64_t> order = request["heroidlist"].List<int64_t>();
  // The client's list holds members' gids, whatever its key says, and a 0 is no member. What
  // remains must be the same members in another order: with members 5 and 8, the list 8, 0, 5 is
  // taken as 8, 5, while 8, 8 is refused.
  std::erase(order, 0);
  Require(std::ranges::is_permutation(order, team.members), kBadRequest);
  team.members = order;
  Change(player, team);
}

void HandOver(Player& player, const JsonData& request) {
  Team team = CaptainsTeam(player);
  // Written into a local copy, so when the next line refuses a gid from outside the team, the
  // stored team keeps its captain.
  team.captain = request["gid"].Long();
  Require(IsMember(team, team.captain), kNoSuchPlayer);
  Change(player, team);
}

void KickOut(Player& player, const JsonData& request) {
  Team team = CaptainsTeam(player);
  // The test for the captain's own gid stands first, so that the erase is not even tried on it and
  // the team keeps its captain.
  Require(request["gid"] != player.Id() && std::erase(team.members, request["gid"].Long()) > 0, kNoSuchPlayer);
  Change(player, team);
}

void Enrol(Player& player) {
  StateOf(player).Merge({{"invitations", JsonData::Array()}, {"applicants", JsonData::Array()}});
  // Gives 7103, 7105 and 7107. Starting at 1 passes over 7101, the team whose limit nobody
  // reaches.
  for (int i = 1; i <= kInviters; ++i) Invitations(player).Add({{"teamgid", kFirstOpenGid + 2 * i}});
}

// The handler keeps the bare pointer for as long as it is registered, so the name must be a string
// literal or live as long.
auto Emptier(const char* list) {
  return [list](Player& player, const JsonData&) { StateOf(player).Set(list, JsonData::Array()); };
}

}  // namespace

STANDIN_FEATURE(team_members) {
  OnCreate(Enrol);
  Every(kSecondsToAccept, AnswerApplication);
  On(GAME_MSG_ID_ARENATEAMALLTEAM, ListOpenTeams);
  On(GAME_MSG_ID_ARENATEAMCREATE, Found);
  On(GAME_MSG_ID_ARENATEAMDISMISS, Dismiss);
  On(GAME_MSG_ID_ARENATEAMOUT, Leave);
  On(GAME_MSG_ID_ARENATEAMTEAMINFO, Describe);
  On(GAME_MSG_ID_ARENATEAMBEINVITE, ListInvitations);
  On(GAME_MSG_ID_ARENATEAMACPINVITE, AcceptInvitation);
  On(GAME_MSG_ID_ARENATEAMDelINVITE, DropInvitation);
  On(GAME_MSG_ID_ARENATEAMDelAllINVITE, Emptier("invitations"));
  On(GAME_MSG_ID_ARENATEAMTOINVITE, ListFriends);
  On(GAME_MSG_ID_ARENATEAMSENDINVITE, Invite);
  On(GAME_MSG_ID_ARENATEAMAPPLY, Apply);
  On(GAME_MSG_ID_ARENATEAMAPPLYLIST, ListApplicants);
  On(GAME_MSG_ID_ARENATEAMACPAPPLY, AcceptApplicant);
  On(GAME_MSG_ID_ARENATEAMRJTAPPLY, DropApplicant);
  On(GAME_MSG_ID_ARENATEAMDELAPPLY, Emptier("applicants"));
  On(GAME_MSG_ID_ARENATEAMSORT, Reorder);
  On(GAME_MSG_ID_ARENATEAMCAPTAIN, HandOver);
  On(GAME_MSG_ID_ARENATEAMKICKOUT, KickOut);
}

}  // namespace standin
