// QueHttp against the reference server: every row of the error table, each injected fault, the
// time parameter, the form encoding, the size cap, and a request that dies with its component.
#include "net/QueHttp.h"

#include "NetFixture.h"
#include "net/FileDownloadHandler.h"

namespace {

// Sends real requests to the fixture's local server and checks what QueHttp reports once they end.
// A test sets its faults first, since they shape the next answer, then AskList sends the request
// and runs the engine until IsEnd; only then are the error number, the text and the parsed data
// read. The fixture tests share the server override and the engine that NetFixture provides, while
// the time and form suites call static functions and need neither.
class QueHttpTest : public NetFixture {
protected:
    QueHttp* NewHttp() {
        auto* http = NewObject("Http")->AddComponent<QueHttp>();
        return http;
    }
    // A JSON request of the ad list (its address already holds a "?").
    QueHttp* AskList(QueHttp* http = nullptr) {
        // A caller passes its own component when something must be set on it before the request
        // goes out, such as the time limit.
        if (!http) http = NewHttp();
        http->HttpRequest(QueHttp::HTTP_SERVER_URL() + "adv/AdList/?LANG=EN&Device=Android&ID=Lockbox27", {}, true,
                          false);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(Until([&] { return http->IsEnd(); })) << http->m_url;
        return http;
    }
};

struct AnswerCase {
    const char* name;
    std::vector<std::string> faults;
    int errNo;
    // "null" next to a nonzero errNo means the data is not compared at all.
    const char* resultKind;  // what GetResultData() holds: object, array, number, null
};

TEST_F(QueHttpTest, ErrorTableAndFaults) {
    // ERROR_NO counts only as an integer: 300 and 123456 come through unchanged, while the string
    // "0" and 3.5 both give 100. Answers that arrive but cannot be used give 100 too, and a body
    // cut short gives -1. An array or a number is still kept as data beside its error 100.
    const AnswerCase cases[] = {
        {"plain answer", {}, 0, "object"},
        {"server error number 300", {"adlist:body={\"ERROR_NO\":300}"}, 300, "object"},
        {"server error number 0", {"adlist:body={\"ERROR_NO\":0,\"0\":\"1\"}"}, 0, "object"},
        {"a number no enumerator names", {"adlist:body={\"ERROR_NO\":123456}"}, 123456, "object"},
        {"error number as the string 0", {"adlist:body={\"ERROR_NO\":\"0\"}"}, 100, "object"},
        {"error number as a double", {"adlist:body={\"ERROR_NO\":3.5}"}, 100, "object"},
        {"an array", {"adlist:body=[1,2]"}, 100, "array"},
        {"a scalar", {"adlist:body=42"}, 100, "number"},
        {"empty answer", {"adlist:body="}, 100, "null"},
        {"malformed JSON", {"adlist:malformed"}, 100, "null"},
        {"404 whatever the body", {"adlist:status=404", "adlist:body={\"ERROR_NO\":0}"}, 100, "null"},
        {"500 of a failing server", {"adlist:fail=1"}, 100, "null"},
        {"no content length", {"adlist:nolength"}, 0, "object"},
        {"slow body", {"adlist:slow=40"}, 0, "object"},
        {"truncated body", {"adlist:truncate=5"}, -1, "null"},
        {"too large with a length", {"adlist:huge=2000000"}, 100, "null"},
        {"too large without a length", {"adlist:huge=2000000", "adlist:nolength"}, 100, "null"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Faults(c.faults);
        // A new component for each row, so no data or error number is carried over from the row
        // before.
        QueHttp* http = AskList();
        EXPECT_EQ(http->GetErrorNo(), c.errNo) << http->GetErrorText();
        const nlohmann::json& d = http->GetResultData();
        const std::string kind = d.is_object() ? "object" : d.is_array() ? "array" : d.is_number() ? "number" : "null";
        // Rows that expect an error and "null" are judged by the number alone, as with malformed
        // JSON; the array row still has its kind checked although its number is 100.
        if (c.errNo == 0 || std::string(c.resultKind) != "null") EXPECT_EQ(kind, c.resultKind);
    }
}

TEST_F(QueHttpTest, NoServerIsANetworkError) {
    // A port that was free a moment ago: nothing listens there now.
    lockbox_server::Options so;
    // Port 0 lets the system pick a free port, and Start returns the one chosen.
    so.port = 0;
    int port;
    {
        lockbox_server::Server s(so);
        port = s.Start();
    }
    // AskList builds its address from HTTP_SERVER_URL(), so the override has to be in place before
    // it is called.
    engine::platform::SetServerOverride("http://127.0.0.1:" + std::to_string(port) + "/");
    QueHttp* http = AskList();
    EXPECT_EQ(http->GetErrorNo(), RESULT_ERROR_NO_NETWORK);
}

TEST_F(QueHttpTest, TimeLimitIsANetworkError) {
    Faults({"adlist:delay=2500"});
    QueHttp* http = NewHttp();
    // Set before AskList sends; the server holds its answer back for longer than this one second.
    http->m_timeoutSeconds = 1;
    AskList(http);
    EXPECT_EQ(http->GetErrorNo(), RESULT_ERROR_NO_NETWORK);
}

TEST_F(QueHttpTest, EveryRequestCarriesADifferentTimeNumber) {
    QueHttp* http = AskList();
    // This address already has a "?", so the number is joined with "&"; the second address has
    // none and gets "?t=" instead.
    EXPECT_NE(http->m_url.find("?LANG=EN&Device=Android&ID=Lockbox27&t=-"), std::string::npos) << http->m_url;
    http->HttpRequest(QueHttp::HTTP_SERVER_URL() + "GAME/LOCKBOX27/GetDate.php", {}, true, false);
    ASSERT_TRUE(Until([&] { return http->IsEnd(); }));
    EXPECT_EQ(http->GetErrorNo(), 0);
    EXPECT_NE(http->m_url.find("GetDate.php?t=-"), std::string::npos) << http->m_url;
    auto log = m_server->Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].query, log[1].query);
    // The form is empty, yet the request is still a POST.
    EXPECT_EQ(log[0].method, "POST");
}

TEST(QueHttpTime, BinaryFormOfTheDate) {
    // 1970-01-01 is 621355968000000000 ticks after 0001-01-01; the top bit is set.
    EXPECT_EQ(QueHttp::TimeNumberAt(0), int64_t(uint64_t(621355968000000000ULL) | (uint64_t(1) << 63)));
    // The argument is in nanoseconds and a tick is 100 of them, so 100 moves the result by exactly
    // one.
    EXPECT_EQ(QueHttp::TimeNumberAt(100), QueHttp::TimeNumberAt(0) + 1);
    // Before 0001-01-01 the instant wraps into the 62 bits instead of touching the top bits.
    const int64_t early = QueHttp::TimeNumberAt(-621355968000000000LL * 100 - 100);
    EXPECT_EQ(uint64_t(early) >> 62, 2u);
    // The set top bit makes the signed number negative, which is why the addresses above are
    // searched for "t=-".
    EXPECT_EQ(std::to_string(QueHttp::TimeNumber())[0], '-');
}

TEST(QueHttpForm, EncodesNamesAndValues) {
    EXPECT_EQ(QueHttp::EncodeHTMLForm({}), "");
    // A space becomes %20, not a plus sign; "&" and "=" inside a value are escaped so that they do
    // not read as separators, and 日 is encoded as its three UTF-8 bytes.
    EXPECT_EQ(QueHttp::EncodeHTMLForm({{"a b", "x&y=z"}, {"lang", "日"}}), "a%20b=x%26y%3Dz&lang=%E6%97%A5");
}

TEST_F(QueHttpTest, RequestDiesWithItsComponent) {
    Faults({"adlist:delay=300"});
    engine::Object* o = NewObject("Owner");
    auto* http = o->AddComponent<QueHttp>();
    http->HttpRequest(QueHttp::HTTP_SERVER_URL() + "adv/AdList/", {}, true, false);
    // Waits until the server has counted the request; destroying the owner earlier could test a
    // request that never left.
    ASSERT_TRUE(Until([&] { return m_server->CountRoute("adlist") == 1; }));
    o->Destroy();
    m_engine->Frame();
    // The server answers later; nothing may reach the freed component (the sanitizer build checks).
    RunFor(0.6);
    EXPECT_EQ(m_engine->GetWeb().ActiveCount(), 0);
}

TEST_F(QueHttpTest, FileHandlerDownloadsWithProgress) {
    // No length announced: the progress stays 0 until the end.
    Faults({"picture:nolength", "picture:slow=20000"});
    auto handler = std::make_shared<FileDownloadHandler>(Data("banner.png"), 4096);
    auto request = engine::WebRequest::Get(QueHttp::HTTP_SERVER_URL() + "adv/zuvia/images/banner01.png");
    request->SetDownloadHandler(handler);
    request->Send();
    bool progressSeen = false;
    ASSERT_TRUE(Until([&] {
        // Progress is read before IsDone, so the poll that sees the end is sampled as well.
        progressSeen |= request->DownloadProgress() > 0;
        return request->IsDone();
    }));
    EXPECT_FALSE(progressSeen);
    EXPECT_EQ(request->GetResult(), engine::WebRequest::Result::Success);
    handler->Finish();
    handler->Finish();  // twice is harmless
    EXPECT_EQ(ReadAll(Data("banner.png")), ReadAll(std::string(LOCKBOX_SERVER_CONTENT) + "/images/banner01.png"));
}

TEST_F(QueHttpTest, UnwritableFileEndsAsANetworkError) {
    auto* http = NewHttp();
    http->HttpRequest(QueHttp::HTTP_SERVER_URL() + "adv/AdList/", {}, false, false,
                      std::make_shared<FileDownloadHandler>(Data("no/such/folder/file"), 4096));
    ASSERT_TRUE(Until([&] { return http->IsEnd(); }));
    // A file that cannot be written gives the same number as a server that cannot be reached, so
    // callers cannot tell the two apart by it.
    EXPECT_EQ(http->GetErrorNo(), RESULT_ERROR_NO_NETWORK);
}

}  // namespace
