// The battle that is about to be replayed, or is running. The fight modes set it up and the battle scene reads it, so
// that neither needs the other's headers. These are the battle controller's process-wide values.
#pragma once

#include "core/state/enums.h"
#include "net/json_data.h"

namespace BattleState {

inline int MapId = 0;  // a MapDesData key
// A fight mode that skips the replay sets it itself before it opens the result form.
inline ::FightType FightType = ::FightType::None;
inline JsonData BattleReportJsonData;
// The battle controller keeps this set while it lives; timers stay silent meanwhile.
inline bool IsRunning = false;

inline void InitBattleMapId(int mapId) { MapId = mapId; }

inline void InitBattleReport(JsonData report, ::FightType type) {
  BattleReportJsonData = std::move(report);
  FightType = type;
}

}  // namespace BattleState
