// GM commands: their dispatch, and those that belong to no feature.
#include <map>

#include "platform/os/strings.h"
#include "standin/commands.h"
#include "standin/feature.h"

namespace standin {
namespace {

// Looks up GM requests by name in one shared table and runs the handler found there. OnCommand,
// which other files can call too, fills the table, and a name that isn't in it is refused. The
// commands here grant items and heroes through the data tables.
constexpr int kArtifactType = 3;

std::map<std::string, std::function<void(Player&, int, int)>> g_commands;

void CarryOut(Player& player, const JsonData& request) {
  const auto command = g_commands.find(request["name"].String());
  Require(command != g_commands.end(), kBadRequest);
  // The first number arrives as text and counts as 0 when it doesn't parse.
  command->second(player, ParseNumber<int>(request["num1"].String()).value_or(0), request["num2"].Int());
}

void AddItem(Player& player, int id, int count) { player.Grant(Row("Item", id)["_id"].Int(), PositiveCount(count)); }

void AddArtifact(Player& player, int id, int count) {
  Require(Row("Item", id)["Type"].Int() == kArtifactType, kBadRequest);
  AddItem(player, id, count);
}

void AddHero(Player& player, int id, int count) {
  // The room is checked for the whole count, before the first hero is granted.
  player.RequireRoomForHeroes(PositiveCount(count));
  for (int i = 0; i < count; ++i) player.GrantHero(Row("Hero", id)["_id"].Int());
}

}  // namespace

void OnCommand(const std::string& word, std::function<void(Player&, int, int)> carryOut) {
  g_commands[word] = std::move(carryOut);
}

STANDIN_FEATURE(gm) {
  On(GAME_MSG_ID_GM, CarryOut);
  OnCommand("additem", AddItem);
  OnCommand("artifact", AddArtifact);
  OnCommand("addhero", AddHero);
}

}  // namespace standin
