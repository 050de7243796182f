// The desktop around the game: the remembered window settings, full screen, suspension while the
// window is away, letterboxing, and the crash log.
#include "TestSupport.h"

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <thread>

#include "engine/CrashLog.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/WindowSettings.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/ui/Image.h"

namespace fs = std::filesystem;
using engine::WindowSettings;

namespace engine {
// GoogleTest finds PrintTo by the argument's namespace, so it must stay in engine. It makes a
// failed comparison readable, for example "600x700 at 40,30" in place of raw bytes.
void PrintTo(const WindowSettings& s, std::ostream* os) {
    *os << s.width << "x" << s.height << (s.positioned ? " at " + std::to_string(s.x) + "," + std::to_string(s.y) : "")
        << (s.fullscreen ? " full screen" : "");
}
}  // namespace engine

namespace {

// Gives each test a fresh directory and removes it afterwards. The aliases below only lend it
// other suite names.
class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so it needs a writable buffer that it can change,
        // not a literal.
        std::string tmpl = (fs::temp_directory_path() / "lockbox-desktop-XXXXXX").string();
        m_dir = mkdtemp(tmpl.data());
        // With the slash at the end, the tests and the crash log functions can append a file name
        // directly.
        m_dir += "/";
    }
    void TearDown() override { fs::remove_all(m_dir); }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary: it is closed at the end of this statement, so the text is on
        // disk before a test reads it back.
        std::ofstream(m_dir + name, std::ios::binary) << text;
    }
    std::string m_dir;
};

using WindowSettingsFile = TempDir;

TEST_F(WindowSettingsFile, WrittenAndReadBack) {
    const std::string path = m_dir + WindowSettings::FILE_NAME;
    // One value has a place with a negative x, as on a display to the left of the main one; the
    // other has no place but is full screen. Between them each flag is seen both set and clear.
    for (WindowSettings s :
         {WindowSettings{1080, 1920, true, -30, 45, false}, WindowSettings{640, 480, false, 0, 0, true}}) {
        std::string message;
        ASSERT_TRUE(engine::SaveWindowSettings(path, s, message)) << message;
        WindowSettings back;
        ASSERT_TRUE(engine::LoadWindowSettings(path, back, message)) << message;
        EXPECT_EQ(back, s);
        EXPECT_TRUE(message.empty());
        EXPECT_FALSE(fs::exists(path + ".new")) << "no temporary file stays behind";
    }
    // No file yet (a first start): nothing to say.
    WindowSettings s;
    // Starts non-empty to show that loading clears the message. False with an empty message means
    // no file; false with a text means a damaged one.
    std::string message = "x";
    EXPECT_FALSE(engine::LoadWindowSettings(m_dir + "none.json", s, message));
    EXPECT_EQ(message, "");
    EXPECT_EQ(s, WindowSettings{});
}

TEST_F(WindowSettingsFile, ADamagedFileIsIgnoredWithAMessage) {
    struct Case {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "not a JSON object"},
        {"{\"width\": 800, \"height\": 6", "not a JSON object"},
        {"[800, 600]", "not a JSON object"},
        {"{\"height\": 600}", "'width'"},
        {"{\"width\": \"800\", \"height\": 600}", "'width'"},
        {"{\"width\": 8, \"height\": 600}", "'width'"},
        {"{\"width\": 800, \"height\": 1e9}", "'height'"},
        {"{\"width\": 800, \"height\": 600, \"x\": 10}", "'y'"},
        {"{\"width\": 800, \"height\": 600, \"fullscreen\": \"yes\"}", "'fullscreen'"},
        {"\x01\x02garbage\xff", "not a JSON object"},
    };
    const std::string path = m_dir + WindowSettings::FILE_NAME;
    for (const Case& c : cases) {
        Write(WindowSettings::FILE_NAME, c.text);
        // None of these are the defaults, and they differ from the values in the files. If a file
        // with a good width of 800 and a bad height were applied halfway, the 700 would be gone
        // and the comparison would show it.
        WindowSettings s{700, 500, true, 3, 4, true};
        const WindowSettings before = s;
        std::string message;
        EXPECT_FALSE(engine::LoadWindowSettings(path, s, message)) << c.text;
        EXPECT_EQ(s, before) << "settings untouched by: " << c.text;
        // The message must name both the file and the reason, since it is all the user gets to
        // find the damage.
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find(c.why), std::string::npos) << c.text << " -> " << message;
    }
    // 100 KB of blanks would also fail as "not a JSON object"; the other wording shows that the
    // size is checked before the text is parsed.
    Write(WindowSettings::FILE_NAME, std::string(100 * 1024, ' '));
    WindowSettings s;
    std::string message;
    EXPECT_FALSE(engine::LoadWindowSettings(path, s, message));
    EXPECT_NE(message.find("too large"), std::string::npos) << message;
}

// A window on SDL's dummy video driver: one 1024 x 768 display, windows drawn in software, and
// no GL driver to load.
class Windowed : public ::testing::Test {
protected:
    void SetUp() override {
        test::RegisterTestComponents();
        engine::SetLogEcho(false);
        // The old driver is kept so that TearDown can put it back; the variables must be set
        // before Start() builds the engine, as SDL reads them when it starts up.
        if (const char* v = std::getenv("SDL_VIDEODRIVER")) m_oldDriver = v;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        // The engine goes first, while the environment it was started with still stands.
        m_engine.reset();
        if (m_oldDriver.empty()) unsetenv("SDL_VIDEODRIVER");
        else setenv("SDL_VIDEODRIVER", m_oldDriver.c_str(), 1);
        engine::SetLogEcho(true);
    }
    std::string m_oldDriver;
    // Opens the engine with the given settings, as a start with a remembered window would. It
    // returns void because the ASSERT macros need that.
    void Start(const WindowSettings& s) {
        engine::EngineOptions o;
        o.headless = false;
        o.assetDir = LOCKBOX_SOURCE_DIR "/assets";
        o.width = s.width;
        o.height = s.height;
        o.positioned = s.positioned;
        o.x = s.x;
        o.y = s.y;
        o.fullscreen = s.fullscreen;
        m_engine = std::make_unique<engine::Engine>(o);
        ASSERT_TRUE(m_engine->Ok());
        ASSERT_TRUE(m_engine->GetRenderer() && m_engine->GetRenderer()->Window());
        m_engine->GetWorld().CreateScene("Root");
    }
    // Only queues the key; the engine sees it in the next Frame(), so each push in the tests is
    // followed by one.
    void PushKey(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.keysym.sym = key;
        ev.key.keysym.mod = mod;
        SDL_PushEvent(&ev);
    }
    std::unique_ptr<engine::Engine> m_engine;
};

TEST_F(Windowed, F11AndAltEnterToggleFullScreenAndThePlainWindowIsRemembered) {
    Start({600, 700, true, 40, 30, false});
    // Asks the engine anew at each call, so a state() after a Frame() shows what that frame
    // changed.
    auto state = [&] { return *m_engine->WindowState(); };
    EXPECT_EQ(state(), (WindowSettings{600, 700, true, 40, 30, false}));
    PushKey(SDLK_F11);
    m_engine->Frame();
    EXPECT_TRUE(state().fullscreen);
    EXPECT_EQ(state().width, 600) << "full screen keeps the window to come back to";
    PushKey(SDLK_RETURN, KMOD_LALT);
    m_engine->Frame();
    EXPECT_FALSE(state().fullscreen);
    EXPECT_FALSE(m_engine->GetInput().KeyDown(SDLK_RETURN)) << "Alt+Enter is not Enter for the game";
    // The same key without Alt: it must reach the game and leave the window as it is, which shows
    // that the modifier decides.
    PushKey(SDLK_RETURN);
    m_engine->Frame();
    EXPECT_FALSE(state().fullscreen) << "Enter alone is the game's";
    EXPECT_TRUE(m_engine->GetInput().KeyDown(SDLK_RETURN));
    // The size is changed behind the engine's back, as a user dragging the border would; one
    // Frame() must be enough to take it over.
    SDL_SetWindowSize(m_engine->GetRenderer()->Window(), 500, 900);
    m_engine->Frame();
    EXPECT_EQ(state().width, 500);
    EXPECT_EQ(state().height, 900);
}

TEST_F(Windowed, ARememberedFullScreenOpensFullScreenAndAPlaceOffEveryDisplayIsDropped) {
    Start({600, 700, true, -60000, -60000, true});
    WindowSettings s = *m_engine->WindowState();
    EXPECT_TRUE(s.fullscreen);
    EXPECT_FALSE(s.positioned) << "the window opened centred on a display";
    // Leaving full screen must bring back the remembered 600, although the window never had that
    // size on screen before.
    m_engine->ToggleFullscreen();
    EXPECT_EQ(m_engine->WindowState()->width, 600);
    EXPECT_FALSE(m_engine->WindowState()->fullscreen);
}

TEST_F(Windowed, AWindowTooBigForItsDisplayIsShrunkToFitKeepingItsShape) {
    // 720 points tall leaves room for a title bar on the 768 points of the display.
    Start({900, 1600, true, 700, 100, false});
    // 1600 must shrink to 720, a factor of 0.45, and 900 x 0.45 is 405. At x 700 the window would
    // end at 1105, past 1024, so x becomes 1024 - 405 = 619; at y 100 it would end at 820, so y
    // becomes 768 - 720 = 48.
    EXPECT_EQ(*m_engine->WindowState(), (WindowSettings{405, 720, true, 619, 48, false})) << "moved to stay on it";
}

void PushWindowEvent(Uint8 what) {
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = what;
    SDL_PushEvent(&ev);
}

// CPU time of the whole process, all threads together. Sleeping adds nothing to it, so set against
// the clock it tells a real wait from a busy loop.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

class Suspension : public test::EngineFixture {};

TEST_F(Suspension, AnUnfocusedOrMinimisedWindowHoldsTheSoundsAndRunsNoFrames) {
    // The cast to a reference throws if the fixture's engine has another output, so the test
    // cannot go on without the one it inspects.
    auto& null = dynamic_cast<const engine::NullAudioOutput&>(m_engine->Audio().Output());
    m_engine->Tick();
    const int frames = m_engine->FrameCount();
    EXPECT_EQ(frames, 1);

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    m_engine->Tick();  // the frame that reads the event
    EXPECT_TRUE(m_engine->Suspended());
    EXPECT_TRUE(m_engine->Audio().Suspended());
    EXPECT_TRUE(null.Suspended());
    m_engine->Tick(20);
    m_engine->Tick(20);
    // The one extra frame is the one that read the focus event; the two Ticks after it add none.
    EXPECT_EQ(m_engine->FrameCount(), frames + 1) << "no frames while suspended";

    // Minimised, then focused again: still away until restored.
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // Focus and minimising are tracked apart: this undoes the earlier loss of focus, but the
    // window is still minimised, so the engine stays suspended.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    m_engine->Tick(0);
    m_engine->Tick(0);
    EXPECT_TRUE(m_engine->Suspended());

    // The loop sleeps in the OS's wait until the window comes back: next to no CPU.
    std::thread restore([] {
        // Pushed from a second thread because the main one is blocked inside Tick(); SDL_PushEvent
        // may be called from any thread.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    });
    auto wall = std::chrono::steady_clock::now();
    double cpu = CpuSeconds();
    m_engine->Tick();
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    double spent = CpuSeconds() - cpu;
    restore.join();
    // Less than the 150 ms asked for, because the other thread starts its sleep before the clock
    // is read here.
    EXPECT_GE(waited, 0.1);
    EXPECT_LT(spent, waited / 2) << "the wait spins";
    EXPECT_FALSE(m_engine->Suspended());
    EXPECT_FALSE(null.Suspended());
    m_engine->Tick();
    // One frame read the loss of focus and one ran just now; the Tick that waited counted none.
    EXPECT_EQ(m_engine->FrameCount(), frames + 2) << "frames again";
}

class Letterbox : public test::EngineFixture {
protected:
    // Replaces the fixture's engine with one whose screen is wider than the design area. The old
    // engine is destroyed before the new one is built, so the two never exist together.
    void StartWide() {
        m_engine.reset();
        engine::EngineOptions o;
        o.headless = true;
        o.assetDir = m_dir.string();
        o.width = 1920;
        o.height = 1080;
        o.designWidth = 540;
        o.designHeight = 960;
        m_engine = std::make_unique<engine::Engine>(o);
        ASSERT_TRUE(m_engine->Ok());
        m_engine->GetWorld().CreateScene("Root");
    }
    uint32_t Pixel(int x, int y) {
        std::vector<uint32_t> px;
        EXPECT_TRUE(m_engine->GetRenderer()->ReadPixels(px));
        // Rows are 1920 pixels wide and y counts from the top, as the mouse positions below do.
        // The mask drops the top byte and leaves the colour.
        return px[size_t(y) * 1920 + size_t(x)] & 0xFFFFFF;
    }
};

TEST_F(Letterbox, OnlyTheDesignAreaIsDrawnAndTheBarsTakeNoTaps) {
    StartWide();
    // A backdrop much wider than the design area, as the fade layer is.
    engine::Object* back = m_engine->GetWorld().RootScene()->CreateRoot("Back");
    back->SetSize({1600, 2400});
    back->AddComponent<engine::Image>()->m_color = engine::Color::White();
    auto* probe = back->AddComponent<test::Probe>();
    // The probe takes presses only, so the list at the end can be compared with a single "Down".
    probe->m_events = unsigned(engine::PointerEventType::Down);
    for (bool covered : {false, true}) {
        // Covered: the backdrop hides the whole design area, so the frame is not cleared first.
        back->GetComponent<engine::Image>()->m_color.a = covered ? 1.0f : 0.99f;
        m_engine->Frame();
        // Whatever the screen held before must not show in the bars.
        SDL_SetRenderDrawColor(m_engine->GetRenderer()->Sdl(), 255, 0, 0, 255);
        SDL_RenderClear(m_engine->GetRenderer()->Sdl());
        m_engine->Draw();
        // 1080 pixels for 960 units: the design area is 607.5 pixels wide, centred.
        auto area = m_engine->GetRenderer()->VisibleArea();
        // The scale is 1080 / 960 = 1.125, so 540 units become 607.5 pixels, rounded up to 608.
        // The area starts at 656; pixel 655 is the last of the left bar and 1264 the first of the
        // right one.
        EXPECT_EQ(area.w, 608);
        EXPECT_EQ(area.h, 1080);
        EXPECT_EQ(area.x, (1920 - 608) / 2);
        EXPECT_EQ(Pixel(area.x - 1, 540), 0x000000u) << "left bar, covered " << covered;
        EXPECT_EQ(Pixel(area.x + area.w, 540), 0x000000u) << "right bar, covered " << covered;
        EXPECT_EQ(Pixel(10, 10), 0x000000u);
        EXPECT_NE(Pixel(area.x, 540), 0x000000u) << "the design area's edge";
        EXPECT_NE(Pixel(960, 540), 0x000000u);
    }
    engine::Input& in = m_engine->GetInput();
    in.MouseMove({100, 540});  // a bar
    in.MouseButton(0, true);
    m_engine->Events().Process(in, *m_engine->GetRenderer());
    EXPECT_TRUE(probe->m_pointer.empty()) << "a press on a bar reaches nothing";
    // The first press is released and processed, and a new input frame begun, so that the second
    // is a fresh press and not the old one still held.
    in.MouseButton(0, false);
    m_engine->Events().Process(in, *m_engine->GetRenderer());
    in.BeginFrame();
    in.MouseMove({960, 540});
    in.MouseButton(0, true);
    m_engine->Events().Process(in, *m_engine->GetRenderer());
    EXPECT_EQ(probe->m_pointer, std::vector<std::string>{"Down"});
}

using CrashReport = TempDir;

TEST_F(CrashReport, AFatalSignalLeavesAReportThatTheNextStartMentionsOnce) {
    struct Case {
        int sig;
        const char* name;
    } cases[] = {{SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGFPE, "SIGFPE"}};
    for (const Case& c : cases) {
        // The signal has to kill a process, so a child takes it while the test waits and reads
        // what was left behind.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::SetLogEcho(false);
            engine::crash_log::Install(m_dir, "lockbox 9.9.9");
            engine::Log("the last words");
            raise(c.sig);
            _exit(0);  // not reached: the signal ends the process
        }
        int status = 0;
        waitpid(child, &status, 0);
        // The handler must not swallow the signal or turn it into an exit code: whoever waits for
        // the process still sees which signal ended it.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.sig)
            << c.name << ": the signal still ends the process";
        auto report = engine::ReadFileText(m_dir + engine::crash_log::FILE_NAME);
        ASSERT_TRUE(report) << c.name;
        // rfind from position 0 tests the beginning only, so the report's first words must be the
        // version and the signal.
        EXPECT_EQ(
            report->rfind(std::string("lockbox 9.9.9 crashed: signal ") + std::to_string(c.sig) + " (" + c.name, 0), 0u)
            << *report;
        for (const char* part :
             {"\ntime: 2", " UTC, ", "s after the start\n", "last log lines:\n  the last words\n", "backtrace:\n"})
            EXPECT_NE(report->find(part), std::string::npos) << c.name << " lacks '" << part << "':\n" << *report;

        // Stands for the next start, which runs in another process than the one that crashed. The
        // note names the file the user can still open, and the report under its first name is
        // gone, so a second call finds nothing. Later passes also show that an older seen report
        // is no obstacle.
        std::string note = engine::crash_log::TakeReport(m_dir);
        EXPECT_NE(note.find(std::string("crashed: signal ") + std::to_string(c.sig)), std::string::npos) << note;
        EXPECT_NE(note.find(m_dir + engine::crash_log::SEEN_NAME), std::string::npos) << note;
        EXPECT_FALSE(fs::exists(m_dir + engine::crash_log::FILE_NAME));
        EXPECT_EQ(engine::crash_log::TakeReport(m_dir), "") << "mentioned once";
    }
}

}  // namespace
