// Friends, their hearts and applications, and fights against their teams. A character accepts an application at once.
#include "standin/friends.h"

#include "standin/feature.h"
#include "standin/fight.h"

namespace standin {
namespace {

constexpr int kAlreadyFriends = 25010;
constexpr int kListFull = 25011;
constexpr int kNotAFriend = 25012;

constexpr int kRecommendations = 6;
// The state of the heart a friend sends to the player. Only one that waits can be taken. The one
// the player gives is tracked apart, in "giveHeart".
enum Heart { kNoHeart, kHeartWaits, kHeartTaken };

JsonData Friends(Player& player) { return player["friends"]["list"]; }
JsonData Applicants(Player& player) { return player["friends"]["applicants"]; }

// Makes a new object each time, so callers may merge into it without touching stored data.
JsonData Face(int64_t gid) {
  const Character& other = CharacterOf(gid);
  return {{"fgid", gid}, {"headId", other.headid}, {"name", other.name}, {"level", other.level}};
}

JsonData FriendRecord(Player& player, const JsonData& entry) {
  const int64_t gid = entry["fgid"].Long();
  // The time away is made up from the last digit of the id and so stays the same: 9003 gives 9 *
  // 47 + 5 = 428 minutes, 9010 only 5.
  const int64_t away = (gid % 10) * (gid % 10) * 47 * kMinute + 5 * kMinute;
  // The stored entry is laid over a new face, so name and level come from the character and the
  // list itself is left unchanged.
  return Face(gid).Merge(entry).Merge({{"loginTime", away}, {"haveBoss", HasFriendBoss(player, gid) ? 1 : 0}});
}

void PushFriend(Player& player, const JsonData& entry) {
  player.Push(GAME_MSG_ID_FRIENDUPDATE, FriendRecord(player, entry));
}

JsonData NewFriend(int64_t gid, Heart heart = kHeartWaits) {
  return {{"fgid", gid}, {"giveHeart", 0}, {"getHeart", heart}, {"chatpoint", 0}};
}

JsonData FriendList(Player& player) {
  JsonData records = JsonData::Array();
  for (const JsonData& entry : Friends(player)) records.Add(FriendRecord(player, entry));
  // The friend list travels with the boss state. Building it also notes the stamina as told to the
  // client, for requests and pushes alike.
  return FriendBossState(player).Set("friendList", records);
}

JsonData ApplicantList(Player& player) { return {{"applyList", Applicants(player)}}; }

// The strangers whose levels are nearest to the player's.
JsonData Recommendations(Player& player) {
  // A copy, because strangers are filtered out and sorted here.
  std::vector<Character> strangers = Characters();
  std::erase_if(strangers, [&player](const Character& other) {
    return FindBy(Friends(player), "fgid", other.gid) || FindBy(Applicants(player), "fgid", other.gid);
  });
  // Characters equally far from the player's level, above or below, keep their usual order.
  std::ranges::stable_sort(strangers, {},
                           [&](const Character& other) { return std::abs(other.level - player.Level()); });
  JsonData faces = JsonData::Array();
  for (const Character& other : strangers) {
    if (faces.Count() < kRecommendations) faces.Add(Face(other.gid));
  }
  return {{"recommendList", faces}};
}

void DropApplicant(Player& player, int64_t gid) {
  // Nothing is pushed when the character had not applied, which is common when Befriend is reached
  // through the player's own application.
  if (RemoveBy(Applicants(player), "fgid", gid)) player.Push(GAME_MSG_ID_FRIENDAPPLYINFO, ApplicantList(player));
}

// Serves both applying and accepting. The checks come first, so a refused request changes nothing.
void Befriend(Player& player, int64_t gid) {
  Require(!FindBy(Friends(player), "fgid", gid), kAlreadyFriends);
  Require(Friends(player).Count() < Config("friendmax").Int(), kListFull);
  const JsonData entry = NewFriend(CharacterOf(gid).gid);
  Friends(player).Add(entry);
  // Someone who had applied and is now a friend must not stay among the applicants.
  DropApplicant(player, gid);
  PushFriend(player, entry);
  // Worked out after the new friend is stored, so that character is no longer recommended.
  player.Push(GAME_MSG_ID_FRIENDRECOMMENDINFO, Recommendations(player));
  player.Did(Deed::MakeFriend);
}

// Makes sure that the id in the request belongs to someone who applied before it is accepted or
// refused.
int64_t ApplicantOf(Player& player, const JsonData& request) {
  return Pick(Applicants(player), "fgid", request["gid"])["fgid"].Long();
}

// Returns false without effect if a heart was already given since the last renewal. The entry is a
// handle, so the change reaches the stored friend.
bool GiveHeart(Player& player, JsonData entry) {
  if (entry["giveHeart"] != 0) return false;
  entry.Set("giveHeart", 1);
  player.Did(Deed::SendHeart);
  return true;
}

bool TakeHeart(Player& player, JsonData entry) {
  // Refuses both a heart that was never sent and one already taken, so the friend point is granted
  // once per heart.
  if (entry["getHeart"] != kHeartWaits) return false;
  entry.Set("getHeart", kHeartTaken);
  player.Grant(kFriendPoint, 1);
  return true;
}

// Makes a request handler from GiveHeart or TakeHeart. Where they return false, the request fails
// with kAlreadyDone.
RequestHandler OneHeart(bool (*exchange)(Player&, JsonData)) {
  return [exchange](Player& player, const JsonData& request) -> JsonData {
    const JsonData entry = FriendEntry(player, request["gid"].Long());
    Require(exchange(player, entry), kAlreadyDone);
    PushFriend(player, entry);
    return {{"gid", request["gid"]}};
  };
}

JsonData AllHearts(Player& player, const JsonData&) {
  int taken = 0;
  for (const JsonData& entry : Friends(player)) {
    // The result is ignored, as friends who already have their heart are simply passed over.
    GiveHeart(player, entry);
    // True counts as 1, so the sum is the number of hearts taken. The reply reports only these,
    // not the ones given.
    taken += TakeHeart(player, entry);
  }
  PushFriends(player);
  return {{"getCount", taken}};
}

// True when a new day has brought new hearts.
bool RenewHearts(Player& player) {
  // The check is kept with the friends' data and answers for one day at a time, so hearts are
  // renewed once however often this runs.
  if (!IsNewDay(player["friends"])) return false;
  // Friends who had sent no heart have one waiting after the renewal as well.
  for (JsonData entry : Friends(player)) entry.Set("giveHeart", 0).Set("getHeart", kHeartWaits);
  return true;
}

JsonData Duel(Player& player, const JsonData& request) {
  // Looking up the entry first limits duels to friends.
  const Character& other = CharacterOf(FriendEntry(player, request["gid"].Long())["fgid"].Long());
  // The friend's line-up is used as it stands and no wounds are stored, so a duel can be repeated
  // under the same conditions.
  const Outcome fight = Fight(ArmyOf(player, request["heroIdList"], request.Get("petTabId", 0)), other.lineUp);
  if (fight.won) player.Did(Deed::WinFight, 1, GAME_MSG_ID_FRIENDFIGHT);
  return {{"fightInfo",
           {{"atkName", player.Name()},
            {"atkLevel", player.Level()},
            {"atkHeadId", player.AsCharacter().headid},
            {"defName", other.name},
            {"defLevel", other.level},
            {"defHeadId", other.headid},
            {"battleInfo", fight.report}}}};
}

void MarkChatRead(Player& player, const JsonData& request, const JsonData&) {
  std::optional<JsonData> entry = FindBy(Friends(player), "fgid", request["fgid"]);
  // A chat partner who is not on the list is passed over without an error.
  if (entry) PushFriend(player, entry->Set("chatpoint", 0));
}

void Create(Player& player) {
  player["friends"].Set("list", JsonData::Array()).Set("applicants", JsonData::Array());
  // Called for its effect, not its answer: it notes today, so that entering on the same day does
  // not renew the hearts set below.
  IsNewDay(player["friends"]);
  if (!player.IsVeteran()) return;
  for (const int64_t gid : {9002, 9003, 9005, 9008, 9010, 9012, 9015}) {
    // The ids divisible by 5, which are 9005, 9010 and 9015, start without a heart. The other four
    // have one waiting.
    Friends(player).Add(NewFriend(gid, gid % 5 == 0 ? kNoHeart : kHeartWaits));
  }
  // The first friend, 9002, starts with the chat mark that MarkChatRead clears.
  Friends(player)[0].Set("chatpoint", 1);
  for (const int64_t gid : {9007, 9011, 9016, 9019}) Applicants(player).Add(Face(gid));
}

}  // namespace

// The common check for friendship: an id that is not on the list fails with kNotAFriend.
JsonData FriendEntry(Player& player, int64_t gid) { return Pick(Friends(player), "fgid", gid, kNotAFriend); }

void PushFriends(Player& player) { player.Push(GAME_MSG_ID_FRIENDBASEINFO, FriendList(player)); }

STANDIN_FEATURE(friends) {
  OnCreate(Create);
  OnEnter([](Player& player) {
    // Comes before the push, so the first list a player sees already has the new day's hearts.
    RenewHearts(player);
    PushFriends(player);
    player.Push(GAME_MSG_ID_FRIENDAPPLYINFO, ApplicantList(player));
  });
  Every(kMinute, [](Player& player) {
    // Covers players who stay on past the change of day. The list is sent only when hearts were in
    // fact renewed.
    if (RenewHearts(player)) PushFriends(player);
  });
  After(GAME_MSG_ID_FRIENDCHATTIME, MarkChatRead);

  On(GAME_MSG_ID_FRIENDBASEINFO, [](Player& player, const JsonData&) { return FriendList(player); });
  On(GAME_MSG_ID_FRIENDRECOMMENDINFO, [](Player& player, const JsonData&) { return Recommendations(player); });
  On(GAME_MSG_ID_FRIENDAPPLYINFO, [](Player& player, const JsonData&) { return ApplicantList(player); });
  On(GAME_MSG_ID_FRIENDGIVEHEART, OneHeart(GiveHeart));
  On(GAME_MSG_ID_FRIENDGETHEART, OneHeart(TakeHeart));
  On(GAME_MSG_ID_FRIENDDISPOSEHEART, AllHearts);
  On(GAME_MSG_ID_FRIENDFIGHT, Duel);

  On(GAME_MSG_ID_FRIENDAPPLY, [](Player& player, const JsonData& request) { Befriend(player, request["gid"].Long()); });
  On(GAME_MSG_ID_FRIENDACCEPT,
     [](Player& player, const JsonData& request) { Befriend(player, ApplicantOf(player, request)); });
  On(GAME_MSG_ID_FRIENDREFUSE,
     [](Player& player, const JsonData& request) { DropApplicant(player, ApplicantOf(player, request)); });
  On(GAME_MSG_ID_FRIENDDELALL, [](Player& player, const JsonData&) {
    // Puts a new empty array in place of the old one, so handles to the list should not be held
    // across requests.
    player["friends"].Set("applicants", JsonData::Array());
    player.Push(GAME_MSG_ID_FRIENDAPPLYINFO, ApplicantList(player));
  });
  On(GAME_MSG_ID_FRIENDDELETE, [](Player& player, const JsonData& request) {
    // Removal and check are one step: if nothing was removed, the request fails and no list is
    // pushed.
    Require(RemoveBy(Friends(player), "fgid", request["gid"]), kNotAFriend);
    PushFriends(player);
  });
}

}  // namespace standin
