// What the crystal arena's lists share: tickets, attacking a player, and the row that shows one.
#pragma once

#include "arenas/team/team_heads.h"

struct CrystalArenaRankData;

int64_t OwnedArenaTickets();
// 0 while today's free fights last, then 1.
int TicketsForNextFight();
// Asks how many tickets to buy, and orders them. The order is not placed once `owner` is gone.
void OfferArenaTickets(Component& owner);
// Opens the formation form with the team of the last attack.
void PrepareArenaAttack(int64_t opponentGid);

// A list row about another player, whose head opens their card.
class CrystalRivalRow : public Component {
 protected:
  // An override must call it.
  void OnCreate() override;
  void ShowPlayer(int64_t gid, const std::string& name, int headId, int level);
  // With power and points as well.
  void ShowRival(const CrystalArenaRankData& rival);

  int64_t PlayerGuid = 0;
  WIDGET(Text, mPoint);

 private:
  WIDGET(UI_Team3v3TeamHead, mHead);
  WIDGET(Button, mHeadBtn);
  WIDGET(Text, mName);
  OPTIONAL_WIDGET(Text, mPower);
};
