// What the guild's features share. player["guild"] holds the player's guild and is filled anew on every change of
// guild; the sign-in, boss attempts, mill tasks and skills stay with the player.
#pragma once

#include <string_view>

#include "standin/feature.h"

namespace standin::guild {

constexpr int kGuildCoin = 16;

enum Post { kLeader = 1, kManager, kMember };
// The types of the log's entries.
enum Happening { kJoined = 1, kLeft, kPromoted, kDemoted, kExpelled, kMadeLeader, kFounded, kKilledBoss };

bool InGuild(Player& player);
// Refuses a player who has no guild.
JsonData Own(Player& player);
// The player, or else the character, of a member's id.
Character Person(Player& player, int64_t gid);
// Of the player or a character; empty for one who has no guild.
std::string GuildNameOf(Player& player, const Character& person);
// The "gid", "name", "level" and "headId" that every list has.
JsonData Face(const Character& person);
// The elements with the highest `key` first.
JsonData Ranked(const JsonData& entries, std::string_view key);

void Record(Player& player, Happening type, const std::string& name);
void GainExp(Player& player, int exp);
// GUILDINFO.
void PushGuild(Player& player);

// The sections of GUILDPLAYERINFO, each from its own feature.
JsonData BossSection(Player& player);
JsonData MillSection(Player& player);
JsonData SkillSection(Player& player);

}  // namespace standin::guild
