/*
 * Compares the count of failed writes with the one taken at construction. That baseline never
 * moves, so a failure during a busy dialog stays pending until the dialog has rested.
 */
#include "shell/SaveFailureNotice.h"

#include "engine/Log.h"
#include "shell/PurposeWindow.h"
#include "state/GlobalData.h"
#include "state/QueFile.h"

SaveFailureNotice::SaveFailureNotice() : m_failuresBefore(QueFile::FailedWrites()) {}

void SaveFailureNotice::Step(PurposeWindow* window) {
    if (m_told || !window) return;
    if (window->m_status != PurposeWindow::PURPOSE_STATUS_NON_INIT) {
        m_idleFrames = 0;
        return;
    }
    // Stops counting at the limit, so a long idle time cannot overflow.
    if (m_idleFrames < IDLE_FRAMES) ++m_idleFrames;
    if (QueFile::FailedWrites() == m_failuresBefore || m_idleFrames < IDLE_FRAMES || !GlobalData::IsLoad()) return;
    m_told = true;
    engine::Log("save failed: the player is told once");
    window->StartWindow(GlobalData::GetStringData(TEXT_ID), 0, {});
}
