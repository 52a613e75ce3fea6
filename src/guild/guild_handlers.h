// Lists the message handlers of the guild, and names the refresh codes by which they reach its forms.
#pragma once

// The form of a player without a guild.
enum class RefreshGuildInit {
  Recommended = 1,
  Found,    // followed by the GuildOneData
  Applied,  // followed by the guild's id
};

// The hall.
enum class RefreshGuildHall { InfoArrived = 1, Members = 2, SignIn = 4, Log = 5, Revised = 6, MembersChanged = 7 };

// The three boss forms. For the ranking of a killed boss, All is its list.
enum class RefreshGuildBoss { All = 1, DamageRanking };

// The mill.
enum class RefreshGuildMill {
  All = 1,
  Tasks,
  OneTask,  // followed by the task's guid and whether it runs
  Level,
  Ranking,
};

// The skill form.
enum class RefreshGuildSkill { LevelUp = 1, Reset };

// The "msgType" of GUILDINFO and GUILDPLAYERINFO: which part is asked for.
enum class GuildSection { All = 0, Boss = 2, Mill = 3 };

void AddGuildHandlers();

// The parts of that list.
void AddGuildMembershipHandlers();
void AddGuildStateHandlers();
void AddGuildFacilityHandlers();
