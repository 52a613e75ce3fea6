// How a guild boss is pictured.
#pragma once

#include "ui/cells/hero_cells.h"

// Draws the first enemy of the group and gives its hero id. When a row is missing it hides the head and gives 0.
int ShowBossHead(Ref<UI_HeroHeadGridItem> head, int enemyGroupId);
