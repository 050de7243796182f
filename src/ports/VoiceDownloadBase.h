// What the title scene needs of the voice-pack download; the network layer's VoiceDownload, on the
// title's own object, derives from it. One attempt is a date request, then the pack download.
#pragma once

#include "engine/Component.h"

class VoiceDownloadBase : public engine::Component {
public:
    // Sends the date request of a new attempt.
    virtual void RequestDate() = 0;
    // The date request: -1 still running; 0 answered, the pack download has started; 1 failed.
    virtual int CheckDate() = 0;
    // The pack download: 0 running; 1 a new pack is in place; -1 the transfer failed; -2 what
    // arrived is not a pack (it was removed). The file in place is never touched by a failure.
    virtual int LoadDone() const = 0;
    // 0 to 1 while running; 0 as long as the server has sent no length.
    virtual float LoadProgress() const = 0;
};
