// The player's name and head.
#include <algorithm>

#include "standin/feature.h"

namespace standin {
namespace {

// Counted by size(), so in bytes: a name with multi-byte characters reaches the limit with fewer
// than 48 of them.
constexpr size_t kMaxNameBytes = 48;
constexpr int kFirstTutorialStep = 10;

// Shared by the first naming and the paid renaming; what differs, the guide step or the price,
// stays with the callers.
void Rename(Player& player, const JsonData& request) {
  const std::string name = request["name"].String();
  // An empty name gives npos just as one of blanks does, so both are refused here. 48 bytes still
  // pass, 49 do not.
  Require(name.find_first_not_of(' ') != std::string::npos && name.size() <= kMaxNameBytes, kBadName);
  Require(std::ranges::count(Characters(), name, &Character::name) == 0, kNameTaken);
  player.Base().Set("name", name);
}

}  // namespace

STANDIN_FEATURE(profile) {
  On(GAME_MSG_ID_CHANGE_NAME, [](Player& player, const JsonData& request) {
    // A guideId of 0 marks a player who has yet to choose a name. Moving it to 10 below makes a
    // second request fail, so the unpaid path works once.
    Require(player.Base()["guideId"] == 0, kAlreadyDone);
    Rename(player, request);
    player.Base().Set("guideId", kFirstTutorialStep);
  });

  On(GAME_MSG_ID_CHANGENAMEAGAIN, [](Player& player, const JsonData& request) {
    Require(request["name"] != player.Name(), kNameTaken);
    player.Pay(kDiamond, Config("namecost").Int());
    Rename(player, request);
  });

  On(GAME_MSG_ID_CHAGNEHEAD, [](Player& player, const JsonData& request) {
    // A head can be worn only if its id occurs in the player's history of heroes.
    Require(std::ranges::count(player.History(), request["headid"]) > 0, kNoSuchHero);
    player.Base().Set("headid", request["headid"]);
  });
}

}  // namespace standin
