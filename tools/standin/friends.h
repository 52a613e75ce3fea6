// What the rules of friendship and those of friend bosses need of each other. The friends are the "fgid"s of
// player["friends"]["list"].
#pragma once

#include "standin/player.h"

namespace standin {

// In features/friends.cpp.
// Refuses somebody who is not a friend.
JsonData FriendEntry(Player& player, int64_t gid);
void PushFriends(Player& player);

// In features/friend_boss.cpp.
bool HasFriendBoss(Player& player, int64_t ownerGid);
// The members of FRIENDBASEINFO about stamina and the search.
JsonData FriendBossState(Player& player);

}  // namespace standin
