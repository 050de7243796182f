// Clips from outside the game (the downloaded voice pack): their headers are read before any
// decoder sees the bytes, so that a clip claiming gigabytes, or one that would decode to more than
// a line needs, is refused without anything allocated for it; and they decode on the asset worker.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Assets;
class AudioClip;

struct ClipHeader {
    enum class Format { Wav, OggVorbis };
    Format format = Format::Wav;
    int rate = 0;      // sample frames a second
    int channels = 0;  // 1 or 2
    // The most sample frames the decoder can make of the bytes: a WAV's data chunk, or every
    // Vorbis audio packet at its longest block (the stream's own length claim is not trusted).
    uint64_t maxFrames = 0;
    double Seconds() const { return rate > 0 ? double(maxFrames) / rate : 0; }
};

// The rates and channel counts a voice clip may have.
constexpr int CLIP_MIN_RATE = 8000;
constexpr int CLIP_MAX_RATE = 96000;
constexpr int CLIP_MAX_CHANNELS = 2;

// Nothing, and the reason in why, unless the bytes are a WAV (integer PCM of 8 to 32 bits or
// 32-bit float) or a single Ogg Vorbis stream, of 1 or 2 channels within the rates above, whose
// every chunk or page lies within the bytes (pages with their checksums right and nothing between
// or after them).
std::optional<ClipHeader> ReadClipHeader(std::span<const uint8_t> bytes, std::string* why = nullptr);

// ReadClipHeader, then AudioClip::FromMemory only when the clip can last no longer than
// maxSeconds; nothing and one log line otherwise.
std::shared_ptr<AudioClip> DecodeCheckedClip(std::vector<uint8_t> bytes, const std::string& name, double maxSeconds);

// read() and DecodeCheckedClip run on the asset worker; done gets the clip, or nothing, on the
// main thread in a later frame. A frame never waits for the decode.
void DecodeCheckedClipAsync(Assets& assets, std::function<std::optional<std::vector<uint8_t>>()> read, std::string name,
                            double maxSeconds, std::function<void(std::shared_ptr<AudioClip>)> done);

}  // namespace engine
