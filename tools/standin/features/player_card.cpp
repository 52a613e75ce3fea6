// The card of a character, or of the player.
#include "standin/feature.h"
#include "standin/guilds.h"

namespace standin {
namespace {

// Answers a request for somebody's card with name, level, power, guild, pet and line-up; the
// player is first turned into a Character, so that both cases share the rest.
JsonData FormationOf(const LineUp& lineUp) {
  JsonData formation = JsonData::Array();
  for (int slot = 0; slot < kLineUpSize; ++slot) {
    // Empty slots are left out, but the others keep their number: heroes in slots 0 and 3 get the
    // positions 0 and 3.
    if (!lineUp.at(slot).IsNone()) formation.Add(HeroRecord(lineUp.at(slot)).Set("pos", slot));
  }
  return formation;
}

JsonData Inquire(Player& player, const JsonData& request) {
  const bool isSelf = request["gid"] == player.Id();
  const Character shown = isSelf ? player.AsCharacter() : CharacterOf(request["gid"].Long());
  return {{"info",
           {{"type", request["type"]},
            {"gid", shown.gid},
            {"name", shown.name},
            {"level", shown.level},
            {"vip", shown.vip},
            {"headId", shown.headid},
            {"power", shown.power},
            {"logintime", 0},
            {"guildname", guild::GuildNameOf(player, shown)},
            {"petTabId", isSelf ? player.Base().Get("defPetTabId", 0) : PetOf(shown)},
            {"formation", FormationOf(shown.lineUp)}}}};
}

}  // namespace

STANDIN_FEATURE(player_card) { On(GAME_MSG_ID_InquirePlayer, Inquire); }

}  // namespace standin
