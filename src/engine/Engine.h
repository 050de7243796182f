// The engine: owns the world, assets, input, renderer and sprites, and runs the frame in its fixed
// order: (1) OS events into the input state, (2) finished asynchronous work, (3) pointer events,
// (4) Start, (5) Update, (6) animators, tweens and per-frame routines, then the safe point for
// destruction, (7) draw, (8) present.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/WindowSettings.h"
#include "engine/World.h"

union SDL_Event;

namespace engine {

class AudioSystem;
class Renderer;
class SpriteCache;
class Web;

struct EngineOptions {
    bool headless = true;
    int width = 540, height = 960;  // window points, or offscreen pixels
    // A window's place (centred without one) and whether it opens full screen.
    bool positioned = false;
    int x = 0, y = 0;
    bool fullscreen = false;
    bool fitWindow = true;  // a window too big for its display is shrunk to fit (not for --size)
    // The design area, letterboxed: on a screen of another shape only these world units around
    // the camera's centre are drawn, with black bars beside them. 0 draws all the camera sees.
    float designWidth = 0, designHeight = 0;
    float fixedDt = 1.0f / 60.0f;  // headless frame time
    std::string assetDir = LOCKBOX_ASSET_DIR;
    // Where catalog entries "@build/..." live: the files the build makes (compiled story scripts,
    // the string grid), kept out of the asset folder.
    std::string generatedDir = LOCKBOX_GENERATED_DIR;
    std::string title = "Lockbox";
    bool render = true;  // false: no renderer at all (logic-only tests)
};

class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();
    static Engine* Current();
    bool Ok() const { return m_ok; }

    World& GetWorld() { return *m_world; }
    Assets& GetAssets() { return *m_assets; }
    SceneManager& Scenes() { return *m_scenes; }
    Input& GetInput() { return m_input; }
    EventSystem& Events() { return *m_events; }
    Renderer* GetRenderer() { return m_renderer.get(); }
    SpriteCache& Sprites() { return *m_sprites; }
    AudioSystem& Audio() { return *m_audio; }
    Web& GetWeb() { return *m_web; }
    const EngineOptions& Options() const { return m_options; }

    // Runs one frame.
    void Frame();
    // One turn of the main loop: a frame, or, while suspended, a wait of up to timeoutMs
    // (-1: until the next OS event) that draws nothing and spends no CPU.
    void Tick(int timeoutMs = -1);
    // Ticks until the game quits (window closed, Quit()).
    void Run();
    // While the window is minimised or has lost the focus the game is suspended: its sounds are
    // held and the loop waits for the OS instead of running frames.
    bool Suspended() const { return m_minimised || m_unfocused; }

    // The window (none headless): full screen on or off (F11, Alt+Enter), and what to remember
    // of it between runs.
    void ToggleFullscreen();
    std::optional<WindowSettings> WindowState() const;

    // Seconds from the start of the process to the end of the first full frame: the first frame
    // drawn with the root scene and every scene asked for since loaded, and no picture on the
    // screen still waiting for its raster. Nothing until then.
    std::optional<double> FirstFullFrame() const { return m_firstFullFrame; }
    // Frame step 7 alone (screenshots after loading finished).
    void Draw();

    float Time() const { return m_time; }  // frame time since the start
    float DeltaTime() const { return m_dt; }
    int FrameCount() const { return m_frame; }
    // CPU time of each frame so far, in seconds (without presentation waits).
    const std::vector<double>& FrameTimes() const { return m_frameTimes; }
    // "frames: N, median frame CPU time X ms, worst Y ms, total Z ms" of the frames from 'from' on.
    std::string FrameTimeReport(size_t from = 0) const;

    // A screenshot waits for pictures still decoding and assets still loading, at most this long.
    static constexpr int SCREENSHOT_WAIT_FRAMES = 600;
    bool LoadsPending();
    // Draws the frame now and writes it as PNG; false without a renderer or a writable file.
    bool WriteScreenshot(const std::string& path);

    // Extension points. Input hooks run in step 1 after OS events (automation feeds input there);
    // async hooks in step 2 (HTTP deliveries); late hooks in step 6 (tweens, routines).
    void AddInputHook(std::function<void(Engine&)> hook) { m_inputHooks.push_back(std::move(hook)); }
    void AddAsyncHook(std::function<void(Engine&)> hook) { m_asyncHooks.push_back(std::move(hook)); }
    void AddLateHook(std::function<void(float dt)> hook) { m_lateHooks.push_back(std::move(hook)); }
    // Runs once at the start of the next frame's step 2 (deferred work that must not run inside a call).
    void Post(std::function<void()> fn) { m_posted.push_back(std::move(fn)); }

    // The window's close button asks to quit; this is the flag.
    bool QuitRequested() const;

private:
    void PollEvents();
    void HandleEvent(const SDL_Event& ev);
    void SetSuspended(bool minimised, bool unfocused);
    void NoteFirstFullFrame();
    EngineOptions m_options;
    bool m_ok = false;
    std::unique_ptr<World> m_world;
    std::unique_ptr<Assets> m_assets;
    std::unique_ptr<SceneManager> m_scenes;
    Input m_input;
    std::unique_ptr<EventSystem> m_events;
    std::unique_ptr<Renderer> m_renderer;
    std::unique_ptr<SpriteCache> m_sprites;
    std::unique_ptr<AudioSystem> m_audio;
    std::unique_ptr<Web> m_web;
    std::vector<std::function<void(Engine&)>> m_inputHooks, m_asyncHooks;
    std::vector<std::function<void(float)>> m_lateHooks;
    std::vector<std::function<void()>> m_posted;
    float m_time = 0, m_dt = 0;
    int m_frame = 0;
    std::vector<double> m_frameTimes;
    std::vector<bool> m_clipStack;
    unsigned long long m_lastCounter = 0;
    bool m_sdlInited = false;
    bool m_minimised = false, m_unfocused = false;
    std::optional<double> m_firstFullFrame;
};

}  // namespace engine
