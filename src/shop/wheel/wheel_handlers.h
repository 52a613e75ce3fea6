// The messages of the lucky wheel. The server draws every prize.
#pragma once

// The refresh codes of the wheel form.
enum class RefreshTurntable { RefreshTurn, TurntableRecord, ShowTurntableInfo, CostIconNum };

void AddWheelHandlers();
