// SaveFailureNotice: tells the player, once a run, that the game could not be saved (the data
// folder refuses writes: no space, no access, a folder where "save.bin" should be). Play goes on;
// what is in memory stays, and later saves are still tried.
#pragma once

#include <cstdint>

class PurposeWindow;

class SaveFailureNotice {
public:
    // Counts failures from now on (the root controller is made when the program starts).
    SaveFailureNotice();

    static constexpr const char* TEXT_ID = "ST_SAVE001";
    // Frames the dialog must have been idle: a scene that waits for its own dialog's answer reads
    // it in the frame the dialog closes or the next, and must not get this notice's tap instead.
    static constexpr int IDLE_FRAMES = 3;

    // Once a frame. Opens the button-less dialog when a write has failed, the dialog has been idle
    // for IDLE_FRAMES and the string table is there; afterwards it does nothing.
    void Step(PurposeWindow* window);
    bool Told() const { return m_told; }

private:
    bool m_told = false;
    int m_idleFrames = 0;
    uint64_t m_failuresBefore = 0;
};
