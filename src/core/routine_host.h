// Runs the routines that must outlast whoever starts them: loads and scene changes.
#pragma once

#include "platform/scene/node.h"

namespace Utility {

// The host, which is made on first use and kept across scenes.
Component& CreateRoutineHost();

template <class T>
Routine<T> StartRoutine(Task<T> task) {
  return CreateRoutineHost().StartRoutine(std::move(task));
}

}  // namespace Utility
