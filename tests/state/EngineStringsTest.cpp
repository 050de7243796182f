// The string table through the running engine's asset loader, as the boot scene loads it.
#include <gtest/gtest.h>

#include <fstream>

#include "TestSupport.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "state/GlobalData.h"

namespace {

// The catalog turns the address "string" into a file path. The load runs beside the frames, so its
// result is polled for after each one.
TEST(EngineStrings, LoadsByAddressInALaterFrame) {
    engine::SetLogEcho(false);
    ScratchDir assets;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // engine starts.
    std::ofstream(assets / "catalog.json") << R"({"string": "strings/string.json"})";
    std::filesystem::create_directories(assets / "strings");
    std::ofstream(assets / "strings/string.json") << R"([["ID", "JA", "EN"], ["ST_YES", "はい", "Yes"]])";

    engine::EngineOptions options;
    options.assetDir = assets.Path();
    options.render = false;
    engine::Engine e(options);
    ASSERT_TRUE(e.Ok());
    QueLanguage::SetOriginalLang(QueLanguage::QUE_LANGUAGE_EN);
    GlobalData::ClearStringTables();
    GlobalData::Init();
    EXPECT_FALSE(GlobalData::IsLoad()) << "never inside the call";
    int frames = 0;
    // The limit of 600 frames turns a load that never ends into a failed check instead of a hang.
    while (!GlobalData::IsLoad() && frames < 600) {
        e.GetAssets().WaitIdle();
        e.Frame();
        ++frames;
    }
    EXPECT_EQ(GlobalData::GetStringData("ST_YES"), "Yes");

    // An address the catalog does not know ends the load too.
    QueJsonFile missing("text9");
    for (frames = 0; !missing.IsReadEnd() && frames < 600; ++frames) {
        e.GetAssets().WaitIdle();
        e.Frame();
    }
    EXPECT_TRUE(missing.IsReadEnd());
    EXPECT_FALSE(missing.GetIdArray());
    GlobalData::ClearStringTables();
    engine::SetLogEcho(true);
}

// The engine of the test above is local and gone by now. Without one the read must report its end
// immediately, or a caller polling IsReadEnd() would wait for ever.
TEST(EngineStrings, NoEngineFailsAtOnce) {
    engine::SetLogEcho(false);
    ASSERT_EQ(engine::Engine::Current(), nullptr);
    QueJsonFile f("string");
    EXPECT_TRUE(f.IsReadEnd());
    EXPECT_FALSE(f.GetIdArray());
    engine::SetLogEcho(true);
}

}  // namespace
