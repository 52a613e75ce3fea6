// Every test starts from the scene runtime of a fresh process, also when the whole binary runs in one process, so that
// a test that leans on what another left behind fails where it is written.
#pragma once

namespace CleanRuntime {

// Destroys every scene and node, drops the loads that wait for the end of a frame, sets the time scale back and unloads
// the tables. It runs after every test; a fixture whose members must outlive its nodes calls it first.
void Reset();

}  // namespace CleanRuntime
