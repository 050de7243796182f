// One attempt of the voice-pack download against the reference server: the date token, the pack
// written whole or not at all, the old pack surviving every failure, and the progress.
#include "net/VoiceDownload.h"

#include "NetFixture.h"
#include "net/QueHttp.h"
#include "state/VoicePack.h"

namespace {

// Takes a VoiceDownload through its two steps against a local server and compares the files it
// leaves with the bytes expected. RequestDate starts an attempt, CheckDate is polled until it is
// no longer negative, and after a 0 the tests only poll LoadDone, as no further call is needed to
// start the pack. LoadDone stays 0 while the pack loads, then turns 1 for a pack in place or
// negative for a failure.
class VoiceDownloadTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        engine::Object* o = NewObject("TitleScene");
        // Both components sit on one object and exist before the frame that runs Start.
        o->AddComponent<QueHttp>();
        m_dl = o->AddComponent<VoiceDownload>();
        m_engine->Frame();  // Start
        m_pack = ReadAll(std::string(LOCKBOX_SERVER_CONTENT) + "/voice.bin");
        // The truncation faults cut at 100000 bytes, so a smaller pack would pass through them
        // uncut.
        ASSERT_GT(m_pack.size(), 100000u);
    }
    // The date, then the pack: the date step's answer (0 ok, 1 failed) and LoadDone at the end.
    std::pair<int, int> Attempt() {
        m_dl->RequestDate();
        int date = -1;
        // The answer is kept from the poll that ended the wait, so CheckDate is not asked again
        // after it has answered.
        EXPECT_TRUE(Until([&] { return (date = m_dl->CheckDate()) >= 0; }));
        // Without a date there is no pack step to wait for; the 0 returned here is what the
        // table's date failures expect as done.
        if (date != 0) return {date, 0};
        EXPECT_TRUE(Until([&] { return m_dl->LoadDone() != 0; }, 30));
        return {date, m_dl->LoadDone()};
    }
    VoiceDownload* m_dl = nullptr;
    std::string m_pack;
};

// The date comes first and the salt is appended: "message " and "digest" hash as "message digest".
TEST_F(VoiceDownloadTest, TokenIsMd5OfDateAndSalt) {
    // RFC 1321's own example, and the server's function over the same text.
    EXPECT_EQ(VoiceDownload::Token("message ", "digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(VoiceDownload::Token("20260101120000", "Ab3Cd4Ef5"),
              lockbox_server::Server::VoiceToken("20260101120000", "Ab3Cd4Ef5"));
    EXPECT_EQ(VoiceDownload::PackUrl("abc"),
              QueHttp::HTTP_SERVER_URL() + "GAME/LOCKBOX27/GetVoice.php?r=abc&d=Android");
}

struct PackCase {
    const char* name;
    std::vector<std::string> faults;
    int date, done;  // CheckDate's answer, then LoadDone's
};

TEST_F(VoiceDownloadTest, OldPackSurvivesEveryFailure) {
    const std::string old = "the old pack's bytes";
    // -1 stands for a transfer that failed, even when a cut body has no announced length to be
    // compared with; -2 is for a body that arrived but is not a pack.
    const PackCase cases[] = {
        {"date refused", {"date:fail=1"}, 1, 0},
        {"date not a string", {"date:body={\"Date\":20260101}"}, 1, 0},
        {"date answer without Date", {"date:body={\"Day\":\"1\"}"}, 1, 0},
        {"pack refused", {"voice:fail=1"}, 0, -1},
        {"pack truncated", {"voice:truncate=100000"}, 0, -1},
        {"pack cut without a length", {"voice:truncate=100000", "voice:nolength"}, 0, -1},
        {"pack not a pack", {"voice:notpack"}, 0, -2},
        {"pack far too large", {"voice:huge=70000000"}, 0, -1},
    };
    // All rows use the same component, so a new attempt must clear the last result: the -2 row
    // comes right after a -1.
    for (const PackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Written again for each row, so that one row's damage does not show up in the next.
        WriteAll(Data("voice.bin"), old);
        Faults(c.faults);
        auto [date, done] = Attempt();
        EXPECT_EQ(date, c.date);
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(ReadAll(Data("voice.bin")), old);
        EXPECT_FALSE(std::filesystem::exists(Data("voice.bin.part")));
    }
}

TEST_F(VoiceDownloadTest, WrongSaltIsRefusedByTheServer) {
    // A server with another salt: the token does not match and the pack is refused.
    lockbox_server::Options so;
    so.port = 0;
    so.contentDir = LOCKBOX_SERVER_CONTENT;
    so.salt = "Zz9Zz9Zz9";
    lockbox_server::Server other(so);
    ASSERT_GT(other.Start(), 0);
    // The component was already started in SetUp, so it has to look up the server address when it
    // sends, not in Start.
    engine::platform::SetServerOverride(other.BaseUrl());
    auto [date, done] = Attempt();
    // The date request does not depend on the salt; only the pack request carries the token, and
    // it is the last one logged.
    EXPECT_EQ(date, 0);
    EXPECT_EQ(done, -1);
    EXPECT_EQ(other.Log().back().status, 403);
}

TEST_F(VoiceDownloadTest, WholePackReplacesTheOldOneAndOpens) {
    WriteAll(Data("voice.bin"), "old");
    auto [date, done] = Attempt();
    EXPECT_EQ(date, 0);
    ASSERT_EQ(done, 1);
    EXPECT_EQ(ReadAll(Data("voice.bin")), m_pack);
    EXPECT_FALSE(std::filesystem::exists(Data("voice.bin.part")));
    GlobalData::InitVoiceAsset();
    EXPECT_TRUE(GlobalData::IsVoiceAsset());
    EXPECT_TRUE(GlobalData::GetVoiceBytes("boy01").has_value());
    EXPECT_TRUE(GlobalData::GetVoiceBytes("cape54").has_value());
}

TEST_F(VoiceDownloadTest, ProgressRisesWithALengthAndStaysAtZeroWithout) {
    for (bool length : {true, false}) {
        SCOPED_TRACE(length ? "with a length" : "without a length");
        // Slowed so that polls fall inside the transfer; a pack arriving between two polls would
        // never show its progress rising.
        std::vector<std::string> faults = {"voice:slow=4000000"};
        if (!length) faults.push_back("voice:nolength");
        Faults(faults);
        m_dl->RequestDate();
        ASSERT_TRUE(Until([&] { return m_dl->CheckDate() == 0; }));
        float last = 0;
        bool rose = false, dropped = false;
        ASSERT_TRUE(Until(
            [&] {
                if (m_dl->LoadDone() == 0) {
                    rose |= m_dl->LoadProgress() > 0;
                    // Compared with the previous reading before that is replaced. Readings stop
                    // once LoadDone is set, so last below 1 means that 1 was not shown while the
                    // pack was still loading.
                    dropped |= m_dl->LoadProgress() < last;
                    last = m_dl->LoadProgress();
                }
                return m_dl->LoadDone() != 0;
            },
            30));
        EXPECT_EQ(m_dl->LoadDone(), 1);
        EXPECT_EQ(rose, length);
        EXPECT_FALSE(dropped);
        EXPECT_LT(last, 1.0f);
    }
}

}  // namespace
