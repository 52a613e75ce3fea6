// Fights between two players, which both arenas keep so that they can be watched again. What is kept is the two armies
// and the seed, not the report.
#pragma once

#include "standin/fight.h"

namespace standin {

// A player as a fight needs them; `who` has the army's heroes and power.
struct Duelist {
  Character who;
  Army army;
};

Duelist DuelistOf(const Character& character);
Duelist DuelistOf(Player& player, const Army& army);
// "gid", "name", "level", "headId" and "power".
JsonData FaceOf(const Character& character);

// Fights, and keeps the duel. Gives what the messages say of one: "battleId", "win", and for "atk" and "def" the
// members Gid, Name, Level, HeadId, PetTabId, heroid and herolv.
JsonData Duel(Player& player, const Duelist& attacker, const Duelist& defender);
// The report of a kept duel. Refuses with kNotFound when it has been forgotten.
JsonData ReportOf(Player& player, const JsonData& battleId);
void ForgetDuel(Player& player, const JsonData& battleId);

// What the attacker gains or loses: more for beating a better side, less for losing to one.
int PointsWon(bool won, int attackerPoints, int defenderPoints);
// Seasons last a week.
int64_t SecondsLeftInSeason();

}  // namespace standin
