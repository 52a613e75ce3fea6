// What waits for the player behind the city's buttons, read from the player state.
#pragma once

class PlayerData;

namespace CityRedPoint {

bool Achievement(const PlayerData& player);
bool DailyTask(const PlayerData& player);
bool Mail(const PlayerData& player);
bool Chat(const PlayerData& player);
// The free gold purchase; false until its state has arrived.
bool Gold(const PlayerData& player);
bool PubTask(const PlayerData& player);
bool CallHero(const PlayerData& player);
bool WonderfulActivity(const PlayerData& player);
bool LimitActivity(const PlayerData& player);
bool Guild(const PlayerData& player);
bool Friend(const PlayerData& player);
// A boss can be searched for; also shown on the friends form.
bool FriendBoss(const PlayerData& player);

}  // namespace CityRedPoint
