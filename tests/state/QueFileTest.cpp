// QueFile: whole-file reads and writes on worker threads, odd files, failed writes, overlapping
// writes, and a writer killed mid-write.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "TestSupport.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "state/QueFile.h"
#include "state/SaveData.h"

namespace {

using Bytes = QueFile::Bytes;

bool WaitEnd(const QueFile& f, std::chrono::seconds limit = std::chrono::seconds(10)) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (!f.IsEnd()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void WriteRaw(const std::string& path, const Bytes& b) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

Bytes Pattern(size_t size, uint8_t seed) {
    Bytes b(size);
    for (size_t i = 0; i < size; ++i) b[i] = uint8_t(seed + i * 7);
    return b;
}

class QueFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetLogEcho(false);
        engine::platform::SetDataDir(m_dir.Path());
    }
    void TearDown() override { engine::SetLogEcho(true); }
    ScratchDir m_dir;
};

TEST_F(QueFileTest, ReadsMissingEmptyAndWrittenFiles) {
    QueFile missing;
    missing.LoadFileData("nothing.bin");
    ASSERT_TRUE(WaitEnd(missing));
    EXPECT_FALSE(missing.GetData());

    WriteRaw(m_dir / "empty.bin", {});
    QueFile empty;
    empty.LoadFileData("empty.bin");
    ASSERT_TRUE(WaitEnd(empty));
    ASSERT_TRUE(empty.GetData());
    EXPECT_TRUE(empty.GetData()->empty());

    QueFile folder;
    folder.LoadFullPathFileData(m_dir.Path());
    ASSERT_TRUE(WaitEnd(folder));
    EXPECT_FALSE(folder.GetData()) << "a folder is not a file";

    Bytes block = SaveData::SaveDataToByte(SaveData());
    QueFile w;
    w.SaveFileData("save.bin", block);
    EXPECT_EQ(w.Path(), m_dir.Path() + "/save.bin");
    ASSERT_TRUE(WaitEnd(w));
    QueFile r;
    r.LoadFileData("save.bin");
    ASSERT_TRUE(WaitEnd(r));
    ASSERT_TRUE(r.GetData());
    EXPECT_EQ(*r.GetData(), block);

    QueFile other;
    other.LoadFileData(m_dir.Path(), "save.bin");
    ASSERT_TRUE(WaitEnd(other));
    EXPECT_EQ(*other.GetData(), block);
}

// Scene tests step frames with WaitIdle: every read and write started before it has ended after
// it, dropped workers included.
TEST_F(QueFileTest, WaitIdleReturnsWhenEveryStartedOperationHasEnded) {
    std::vector<QueFile> files(6);
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string name = "f" + std::to_string(i % 3) + ".bin";
        if (i < 3) files[i].SaveFileData(name, Pattern(size_t(1) << 16, uint8_t(i)));
        else files[i].LoadFileData("nothing" + std::to_string(i) + ".bin");
    }
    {
        QueFile dropped;
        dropped.SaveFileData("dropped.bin", Pattern(37, 1));
    }
    QueFile::WaitIdle();
    for (const QueFile& f : files) EXPECT_TRUE(f.IsEnd());
    EXPECT_EQ(QueFile::ReadWholeFile(m_dir / "dropped.bin"), Pattern(37, 1));
    QueFile::WaitIdle();  // nothing running: returns at once
}

TEST_F(QueFileTest, CacheFolderPair) {
    Bytes b = Pattern(1000, 3);
    QueFile w;
    w.SaveAssetsFileData("clip.bin", b);
    EXPECT_EQ(w.Path(), engine::platform::CacheDir() + "clip.bin");
    ASSERT_TRUE(WaitEnd(w));
    QueFile r;
    r.LoadAssetsFileData("clip.bin");
    ASSERT_TRUE(WaitEnd(r));
    EXPECT_EQ(*r.GetData(), b);
}

// A long write shows that a restarted worker lowers its flag.
TEST_F(QueFileTest, StartingAgainLowersTheEndFlag) {
    QueFile f;
    f.LoadFileData("nothing.bin");
    ASSERT_TRUE(WaitEnd(f));
    f.SaveFileData("big.bin", Pattern(size_t(32) << 20, 1));
    EXPECT_FALSE(f.IsEnd());
    EXPECT_FALSE(f.GetData());
    ASSERT_TRUE(WaitEnd(f));
    EXPECT_FALSE(f.IsWriteFailed());
}

// Whatever sits at a file's name, a read ends at once and takes no more than its limit: only a
// regular file within the limit is read, anything else is damaged; nothing at all is missing.
TEST_F(QueFileTest, OddFilesAreDamagedAndNeverBlockOrStream) {
    using S = QueFile::ReadStatus;
    ASSERT_EQ(mkfifo((m_dir / "fifo").c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", (m_dir / "zero").c_str()), 0);
    ASSERT_EQ(symlink((m_dir / "gone").c_str(), (m_dir / "dangling").c_str()), 0);
    ASSERT_EQ(mkdir((m_dir / "folder").c_str(), 0700), 0);
    WriteRaw(m_dir / "at_limit", Pattern(37, 1));
    WriteRaw(m_dir / "over_limit", Pattern(38, 1));
    ASSERT_EQ(symlink((m_dir / "at_limit").c_str(), (m_dir / "link").c_str()), 0);
    // 256 MB without the disk space: a sparse file.
    int fd = ::open((m_dir / "huge").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t(256) << 20), 0);
    ::close(fd);
    struct Case {
        const char* name;
        S status;
        size_t size;
    } cases[] = {
        {"missing", S::Missing, 0},        {"dangling", S::Missing, 0}, {"fifo", S::Damaged, 0},
        {"zero", S::Damaged, 0},           {"folder", S::Damaged, 0},   {"huge", S::Damaged, 0},
        {"over_limit", S::Damaged, 0},     {"at_limit", S::Read, 37},   {"link", S::Read, 37},
        {"at_limit/below", S::Missing, 0},
    };
    for (const Case& c : cases) {
        S status = S::Read;
        auto data = QueFile::ReadWholeFile(m_dir / c.name, 37, &status);
        EXPECT_EQ(status, c.status) << c.name;
        EXPECT_EQ(bool(data), c.status == S::Read) << c.name;
        if (data) { EXPECT_EQ(data->size(), c.size) << c.name; }
        // The same through the worker: it ends, and says damaged only for the damaged.
        QueFile w;
        w.LoadFileData(c.name, 37);
        ASSERT_TRUE(WaitEnd(w, std::chrono::seconds(5))) << c.name << ": the read never ended";
        EXPECT_EQ(w.IsDamaged(), c.status == S::Damaged) << c.name;
        EXPECT_EQ(bool(w.GetData()), c.status == S::Read) << c.name;
    }
}

// A kill between writing and renaming leaves the temporary file; the next start removes what is
// left (files and links, never folders), and a write never goes through what holds its name.
TEST_F(QueFileTest, TemporaryFilesOfKilledWritesAreRemovedAndNeverWrittenThrough) {
    WriteRaw(m_dir / "save.bin.tmp", Pattern(20, 1));
    WriteRaw(m_dir / "memo3.bin.tmp", Pattern(900, 1));
    WriteRaw(m_dir / "save.bin", Pattern(37, 1));
    WriteRaw(m_dir / "notes.txt", Pattern(5, 1));
    ASSERT_EQ(symlink("/nonexistent", (m_dir / "link.tmp").c_str()), 0);
    ASSERT_EQ(mkdir((m_dir / "kept.tmp").c_str(), 0700), 0);
    EXPECT_EQ(QueFile::RemoveStaleTempFiles(m_dir.Path()), 3);
    for (const char* gone : {"save.bin.tmp", "memo3.bin.tmp", "link.tmp"})
        EXPECT_NE(::access((m_dir / gone).c_str(), F_OK), 0) << gone;
    for (const char* kept : {"save.bin", "notes.txt", "kept.tmp"})
        EXPECT_EQ(::access((m_dir / kept).c_str(), F_OK), 0) << kept;
    EXPECT_EQ(QueFile::RemoveStaleTempFiles(m_dir / "no-such-folder"), 0);

    // A pipe under the temporary name would block the write for ever; a link would send the
    // bytes elsewhere.
    ASSERT_EQ(mkfifo((m_dir / "a.bin.tmp").c_str(), 0600), 0);
    const std::string outside = m_dir / "outside";
    WriteRaw(outside, Pattern(4, 9));
    ASSERT_EQ(symlink(outside.c_str(), (m_dir / "b.bin.tmp").c_str()), 0);
    for (const char* name : {"a.bin", "b.bin"}) {
        QueFile w;
        w.SaveFileData(name, Pattern(37, 3));
        ASSERT_TRUE(WaitEnd(w, std::chrono::seconds(5))) << name;
        EXPECT_FALSE(w.IsWriteFailed()) << name;
        EXPECT_EQ(QueFile::ReadWholeFile(m_dir / name), Pattern(37, 3)) << name;
    }
    EXPECT_EQ(QueFile::ReadWholeFile(outside), Pattern(4, 9));
}

TEST_F(QueFileTest, FailedWritesEndAndKeepTheOldFile) {
    Bytes old = Pattern(37, 1);
    WriteRaw(m_dir / "save.bin", old);
    // Root ignores permissions, so make the temporary file impossible instead: a folder in its place.
    ASSERT_EQ(mkdir((m_dir / "save.bin.tmp").c_str(), 0700), 0);
    const uint64_t failedBefore = QueFile::FailedWrites();
    QueFile w;
    w.SaveFileData("save.bin", Pattern(37, 2));
    ASSERT_TRUE(WaitEnd(w)) << "a failed write must still end";
    EXPECT_TRUE(w.IsWriteFailed());
    EXPECT_EQ(QueFile::FailedWrites(), failedBefore + 1);
    QueFile r;
    r.LoadFileData("save.bin");
    ASSERT_TRUE(WaitEnd(r));
    EXPECT_EQ(*r.GetData(), old);
    EXPECT_TRUE(engine::LogContains("cannot write"));

    // A data folder below a regular file cannot hold anything.
    WriteRaw(m_dir / "plain", {1});
    engine::platform::SetDataDir(m_dir / "plain/sub");
    QueFile nowhere;
    nowhere.SaveFileData("save.bin", old);
    ASSERT_TRUE(WaitEnd(nowhere));
    EXPECT_TRUE(nowhere.IsWriteFailed());
    QueFile back;
    back.LoadFileData("save.bin");
    ASSERT_TRUE(WaitEnd(back));
    EXPECT_FALSE(back.GetData());
}

TEST_F(QueFileTest, OverlappingWritesLeaveTheLaterBlockWhole) {
    // Big blocks so the writes really overlap; the last one started must be what stays.
    for (int round = 0; round < 5; ++round) {
        std::vector<QueFile> writers(12);
        for (size_t i = 0; i < writers.size(); ++i)
            writers[i].SaveFileData("save.bin", Pattern(size_t(1) << 19, uint8_t(round * 16 + i)));
        for (const QueFile& w : writers) ASSERT_TRUE(WaitEnd(w));
        QueFile r;
        r.LoadFileData("save.bin");
        ASSERT_TRUE(WaitEnd(r));
        EXPECT_EQ(*r.GetData(), Pattern(size_t(1) << 19, uint8_t(round * 16 + writers.size() - 1)))
            << "round " << round;
    }
}

TEST_F(QueFileTest, DroppedWorkerFinishesOnItsOwn) {
    {
        QueFile w;
        w.SaveFileData("save.bin", Pattern(37, 9));
    }
    Bytes want = Pattern(37, 9);
    for (int i = 0; i < 2000; ++i) {
        auto got = QueFile::ReadWholeFile(m_dir / "save.bin");
        if (got && *got == want) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    FAIL() << "the dropped write never landed";
}

// A child process saves in a loop and is killed at random moments; whatever moment the kill
// hits, the file holds one whole block, old or new.
TEST_F(QueFileTest, KilledWriterNeverLeavesAPartialFile) {
    struct Case {
        const char* what;
        size_t size;
        int rounds;
    } cases[] = {{"save blocks", 37, 150}, {"large blocks", size_t(1) << 18, 60}};
    std::mt19937 rng(20240601);
    for (const Case& c : cases) {
        const std::string path = m_dir / (std::string("crash-") + std::to_string(c.size) + ".bin");
        const Bytes a = Pattern(c.size, 0x11), b = Pattern(c.size, 0x77);
        ASSERT_TRUE(QueFile::WriteWholeFile(path, a, QueFile::NextWriteTicket()));
        int sawB = 0;
        for (int round = 0; round < c.rounds; ++round) {
            pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                for (;;) {
                    uint64_t t = QueFile::NextWriteTicket();
                    QueFile::WriteWholeFile(path, (t & 1) ? b : a, t);
                }
            }
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(rng)));
            kill(pid, SIGKILL);
            int status = 0;
            waitpid(pid, &status, 0);
            auto got = QueFile::ReadWholeFile(path);
            ASSERT_TRUE(got) << c.what << ", round " << round;
            ASSERT_TRUE(*got == a || *got == b)
                << c.what << ", round " << round << ": a block of " << got->size() << " bytes that is neither";
            sawB += *got == b;
        }
        RecordProperty(std::string(c.what) + " new blocks seen", sawB);
    }
}

}  // namespace
