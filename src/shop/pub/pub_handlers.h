// The messages of the pub. The client never changes a task itself: it asks, and the server pushes the result.
#pragma once

// The refresh codes of the pub form.
enum class RefreshDrunkery {
  UpdateScrollData,  // may be followed by the type of the push
  RefreshAllTask,
  RefreshOneTask,  // followed by the task's id
};

void AddPubHandlers();
