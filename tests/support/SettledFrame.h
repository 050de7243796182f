// Steps one frame the way scene tests want it: afterwards the asset worker and the file workers
// have finished what they were given, so a test sees the same frames however fast the machine and
// its disk are, and never waits on the wall clock.
#pragma once

#include "engine/Engine.h"
#include "state/QueFile.h"

namespace test {

inline void SettledFrame(engine::Engine& e) {
    e.Frame();
    QueFile::WaitIdle();
    e.GetAssets().WaitIdle();
}

}  // namespace test
