// Any bytes as a voice clip from the pack: the header check refuses or promises a length, and a
// clip it lets through never decodes to more than that promise (nor past the voice limit).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipGuard.h"
#include "engine/audio/MixerDevice.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::SetLogEcho(false), true);
    (void)quiet;
    engine::ClearLog();
    constexpr double kMaxSeconds = 60;  // GlobalData::MAX_VOICE_SECONDS
    std::span<const uint8_t> bytes(data, size);
    std::optional<engine::ClipHeader> h = engine::ReadClipHeader(bytes);
    auto clip = engine::DecodeCheckedClip(std::vector<uint8_t>(data, data + size), "fuzz", kMaxSeconds);
    if (!h) {
        if (clip) __builtin_trap();  // decoded what the check refused
        return 0;
    }
    if (h->rate < engine::CLIP_MIN_RATE || h->rate > engine::CLIP_MAX_RATE || h->channels < 1 ||
        h->channels > engine::CLIP_MAX_CHANNELS)
        __builtin_trap();
    if (!clip) return 0;
    if (h->Seconds() > kMaxSeconds) __builtin_trap();
    // The decoder resamples to the mixer rate; allow its rounding and filter tail.
    const double promised = h->Seconds() * engine::mixer_device::kRate + 4096;
    if (double(clip->Frames()) > promised) __builtin_trap();
    return 0;
}
