// The refresh sub-commands of the hero detail form: the first argument of UIManager::RefreshUIForms.
#pragma once

enum class RefreshRole {
  LevelUp = 0,
  Equipment = 1,
  StarUp = 2,   // followed by the hero's guid and the child window to redraw
  GradeUp = 3,  // followed by the child window to redraw
  Lock = 5,     // followed by the hero's guid and its lock state
};
