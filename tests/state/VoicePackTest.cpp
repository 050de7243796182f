// VoicePack and GlobalData's voice operations over real, damaged and hostile zip files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <fstream>
#include <iterator>

#include "TestSupport.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/audio/AudioClip.h"
#include "state/GlobalData.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Builds small zip files on disk, has VoicePack or GlobalData open them, and compares the clips
// that come out with the bytes that went in. MakeZip, ReadAll and WriteAll create files and damage
// them, and Ogg produces recognisable filler data. GlobalData keeps one pack open at a fixed path
// in the data folder, so tests replace the file there and call InitVoiceAsset again. Tests of
// VoicePack itself use files of their own in the scratch folder.
struct Entry {
    std::string name;
    Bytes data;
    bool store = false;  // no compression, so the bytes can be damaged in place
};

// The ASSERT macros return from this helper but do not stop the calling test, which carries on
// with whatever file is there.
void MakeZip(const std::string& path, const std::vector<Entry>& entries) {
    int err = 0;
    zip* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_TRUE(z) << err;
    for (const Entry& e : entries) {
        // The final 0 leaves the buffer with the caller. libzip reads it as late as zip_close, so
        // the entries must live until then.
        zip_source_t* src = zip_source_buffer(z, e.data.data(), e.data.size(), 0);
        ASSERT_TRUE(src);
        zip_int64_t i = zip_file_add(z, e.name.c_str(), src, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(i, 0);
        if (e.store) zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_STORE, 0);
    }
    // Nothing is written to disk before this call, so errors with the data or the path can surface
    // here.
    ASSERT_EQ(zip_close(z), 0);
}

// A file that cannot be opened gives an empty result, not an error.
Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& path, const Bytes& b) {
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // next call opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// Just the four-byte OGG signature is real; the rest is a pattern that changes with the seed. n
// must be at least 4, because the signature is written without a check.
Bytes Ogg(size_t n, uint8_t seed) {
    Bytes b(n);
    b[0] = 'O', b[1] = 'g', b[2] = 'g', b[3] = 'S';
    for (size_t i = 4; i < n; ++i) b[i] = uint8_t(seed ^ (i * 31));
    return b;
}

class VoicePackTest : public ::testing::Test {
protected:
    // The data folder moves to the scratch folder first, so VoiceFilePath points there. Unloading
    // then drops a pack that an earlier test may have left in the global state.
    void SetUp() override {
        engine::SetLogEcho(false);
        engine::platform::SetDataDir(m_dir.Path());
        GlobalData::UnloadVoiceAsset();
    }
    // Runs before m_dir is destroyed, so the pack is closed by the time its folder is deleted.
    void TearDown() override {
        GlobalData::UnloadVoiceAsset();
        engine::SetLogEcho(true);
    }
    ScratchDir m_dir;
};

TEST_F(VoicePackTest, FindsClipsByScriptName) {
    Bytes boy = Ogg(5000, 1), cape = Ogg(300, 2), wav = Ogg(64, 3);
    MakeZip(GlobalData::VoiceFilePath(), {{"boy01.ogg", boy}, {"cape01.ogg", cape}, {"bell.wav", wav}});
    EXPECT_EQ(GlobalData::VoiceFilePath(), m_dir.Path() + "/voice.bin");
    GlobalData::InitVoiceAsset();
    ASSERT_TRUE(GlobalData::IsVoiceAsset());
    EXPECT_EQ(*GlobalData::GetVoiceBytes("boy01"), boy);
    EXPECT_EQ(*GlobalData::GetVoiceBytes("cape01"), cape);
    EXPECT_EQ(*GlobalData::GetVoiceBytes("bell"), wav);
    EXPECT_FALSE(GlobalData::GetVoiceBytes("boy02"));
    // Clips are looked up by the name without its extension, whether that was .ogg or .wav; the
    // full file name finds nothing.
    EXPECT_FALSE(GlobalData::GetVoiceBytes("boy01.ogg"));
    EXPECT_FALSE(GlobalData::GetVoiceBytes(""));
    GlobalData::UnloadVoiceAsset();
    EXPECT_FALSE(GlobalData::IsVoiceAsset());
    EXPECT_FALSE(GlobalData::GetVoiceBytes("boy01"));
}

TEST_F(VoicePackTest, UnusableFilesLeaveNoPackOpen) {
    const std::string path = GlobalData::VoiceFilePath();
    Bytes good;
    {
        MakeZip(path, {{"boy01.ogg", Ogg(4000, 5)}});
        good = ReadAll(path);
    }
    // A zip keeps its directory at the end of the file, so losing half the file or even one byte
    // makes it unusable although the clip data at the front is intact.
    struct Case {
        const char* what;
        Bytes file;
    } cases[] = {
        {"empty file", {}},
        {"not a zip", Ogg(500, 1)},
        {"truncated zip", Bytes(good.begin(), good.begin() + long(good.size() / 2))},
        {"zip without its last byte", Bytes(good.begin(), good.end() - 1)},
    };
    for (const Case& c : cases) {
        WriteAll(path, c.file);
        GlobalData::InitVoiceAsset();
        EXPECT_FALSE(GlobalData::IsVoiceAsset()) << c.what;
        EXPECT_FALSE(GlobalData::GetVoiceBytes("boy01")) << c.what;
    }
    // Clears the path for the "no file" case and for mkfifo, which fails if something already
    // exists there.
    std::remove(path.c_str());
    GlobalData::InitVoiceAsset();
    EXPECT_FALSE(GlobalData::IsVoiceAsset()) << "no file";
    // Odd files in its place open nothing, at once.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a plain open
    // would hang the test.
    GlobalData::InitVoiceAsset();
    EXPECT_FALSE(GlobalData::IsVoiceAsset()) << "a pipe";
    std::remove(path.c_str());
    // The device delivers zeros without end, so reading it to the end would never finish.
    ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0);
    GlobalData::InitVoiceAsset();
    EXPECT_FALSE(GlobalData::IsVoiceAsset()) << "a link to a device";
    std::remove(path.c_str());
}

TEST_F(VoicePackTest, ReopeningReplacesThePack) {
    const std::string path = GlobalData::VoiceFilePath();
    MakeZip(path, {{"boy01.ogg", Ogg(100, 1)}});
    GlobalData::InitVoiceAsset();
    ASSERT_TRUE(GlobalData::IsVoiceAsset());
    // The download closes the pack, replaces the file and opens it again.
    GlobalData::UnloadVoiceAsset();
    // Same name and same length as before; only the seed differs, so old data still being served
    // would be noticed.
    MakeZip(path, {{"boy01.ogg", Ogg(100, 9)}});
    GlobalData::InitVoiceAsset();
    EXPECT_EQ(*GlobalData::GetVoiceBytes("boy01"), Ogg(100, 9));
    // A broken replacement closes the old pack too.
    WriteAll(path, {1, 2, 3});
    GlobalData::InitVoiceAsset();
    EXPECT_FALSE(GlobalData::IsVoiceAsset());
}

TEST_F(VoicePackTest, DamagedClipDataIsRefused) {
    const std::string path = m_dir / "damaged.zip";
    Bytes clip = Ogg(2000, 4);
    // Stored without compression, the clip's bytes appear unchanged in the file, which is what
    // lets the search below find them.
    MakeZip(path, {{"boy01.ogg", clip, true}, {"cape01.ogg", Ogg(50, 1)}});
    Bytes file = ReadAll(path);
    // Flip one byte inside the stored clip: its checksum no longer matches.
    auto at = std::search(file.begin(), file.end(), clip.begin() + 100, clip.begin() + 132);
    // The search uses 32 bytes from the middle of the clip, past the signature that both clips
    // share.
    ASSERT_NE(at, file.end());
    *at ^= 0xFF;
    WriteAll(path, file);
    auto pack = VoicePack::Open(path);
    // Opening succeeds because the directory is undamaged; the checksum fails when the clip is
    // read.
    ASSERT_TRUE(pack);
    EXPECT_FALSE(pack->ReadClip("boy01"));
    EXPECT_TRUE(pack->ReadClip("cape01")) << "the other clips stay usable";
}

TEST_F(VoicePackTest, HostileArchivesAreBounded) {
    // A clip that inflates beyond the limit from a few kilobytes of zeros.
    const std::string bomb = m_dir / "bomb.zip";
    // One clip is a single byte over the limit and the other exactly at it, so the limit itself
    // must still be allowed.
    MakeZip(bomb,
            {{"big.ogg", Bytes(VoicePack::MAX_CLIP_BYTES + 1, 0)}, {"ok.ogg", Bytes(VoicePack::MAX_CLIP_BYTES, 0)}});
    // Proves that the archive is small on disk, so its file size gives no hint of the size after
    // unpacking.
    EXPECT_LT(ReadAll(bomb).size(), 200000u);
    auto pack = VoicePack::Open(bomb);
    ASSERT_TRUE(pack);
    EXPECT_FALSE(pack->ReadClip("big"));
    auto ok = pack->ReadClip("ok");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->size(), VoicePack::MAX_CLIP_BYTES);

    const std::string many = m_dir / "many.zip";
    std::vector<Entry> entries;
    // Counting up to and including MAX_ENTRIES makes one entry too many; removing the last one
    // afterwards leaves exactly the limit, which must open.
    for (int i = 0; i <= VoicePack::MAX_ENTRIES; ++i) entries.push_back({"v" + std::to_string(i) + ".ogg", {1}});
    MakeZip(many, entries);
    EXPECT_FALSE(VoicePack::Open(many));
    entries.pop_back();
    MakeZip(many, entries);
    EXPECT_TRUE(VoicePack::Open(many));
}

TEST_F(VoicePackTest, OpensFromMemory) {
    const std::string path = m_dir / "mem.zip";
    MakeZip(path, {{"a.ogg", Ogg(10, 1)}});
    Bytes file = ReadAll(path);
    auto pack = VoicePack::OpenMemory(file.data(), file.size());
    ASSERT_TRUE(pack);
    file.assign(file.size(), 0);  // the pack holds its own copy
    EXPECT_EQ(*pack->ReadClip("a"), Ogg(10, 1));
    // The buffer is all zeros by now, so it has the right size but is no zip.
    EXPECT_FALSE(VoicePack::OpenMemory(file.data(), file.size()));
    EXPECT_FALSE(VoicePack::OpenMemory(nullptr, 0));
}

TEST_F(VoicePackTest, ClipsDecodeFromThePackAsPlayableSound) {
    // A real OGG clip of the game, packed under a voice name.
    Bytes ogg = ReadAll(std::string(LOCKBOX_SOURCE_DIR) + "/assets/audio/se/se00_ok.ogg");
    // Guards against a missing file, which ReadAll would return as empty.
    ASSERT_GT(ogg.size(), 100u);
    MakeZip(GlobalData::VoiceFilePath(), {{"boy01.ogg", ogg}, {"cape01.ogg", Ogg(300, 7)}});
    engine::EngineOptions o;
    // Runs the engine without a window or rendering, as decoding sound needs neither.
    o.headless = true;
    o.render = false;
    engine::Engine e(o);
    GlobalData::InitVoiceAsset();
    ASSERT_TRUE(GlobalData::IsVoiceAsset());
    auto clip = GlobalData::GetVoiceData("boy01");
    ASSERT_TRUE(clip);
    // A length above zero shows that the clip was really decoded and not just found in the pack.
    EXPECT_GT(clip->Length(), 0.05f);
    EXPECT_FALSE(GlobalData::GetVoiceData("cape01"));  // OGG in name only: no sound, no crash
    EXPECT_FALSE(GlobalData::GetVoiceData("boy99"));
}

}  // namespace
