/*
 * Builds and tears down a headless engine over a temporary folder for each test, and records what
 * Probe components are told. Lifecycle calls from all probes go into one list in the order they
 * happen, while pointer events stay with each probe. SetUp registers the components and writes an
 * empty catalog before it starts the engine. A test that writes its own catalog has to call
 * StartEngine again.
 */
#include "TestSupport.h"

#include <fstream>
#include <random>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"

namespace test {

// One list for the whole process, so SetUp clears it or a test would see the calls of the one
// before.
std::vector<std::string>& Calls() {
    static std::vector<std::string> c;
    return c;
}

void Probe::Note(const char* what) { Calls().push_back(GetObject()->Name() + "." + what); }
void Probe::Awake() { Note("Awake"); }
void Probe::OnEnable() { Note("OnEnable"); }
void Probe::Start() { Note("Start"); }
void Probe::Update(float) { Note("Update"); }
void Probe::OnDisable() { Note("OnDisable"); }
void Probe::OnDestroy() { Note("OnDestroy"); }

void Probe::OnPointer(engine::PointerEventType type, const engine::PointerEvent&) {
    using T = engine::PointerEventType;
    const char* n = type == T::Down        ? "Down"
                    : type == T::Up        ? "Up"
                    : type == T::Click     ? "Click"
                    : type == T::BeginDrag ? "BeginDrag"
                    : type == T::Drag      ? "Drag"
                    : type == T::EndDrag   ? "EndDrag"
                    : type == T::Scroll    ? "Scroll"
                                           : "PotentialDrag";
    // A run of Drag events is kept as one entry, so tests need not know how many moves a drag
    // took: Down, Drag, Drag, EndDrag is stored as Down, Drag, EndDrag. Other repeated events are
    // all kept.
    if (m_pointer.empty() || m_pointer.back() != n || type != T::Drag) m_pointer.push_back(n);
}

// The registry outlives the single test, so registration happens once per process however many
// fixtures are set up.
void RegisterTestComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterEngineComponents();
    engine::Registry::Get()
        .Register<Probe>("Probe")
        .Field("events", &Probe::m_events)
        .Field("ref", &Probe::m_ref)
        .Field("probeRef", &Probe::m_probeRef)
        .State("pings", &Probe::m_pings)
        .Op("Ping", &Probe::Ping)
        .Op("PingWith", &Probe::PingWith);
}

void EngineFixture::SetUp() {
    RegisterTestComponents();
    engine::SetLogEcho(false);
    engine::ClearLog();
    Calls().clear();
    // A random suffix keeps test processes that run at the same time out of each other's folders.
    std::random_device rd;
    m_dir = std::filesystem::temp_directory_path() / ("lockbox-test-" + std::to_string(rd()));
    std::filesystem::create_directories(m_dir / "scenes");
    WriteAsset("catalog.json", "{}");
    StartEngine();
}

void EngineFixture::TearDown() {
    // The engine goes first, so that it no longer uses the folder when it is deleted.
    m_engine.reset();
    std::filesystem::remove_all(m_dir);
    engine::SetLogEcho(true);
}

void EngineFixture::WriteAsset(const std::string& rel, const std::string& content) {
    auto p = m_dir / rel;
    std::filesystem::create_directories(p.parent_path());
    // The temporary stream closes at the end of the statement, so the content is on file before
    // the next call. Binary mode keeps line ends as given.
    std::ofstream(p, std::ios::binary) << content;
}

void EngineFixture::StartEngine() {
    // Destroys the old engine before the new one is built, so the two never exist together.
    m_engine.reset();
    engine::EngineOptions o;
    o.headless = true;
    o.assetDir = m_dir.string();
    m_engine = std::make_unique<engine::Engine>(o);
    ASSERT_TRUE(m_engine->Ok());
    // Tests reach this scene through RootScene(), and it counts in the number of loaded scenes.
    m_engine->GetWorld().CreateScene("Root");
}

void EngineFixture::RunFrames(int n) {
    for (int i = 0; i < n; ++i) m_engine->Frame();
}

}  // namespace test
