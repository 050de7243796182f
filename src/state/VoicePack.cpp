/*
 * Opens a zip from a file or from memory and hands out its entries as byte vectors. Both ways of
 * opening end in Adopt, which checks the entry count and takes over the archive handle. Reads by
 * clip name, entry name or index all meet in ReadLocked, under one mutex because they share that
 * handle. Failures come back as null or an empty optional, not as exceptions of this class.
 */
#include "state/VoicePack.h"

#include <zip.h>

#include <cstring>

#include "engine/Log.h"

// Owns the archive from the call on: a refusal discards it here, so callers must not touch the
// handle afterwards.
std::unique_ptr<VoicePack> VoicePack::Adopt(zip* archive, const std::string& what) {
    zip_int64_t n = zip_get_num_entries(archive, 0);
    // An archive without clips cannot voice anything: treat it like no pack.
    if (n <= 0 || n > MAX_ENTRIES) {
        engine::LogF("voice pack %s: %lld entries, not opened", what.c_str(), (long long)n);
        zip_discard(archive);
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<VoicePack>(new VoicePack(archive));
}

std::unique_ptr<VoicePack> VoicePack::Open(const std::string& path) {
    int err = 0;
    zip* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    // A missing pack is the normal state of a game without voices: say nothing.
    if (!archive) {
        if (err != ZIP_ER_NOENT && err != ZIP_ER_OPEN)
            engine::LogF("voice pack %s: not a usable zip (%d)", path.c_str(), err);
        return nullptr;
    }
    return Adopt(archive, path);
}

std::unique_ptr<VoicePack> VoicePack::OpenMemory(const uint8_t* data, size_t size) {
    // Must outlive the archive, since libzip reads from this buffer for as long as the archive is
    // open.
    std::vector<uint8_t> copy(data, data + size);
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer; the vector keeps ownership.
    zip_source_t* src = zip_source_buffer_create(copy.data(), copy.size(), 0, &error);
    if (!src) {
        zip_error_fini(&error);
        return nullptr;
    }
    zip* archive = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    zip_error_fini(&error);
    if (!archive) {
        // The archive takes over the source only when opening succeeds; after a failure it is
        // still ours to free.
        zip_source_free(src);
        return nullptr;
    }
    std::unique_ptr<VoicePack> pack = Adopt(archive, "(memory)");
    // The buffer's address stays the same when the vector moves.
    if (pack) pack->m_memory = std::move(copy);
    return pack;
}

VoicePack::~VoicePack() {
    // Runs before the members are destroyed, so m_memory still backs the archive while it closes.
    // Discarding writes nothing back.
    if (m_zip) zip_discard(m_zip);
}

int64_t VoicePack::EntryCount() const {
    std::lock_guard lock(m_mutex);
    return zip_get_num_entries(m_zip, 0);
}

std::optional<std::vector<uint8_t>> VoicePack::ReadEntryAt(uint64_t index) {
    std::lock_guard lock(m_mutex);
    return ReadLocked(index);
}

// The caller must hold m_mutex. It is not recursive, so calling ReadEntry or ReadEntryAt from here
// would deadlock.
std::optional<std::vector<uint8_t>> VoicePack::ReadLocked(uint64_t index) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(m_zip, index, 0, &st) != 0) return std::nullopt;
    // Refuses an honest oversized entry before anything is inflated; the loop below covers entries
    // that state less than they hold.
    if ((st.valid & ZIP_STAT_SIZE) && st.size > MAX_CLIP_BYTES) {
        engine::LogF("voice pack: entry %s is too large", st.name ? st.name : "?");
        return std::nullopt;
    }
    zip_file_t* f = zip_fopen_index(m_zip, index, 0);
    if (!f) return std::nullopt;
    std::vector<uint8_t> out;
    // The stated size only hints at the allocation; the bytes really inflated are what count.
    if (st.valid & ZIP_STAT_SIZE) out.reserve(size_t(st.size));
    uint8_t buf[65536];
    bool ok = true;
    for (;;) {
        // A negative count is a read error and 0 is the end of the entry.
        zip_int64_t n = zip_fread(f, buf, sizeof buf);
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) break;
        // Tested before the append, so out never grows past the limit; a clip of exactly 16 MiB
        // still passes.
        if (out.size() + uint64_t(n) > MAX_CLIP_BYTES) {
            engine::LogF("voice pack: entry %s inflates beyond the limit", st.name ? st.name : "?");
            ok = false;
            break;
        }
        out.insert(out.end(), buf, buf + n);
    }
    zip_fclose(f);
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::vector<uint8_t>> VoicePack::ReadEntry(const std::string& entryName) {
    std::lock_guard lock(m_mutex);
    zip_int64_t index = zip_name_locate(m_zip, entryName.c_str(), 0);
    if (index < 0) return std::nullopt;
    return ReadLocked(uint64_t(index));
}

std::optional<std::vector<uint8_t>> VoicePack::ReadClip(std::string_view name) {
    // The lookup takes a C string: "a\0b" plus ".ogg" would end at the zero byte and search for
    // "a".
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    for (const char* ext : {".ogg", ".wav"}) {
        // An .ogg that is present but unreadable also falls through to the .wav. The lock is taken
        // anew for each try.
        if (auto bytes = ReadEntry(std::string(name) + ext)) return bytes;
    }
    return std::nullopt;
}
