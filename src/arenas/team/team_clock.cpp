/*
 * Writes the remaining seconds to the label; a positive value rearms the request, and the first
 * value without time left sends it and disarms it.
 */
#include "arenas/team/team_clock.h"

#include "core/game_config_data.h"
#include "core/state/player_data.h"
#include "core/utility.h"
#include "net/net_game_manager.h"

void TeamArenaClock::Attach(Component& owner, Ref<Text> label) {
  Player().m_TimerManager.SetTimer(GameConfigData::ArenaTeam3v3Time, &owner, [this, label](int64_t seconds) {
    Utility::ShowTimeBySecond(seconds, label);
    if (seconds > 0) return Rearm();
    if (!std::exchange(m_asked, true)) NetGameManager::sendmsg(GAME_MSG_ID_ARENATEAMBASEINFO);
  });
}
