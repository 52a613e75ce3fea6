// The messages about stage progress, idle rewards and the stage ranking.
#pragma once

// What the handlers refresh the stage screen with.
enum class RefreshStage { IdleAmounts = 0, OwnedAmounts = 2, HookMoved = 3, Ranking = 4, Collected = 88 };

void AddStageHandlers();
