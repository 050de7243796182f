// Title, menu and credits on their real scene files: the menu's save rule, frame-rate cycle and
// banner count-down, the title's buttons and language switch, and the credits' links.
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "../support/SettledFrame.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Registry.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/EventTrigger.h"
#include "net/NetRegistration.h"
#include "shell/CreditScene.h"
#include "shell/Menu.h"
#include "shell/ShellRegistration.h"
#include "shell/TitleScene.h"
#include "state/GlobalData.h"
#include "state/QueLanguage.h"

namespace fs = std::filesystem;

// Runs the real scene files in an engine without rendering, with a data directory and save record
// made anew for each test. SetUp brings process-wide state back to a known point and loads the
// string tables; a test then loads one scene, calls its components directly and reads phases,
// texts or the save file. Most calls take effect at once, so frames are run only where time, a
// phase change or the file worker is involved.
class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs for every test, but the component registry belongs to the process, so the
        // registrations are made once.
        static bool registered = false;
        if (!registered) {
            engine::RegisterEngineComponents();
            RegisterShellComponents();
            RegisterNetComponents();  // the title's voice download
            registered = true;
        }
        // The process id keeps test processes that run side by side out of each other's save
        // files. Emptying the directory first means that "save.bin" exists only if the test itself
        // caused a save.
        m_dir = fs::temp_directory_path() / ("lockbox_screens_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        engine::platform::SetDataDir(m_dir.string() + "/");
        // The quit request outlives an engine, so one left by an earlier test would make the
        // title's quit check pass by itself.
        engine::platform::ResetQuit();
        // Fixes the original language to English with no switch on top. The captions expected
        // below, such as "New Game", depend on it and not on the machine's own language.
        QueLanguage::SetOriginalLang(QueLanguage::QUE_LANGUAGE_EN);
        GlobalData::ChangeLanguage(QueLanguage::QUE_LANGUAGE_NON);
        GlobalData::SetSaveData(SaveData{});
        engine::EngineOptions options;
        options.render = false;  // logic only: thousands of frames stay quick
        m_engine = std::make_unique<engine::Engine>(options);
        // The tables are static and survive the previous engine. They are dropped so that Init
        // loads them again through this one, with frames run until the load reports its end.
        GlobalData::ClearStringTables();
        GlobalData::Init();
        for (int i = 0; i < 1000 && !GlobalData::IsLoad(); ++i) test::SettledFrame(*m_engine);
    }
    void TearDown() override {
        // The engine goes first, so that it is no longer using the directory when that is deleted.
        m_engine.reset();
        fs::remove_all(m_dir);
    }
    void Load(const std::string& scene) {
        ASSERT_TRUE(m_engine->Scenes().LoadRootScene(scene));
        Frames(3);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_engine->Frame();
    }
    // Looks through inactive objects as well, so a closed menu or a hidden page can be read. Null
    // means that either the object or the component is missing.
    template <class T>
    T* Get(const std::string& path) {
        engine::Object* o = m_engine->GetWorld().FindIncludingInactive(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    std::string TextOf(const std::string& path) {
        auto* t = Get<engine::Text>(path);
        // The path goes into the result, so a failed comparison names the missing object instead
        // of showing an empty text.
        return t ? t->GetText() : "<missing " + path + ">";
    }
    bool SaveExists() const { return fs::exists(m_dir / "save.bin"); }
    // The record in "save.bin" (the default one while there is none).
    SaveData SavedRecord() const {
        std::ifstream in(m_dir / "save.bin", std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // With no file there are no bytes to parse, and value_or then supplies the default record.
        return SaveData::SaveDataFromByte(bytes).value_or(SaveData{});
    }
    // Waits for the file worker to finish writing.
    bool WaitForSave() {
        // Looks only for the file, so it can tell when the first save of a test has arrived. Once
        // a file exists it returns at once, and a later save has to be recognised by its contents.
        for (int i = 0; i < 200 && !SaveExists(); ++i) test::SettledFrame(*m_engine);
        return SaveExists();
    }

    fs::path m_dir;
    std::unique_ptr<engine::Engine> m_engine;
};

// What counts is the setting at closing against the setting at opening, not whether a button was
// pressed. Music and story skip are each pressed twice and end where they began, so closing must
// write nothing.
TEST_F(ScreensTest, MenuSavesOnlyWhenASettingChanged) {
    Load("TitleScene");
    auto* title = Get<TitleScene>("TitleScene");
    auto* menu = Get<Menu>("Menu");
    ASSERT_TRUE(title && menu);

    menu->MenuStart(title, false);
    menu->OnClick(0);  // opened and closed unchanged
    menu->MenuStart(title, false);
    menu->OnClick(5);
    menu->OnClick(5);  // music off and on again
    menu->OnClick(13);
    menu->OnClick(13);  // story skip twice
    menu->OnClick(0);
    // Gives an unwanted save some frames to reach the disk before its absence is checked.
    Frames(20);
    EXPECT_FALSE(SaveExists());

    menu->MenuStart(title, false);
    menu->OnClick(6);  // sound effects off
    menu->OnClick(0);
    EXPECT_TRUE(WaitForSave());
    EXPECT_FALSE(GlobalData::GetSE());
    EXPECT_EQ(menu->GetReturn(), Menu::MENU_RETURN_RETURN);
}

// Setting n shows 60 / (n + 1) frames a second and uses n as the presentation interval: 2 gives 20
// fps and interval 2. After 3 it wraps to 0, which is 60 fps.
TEST_F(ScreensTest, FrameRateCyclesThroughFourSettings) {
    Load("TitleScene");
    auto* title = Get<TitleScene>("TitleScene");
    auto* menu = Get<Menu>("Menu");
    menu->MenuStart(title, false);
    struct Case {
        int from, to, interval;
        const char* text;
    };
    for (Case c :
         {Case{0, 1, 1, "30 fps"}, Case{1, 2, 2, "20 fps"}, Case{2, 3, 3, "15 fps"}, Case{3, 0, 0, "60 fps"}}) {
        // The starting value is set directly, so a wrong step in one row does not spoil the next.
        GlobalData::SetFps(c.from);
        menu->OnClick(9);
        EXPECT_EQ(GlobalData::GetFps(), c.to) << "from " << c.from;
        EXPECT_EQ(engine::platform::PresentationInterval(), c.interval) << "from " << c.from;
        EXPECT_EQ(TextOf("Menu/MenuBg/FpsRow/FpsButton/FpsText"), c.text) << "from " << c.from;
    }
}

TEST_F(ScreensTest, BannerCountDownUnlocksAfterFortyOneSeconds) {
    Load("TitleScene");
    auto* title = Get<TitleScene>("TitleScene");
    auto* menu = Get<Menu>("Menu");
    menu->MenuStart(title, true);
    menu->m_answerNo = 1;
    // The video failed and the house banner is up: the count-down starts.
    menu->m_phase = Menu::MENU_AD_WAIT_PHASE + 2;
    Frames(1);
    const std::string num = "Menu/AdBg/AdNum";
    EXPECT_EQ(TextOf(num), "40");
    // Frame times of 1/60 s add up to a hair under each whole second: look two frames later.
    Frames(62);
    EXPECT_EQ(TextOf(num), "39");
    // 1 + 62 + 2340 = 2403 frames are about 40.05 seconds: the display has reached 0, but the
    // answer stays locked for the whole of that last second. The next 60 frames pass 41 seconds
    // and unlock it.
    Frames(60 * 39);
    EXPECT_EQ(TextOf(num), "0");
    EXPECT_FALSE(GlobalData::IsAnswerFlag(1));
    Frames(60);
    EXPECT_TRUE(GlobalData::IsAnswerFlag(1));
    EXPECT_EQ(menu->m_phase, Menu::MENU_WAIT_PHASE);
    EXPECT_TRUE(m_engine->GetWorld().Find("Menu/AnswerBG"));
    EXPECT_TRUE(WaitForSave());  // the unlock is saved at once
}

TEST_F(ScreensTest, InformationPagesStepThroughAndReturn) {
    Load("TitleScene");
    auto* title = Get<TitleScene>("TitleScene");
    auto* menu = Get<Menu>("Menu");
    menu->InfoStart(title);
    for (int page = 0; page < 4; ++page) {
        // The page number is held in the phase itself, counted up from the first information
        // phase, so these four phases must stay consecutive.
        EXPECT_EQ(menu->m_phase, Menu::MENU_INFO_WAIT_PHASE + page);
        EXPECT_TRUE(m_engine->GetWorld().Find("Menu/Info" + std::to_string(page))) << "page " << page;
        // Button 0 closes the menu in its normal phase, which makes it the press most likely to
        // disturb the pages.
        menu->OnClick(0);  // other buttons do nothing meanwhile
        menu->OnInfoClick();
    }
    EXPECT_EQ(menu->m_phase, Menu::MENU_WAIT_PHASE);
    // The last page is closed by now, but its text can still be read because TextOf finds inactive
    // objects.
    EXPECT_EQ(TextOf("Menu/Info3/InfoText"), GlobalData::GetStringData("ST_MENU019"));
}

TEST_F(ScreensTest, TitleButtonsActOnlyOnceWaiting) {
    Load("TitleScene");
    auto* title = Get<TitleScene>("TitleScene");
    // Puts the title back into its loading phase, where the quit button must be ignored. The same
    // press is repeated below once the title waits for buttons, so the phase alone makes the
    // difference.
    title->m_phase = TitleScene::TITLE_SCENE_LOAD_WAIT_PHASE;
    title->ButtonClick(4);
    EXPECT_EQ(title->m_phase, TitleScene::TITLE_SCENE_LOAD_WAIT_PHASE);
    title->OnTitleStart();
    Frames(2);
    ASSERT_EQ(title->m_phase, TitleScene::TITLE_SCENE_BUTTON_WAIT_PHASE);
    title->ButtonClick(4);
    Frames(2);
    EXPECT_TRUE(engine::platform::QuitRequested());
    EXPECT_EQ(title->m_phase, TitleScene::TITLE_SCENE_EXIT_BO_WAIT_PHASE + 1);
}

TEST_F(ScreensTest, LanguageSwitchTogglesJapaneseAndBack) {
    Load("TitleScene");
    auto* title = Get<TitleScene>("TitleScene");
    const std::string lang = "Canvas/LangButton/BtnText5", start = "Canvas/NewGameButton/BtnText0";
    EXPECT_EQ(TextOf(start), "New Game");
    // No frame is run before the captions are read: the switch rewrites them within the click,
    // including those of the menu, which is not open.
    title->OnChangeLangClick();
    EXPECT_TRUE(GlobalData::IsLangChange());
    EXPECT_EQ(TextOf(start), "はじめから");
    EXPECT_EQ(TextOf(lang), "元の言語に戻す");
    EXPECT_EQ(TextOf("Menu/MenuBg/HeaderText"), "メニュー");
    // The choice is saved at once, so the next run starts in it.
    ASSERT_TRUE(WaitForSave());
    // The record holds the switched language, while NON, expected after the second click, means
    // that no switch is in force.
    EXPECT_EQ(SavedRecord().langChange, QueLanguage::QUE_LANGUAGE_JA);
    title->OnChangeLangClick();
    EXPECT_FALSE(GlobalData::IsLangChange());
    EXPECT_EQ(TextOf(start), "New Game");
    EXPECT_EQ(TextOf(lang), "日本語");
    // The file already exists from the first click, so WaitForSave would return immediately. The
    // record is read again until the new value shows. The short sleep gives the file worker real
    // time, as frames without rendering pass very quickly.
    for (int i = 0; i < 200 && SavedRecord().langChange != QueLanguage::QUE_LANGUAGE_NON; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(SavedRecord().langChange, QueLanguage::QUE_LANGUAGE_NON);
}

TEST_F(ScreensTest, TitleCaptionsTintWhilePressed) {
    Load("TitleScene");
    for (int no = 0; no < 3; ++no) {
        const std::string button = std::vector<std::string>{"NewGameButton", "ContinueButton", "CreditsButton"}[no];
        auto* trigger = Get<engine::EventTrigger>("Canvas/" + button);
        auto* caption = Get<engine::Text>("Canvas/" + button + "/BtnText" + std::to_string(no));
        ASSERT_TRUE(trigger && caption) << button;
        trigger->OnPointer(engine::PointerEventType::Down, {});
        // Only red is lowered, to 207 / 255 or about 0.812, while green stays full. The quotient
        // is not exact in floating point, hence the tolerance; the full values are compared
        // exactly.
        EXPECT_NEAR(caption->GetColor().r, 207.0f / 255, 1e-4) << button;
        EXPECT_EQ(caption->GetColor().g, 1.0f) << button;
        trigger->OnPointer(engine::PointerEventType::Up, {});
        EXPECT_EQ(caption->GetColor().r, 1.0f) << button;
    }
}

TEST_F(ScreensTest, CreditLinksByNumber) {
    Load("CreditScene");
    auto* credits = Get<CreditScene>("CreditScene");
    ASSERT_TRUE(credits);
    // The list of opened links belongs to the process and may hold entries already, so the checks
    // count from here.
    const size_t before = engine::platform::OpenedURLs().size();
    // 23 and -1 lie just outside the valid numbers 0 to 22 and must open nothing.
    credits->OnLinkClick(23);
    credits->OnLinkClick(-1);
    EXPECT_EQ(engine::platform::OpenedURLs().size(), before);
    credits->OnLinkClick(CREDIT_LINK_ASSET_PROVIDER_22_ID);
    ASSERT_EQ(engine::platform::OpenedURLs().size(), before + 1);
    EXPECT_NE(engine::platform::OpenedURLs().back().find("libpng"), std::string::npos);
    // Every entry was numbered and labelled at start.
    for (int i = 0; i < 23; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, "Canvas/ListView/Content/Entry%02d/Label", i);
        EXPECT_FALSE(TextOf(path).empty()) << path;
    }
}
