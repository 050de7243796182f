#include "engine/audio/ClipGuard.h"

#include <SDL.h>

#include <array>
#include <cstring>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

namespace engine {

namespace {

uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

std::optional<ClipHeader> Refuse(std::string* why, const std::string& reason) {
    if (why) *why = reason;
    return std::nullopt;
}

bool Plausible(uint32_t rate, int channels, std::string* why) {
    if (channels < 1 || channels > CLIP_MAX_CHANNELS) {
        if (why) *why = std::to_string(channels) + " channels";
        return false;
    }
    if (rate < uint32_t(CLIP_MIN_RATE) || rate > uint32_t(CLIP_MAX_RATE)) {
        if (why) *why = "a rate of " + std::to_string(rate) + " Hz";
        return false;
    }
    return true;
}

// RIFF/WAVE: chunks from byte 12 on, each an id, a length and its bytes (padded to even). The
// decoder takes the first "fmt " and the first "data" after it, and allocates the data chunk's
// stated length: that length must be really there.
std::optional<ClipHeader> ReadWav(std::span<const uint8_t> b, std::string* why) {
    const uint8_t* fmt = nullptr;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const uint8_t* chunk = b.data() + at;
        const uint64_t length = Le32(chunk + 4);
        if (length > b.size() - at - 8)
            return Refuse(why, "a '" + std::string(reinterpret_cast<const char*>(chunk), 4) + "' chunk of " +
                                   std::to_string(length) + " bytes runs past the end");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (fmt) return Refuse(why, "two format chunks");
            if (length < 16) return Refuse(why, "a format chunk of " + std::to_string(length) + " bytes");
            fmt = chunk + 8;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!fmt) return Refuse(why, "sound data before its format");
            const int tag = Le16(fmt), channels = Le16(fmt + 2), bits = Le16(fmt + 14);
            const uint32_t rate = Le32(fmt + 4);
            const int align = Le16(fmt + 12);
            const bool pcm = tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool flt = tag == 3 && bits == 32;
            if (!pcm && !flt)
                return Refuse(why, "WAV format " + std::to_string(tag) + " of " + std::to_string(bits) + " bits");
            if (!Plausible(rate, channels, why)) return std::nullopt;
            if (align != channels * bits / 8) return Refuse(why, "a block size of " + std::to_string(align));
            ClipHeader h;
            h.format = ClipHeader::Format::Wav;
            h.rate = int(rate);
            h.channels = channels;
            h.maxFrames = length / uint64_t(align);
            return h;
        }
        at += 8 + size_t(length) + (length & 1);
    }
    return Refuse(why, fmt ? "no sound data" : "no format chunk");
}

// The page checksum: CRC-32 with the polynomial 0x04C11DB7, no reflection, over the whole page
// with its checksum field (bytes 22 to 25) taken as zero.
uint32_t OggPageCrc(const uint8_t* p, size_t size) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = r & 0x80000000u ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t byte = i >= 22 && i < 26 ? 0 : p[i];
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFF];
    }
    return crc;
}

// Ogg Vorbis: pages back to back from byte 0 to the end, one logical stream. The page reader
// skips damaged bytes looking for the next page, so every page must check out here for both to
// see the same packets. A Vorbis audio packet decodes to at most half its longest block.
std::optional<ClipHeader> ReadOgg(std::span<const uint8_t> b, std::string* why) {
    constexpr size_t kPageHeader = 27;
    ClipHeader h;
    h.format = ClipHeader::Format::OggVorbis;
    uint32_t serial = 0;
    uint64_t packets = 0;
    uint64_t longBlock = 0;
    bool open = false;  // the last packet continues on the next page
    size_t at = 0;
    for (size_t page = 0; at < b.size(); ++page) {
        const uint8_t* p = b.data() + at;
        if (b.size() - at < kPageHeader || std::memcmp(p, "OggS", 4) != 0 || p[4] != 0)
            return Refuse(why, "no Ogg page at byte " + std::to_string(at));
        const uint8_t flags = p[5];
        const size_t segments = p[26];
        if (b.size() - at - kPageHeader < segments)
            return Refuse(why, "a page cut short at byte " + std::to_string(at));
        size_t body = 0;
        for (size_t s = 0; s < segments; ++s) body += p[kPageHeader + s];
        const size_t size = kPageHeader + segments + body;
        if (b.size() - at < size) return Refuse(why, "a page cut short at byte " + std::to_string(at));
        if (OggPageCrc(p, size) != Le32(p + 22)) return Refuse(why, "a damaged page at byte " + std::to_string(at));
        if (page == 0) {
            // The identification header, alone on the first page.
            const uint8_t* id = p + kPageHeader + segments;
            if (!(flags & 0x02) || segments != 1 || body != 30 || id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0 ||
                Le32(id + 7) != 0 || !(id[29] & 1))
                return Refuse(why, "not an Ogg Vorbis stream");
            serial = Le32(p + 14);
            h.channels = id[11];
            const uint32_t rate = Le32(id + 12);
            if (!Plausible(rate, h.channels, why)) return std::nullopt;
            h.rate = int(rate);
            const int small = id[28] & 0x0F, large = id[28] >> 4;
            if (small < 6 || large > 13 || small > large) return Refuse(why, "Vorbis block sizes out of range");
            longBlock = uint64_t(1) << large;
        } else if ((flags & 0x02) || Le32(p + 14) != serial) {
            return Refuse(why, "more than one stream");
        }
        for (size_t s = 0; s < segments; ++s) {
            const bool ends = p[kPageHeader + s] < 255;
            packets += ends;
            open = !ends;
        }
        at += size;
    }
    packets += open;
    // Identification, comments and set-up come first.
    if (packets < 3) return Refuse(why, "no Vorbis set-up header");
    h.maxFrames = (packets - 3) * (longBlock / 2);
    return h;
}

}  // namespace

std::optional<ClipHeader> ReadClipHeader(std::span<const uint8_t> bytes, std::string* why) {
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
        std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
        return ReadWav(bytes, why);
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return ReadOgg(bytes, why);
    return Refuse(why, bytes.empty() ? "no data" : "neither WAV nor Ogg Vorbis");
}

std::shared_ptr<AudioClip> DecodeCheckedClip(std::vector<uint8_t> bytes, const std::string& name, double maxSeconds) {
    std::string why;
    std::optional<ClipHeader> h = ReadClipHeader(bytes, &why);
    if (!h) {
        Log("Audio: clip '" + name + "' refused: " + why);
        return nullptr;
    }
    if (h->Seconds() > maxSeconds) {
        LogF("Audio: clip '%s' refused: it can last %.0f s, more than %.0f s", name.c_str(), h->Seconds(), maxSeconds);
        return nullptr;
    }
    return AudioClip::FromMemory(std::move(bytes), name);
}

void DecodeCheckedClipAsync(Assets& assets, std::function<std::optional<std::vector<uint8_t>>()> read, std::string name,
                            double maxSeconds, std::function<void(std::shared_ptr<AudioClip>)> done) {
    auto result = std::make_shared<std::shared_ptr<AudioClip>>();
    assets.RunOnWorker(
        [result, read = std::move(read), name, maxSeconds] {
            if (std::optional<std::vector<uint8_t>> bytes = read ? read() : std::nullopt)
                *result = DecodeCheckedClip(std::move(*bytes), name, maxSeconds);
            // SDL keeps error text per thread and frees it for threads it did not make only when asked.
            SDL_TLSCleanup();
        },
        [result, done = std::move(done)] {
            if (done) done(std::move(*result));
        });
}

}  // namespace engine
