/*
 * Builds the engine's services, feeds them OS events and runs the frame. Run repeats Tick, which
 * runs Frame, or waits for a single event while the window is hidden or unfocused. Frame takes
 * input and finished work to the world's Start, Update and LateUpdate passes, then draws and
 * presents. Services hold references to one another, so the order in which they are made and torn
 * down matters. The constructor can stop early, so Ok() has to be checked before the accessors are
 * used.
 */
#include "engine/Engine.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>

#include "engine/Camera.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Renderer.h"
#include "engine/Sprites.h"
#include "engine/audio/AudioSystem.h"
#include "engine/web/WebRequest.h"

namespace engine {

namespace {
Engine* g_engine = nullptr;
// Outside the Engine object, so the constructor clears it for each new engine.
bool g_windowClosed = false;
// Taken while the program's static objects are made, before main(): the start of the process as
// far as the first-frame figure is concerned.
const auto g_processStart = std::chrono::steady_clock::now();
}  // namespace

Engine::Engine(const EngineOptions& options) : m_options(options) {
    // Set first, so that Engine::Current() already answers while the services below are being
    // built.
    g_engine = this;
    g_windowClosed = false;
    platform::SetHeadless(options.headless);
    Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER | (options.headless ? 0 : SDL_INIT_VIDEO);
    if (SDL_InitSubSystem(flags) != 0) {
        Log(std::string("SDL cannot start: ") + SDL_GetError());
        // m_ok stays false and no service exists yet; m_sdlInited stays false too, so the
        // destructor leaves SDL alone.
        return;
    }
    m_sdlInited = true;
    IMG_Init(IMG_INIT_PNG);
    // Touches are pointers of their own; no mouse copies of them, and no touches made of mice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Smooth scaling and rotation of pictures.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

    // The world and the assets come first because the scene manager, event system, audio and
    // sprites are handed references or pointers to them.
    m_world = std::make_unique<World>();
    m_assets = std::make_unique<Assets>(options.assetDir, options.generatedDir);
    m_assets->LoadCatalog();
    // Headless runs are silent and frame-timed; a window gets the sound device when it opens.
    m_audio = std::make_unique<AudioSystem>(options.headless ? "null" : "", m_assets.get());
    m_scenes = std::make_unique<SceneManager>(*m_world, *m_assets);
    m_web = std::make_unique<Web>();
    m_events = std::make_unique<EventSystem>(*m_world);
    // Lets the event system drop its hold on an object that is going, so it keeps no dangling
    // pointer.
    m_world->m_onObjectGone = [this](const Object* o) { m_events->Forget(o); };
    if (options.render) {
        WindowSettings window{options.width, options.height, options.positioned,
                              options.x,     options.y,      options.fullscreen};
        m_renderer = options.headless ? Renderer::CreateOffscreen(options.width, options.height)
                                      : Renderer::CreateWindowed(options.title, window, options.fitWindow);
        // The sprite cache is not made in this case, and Ok() stays false.
        if (!m_renderer) return;
        m_renderer->SetDesignSize(options.designWidth, options.designHeight);
        m_input.SetScreenSize(m_renderer->Width(), m_renderer->Height());
    }
    m_sprites = std::make_unique<SpriteCache>(*m_assets, m_renderer.get());
    m_lastCounter = SDL_GetPerformanceCounter();
    m_ok = true;
}

Engine::~Engine() {
    // Objects first (their OnDestroy may still use the engine), then the services.
    m_world.reset();
    m_web.reset();
    // The sprite cache was given the renderer and the assets, and the audio system the assets, so
    // both go before what they point to.
    m_sprites.reset();
    m_audio.reset();
    m_renderer.reset();
    m_scenes.reset();
    m_assets.reset();
    if (m_sdlInited) {
        IMG_Quit();
        // The same flags as in the constructor, since SDL counts the starts of each subsystem.
        SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER | (m_options.headless ? 0 : SDL_INIT_VIDEO));
    }
    // A newer engine may have taken the pointer over; then it stays.
    if (g_engine == this) g_engine = nullptr;
}

Engine* Engine::Current() { return g_engine; }

bool Engine::QuitRequested() const { return g_windowClosed || platform::QuitRequested(); }

void Engine::PollEvents() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) HandleEvent(ev);
}

void Engine::HandleEvent(const SDL_Event& ev) {
    int w = m_input.ScreenWidth(), h = m_input.ScreenHeight();
    auto mouseTo = [&](int x, int y) {
        // Window points to output pixels (high-density screens), flipped to a bottom-left origin.
        int ww = w, wh = h;
        if (m_renderer && m_renderer->Window()) SDL_GetWindowSize(m_renderer->Window(), &ww, &wh);
        // With a 540 x 960 window on 1080 x 1920 pixels both factors are 2: a click at (270, 240)
        // becomes (540, 1920 - 480 = 1440).
        float sx = ww > 0 ? float(w) / ww : 1, sy = wh > 0 ? float(h) / wh : 1;
        return Vec2{x * sx, h - y * sy};
    };
    switch (ev.type) {
    case SDL_QUIT: g_windowClosed = true; break;
    case SDL_MOUSEMOTION:
        if (ev.motion.which != SDL_TOUCH_MOUSEID) m_input.MouseMove(mouseTo(ev.motion.x, ev.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (ev.button.which == SDL_TOUCH_MOUSEID) break;
        // 0 is left, 1 is right, and every other button counts as 2.
        int b = ev.button.button == SDL_BUTTON_LEFT ? 0 : ev.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        // The position is set before the button, so the press or release happens where the event
        // says.
        m_input.MouseMove(mouseTo(ev.button.x, ev.button.y));
        m_input.MouseButton(b, ev.type == SDL_MOUSEBUTTONDOWN);
        break;
    }
    case SDL_MOUSEWHEEL: m_input.MouseWheel(ev.wheel.preciseY); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives finger positions as fractions from the top left; y = 0.25 on a 960 pixel
        // screen becomes 720 from the bottom.
        Vec2 p{ev.tfinger.x * w, (1 - ev.tfinger.y) * h};
        // Keeps the low 31 bits of SDL's 64-bit id, so the result is never negative.
        int id = int(ev.tfinger.fingerId & 0x7fffffff);
        if (ev.type == SDL_FINGERDOWN) m_input.TouchDown(id, p);
        else if (ev.type == SDL_FINGERMOTION) m_input.TouchMove(id, p);
        else m_input.TouchUp(id, p);
        break;
    }
    case SDL_KEYDOWN: {
        // A held key counts as one press.
        if (ev.key.repeat) break;
        SDL_Keycode key = ev.key.keysym.sym;
        bool alt = (ev.key.keysym.mod & KMOD_ALT) != 0;
        // The window's own keys; the game never sees them (Alt+Enter is not Enter).
        if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
            ToggleFullscreen();
            break;
        }
        m_input.Key(key, true);
        break;
    }
    case SDL_WINDOWEVENT:
        switch (ev.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (m_renderer) {
                // The renderer has to read its new size first, as the input state copies it below.
                m_renderer->RefreshSize();
                m_renderer->NoteWindowGeometry();
                m_input.SetScreenSize(m_renderer->Width(), m_renderer->Height());
            }
            break;
        case SDL_WINDOWEVENT_MOVED:
            if (m_renderer) m_renderer->NoteWindowGeometry();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        // Each window event changes one of the two causes and passes the other on as it stands.
        case SDL_WINDOWEVENT_HIDDEN: SetSuspended(true, m_unfocused); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: SetSuspended(false, m_unfocused); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetSuspended(m_minimised, true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetSuspended(m_minimised, false); break;
        case SDL_WINDOWEVENT_EXPOSED:
            // Shown again while suspended: the last frame once more, without running the game.
            if (Suspended() && m_renderer && !m_renderer->IsOffscreen()) {
                Draw();
                m_renderer->Present();
            }
            break;
        default: break;
        }
        break;
    default: break;
    }
}

void Engine::SetSuspended(bool minimised, bool unfocused) {
    bool was = Suspended();
    m_minimised = minimised;
    m_unfocused = unfocused;
    // Sound and clock change only when the combined state does. A window both minimised and
    // unfocused stays suspended after it is restored, until the focus returns too.
    if (Suspended() == was) return;
    m_audio->SetSuspended(Suspended());
    // The time spent away is no frame time.
    if (!Suspended()) m_lastCounter = SDL_GetPerformanceCounter();
    Log(Suspended() ? "suspended: the window is hidden or lost the focus" : "resumed");
}

void Engine::ToggleFullscreen() {
    if (m_renderer && m_renderer->Window()) m_renderer->SetFullscreen(!m_renderer->IsFullscreen());
}

std::optional<WindowSettings> Engine::WindowState() const {
    if (!m_renderer || !m_renderer->Window()) return std::nullopt;
    return m_renderer->Settings();
}

void Engine::NoteFirstFullFrame() {
    // Recorded once; a frame with no root scene, a scene still loading or a picture still pending
    // does not count.
    if (m_firstFullFrame || !m_world->RootScene() || m_scenes->Loading() > 0 || m_sprites->Pending() > 0) return;
    m_firstFullFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - g_processStart).count();
}

void Engine::Tick(int timeoutMs) {
    if (!Suspended()) return Frame();
    SDL_Event ev;
    // Handles one event per call. If it ends the suspension, the next Tick runs a frame.
    bool got = timeoutMs < 0 ? SDL_WaitEvent(&ev) : SDL_WaitEventTimeout(&ev, timeoutMs);
    if (got) HandleEvent(ev);
}

void Engine::Frame() {
    auto cpuStart = std::chrono::steady_clock::now();
    if (m_options.headless) {
        // A fixed step makes game time depend on the number of frames, not on the machine's speed.
        m_dt = m_options.fixedDt;
    } else {
        Uint64 now = SDL_GetPerformanceCounter();
        // A stall of two seconds advances the game by 0.1 s only, so nothing leaps ahead.
        m_dt = std::min(0.1f, float(double(now - m_lastCounter) / double(SDL_GetPerformanceFrequency())));
        m_lastCounter = now;
    }
    m_time += m_dt;

    // (1) OS events, then whatever feeds input in their place.
    m_input.BeginFrame();
    PollEvents();
    for (auto& h : m_inputHooks) h(*this);
    // (2) asynchronous work finished since the last frame.
    auto posted = std::move(m_posted);
    // A moved-from vector has no promised content, so it is emptied. Work posted by the callbacks
    // below lands in this list and waits for the next frame.
    m_posted.clear();
    for (auto& p : posted) p();
    m_assets->DeliverCompleted();
    m_web->Step();
    for (auto& h : m_asyncHooks) h(*this);
    // (3) pointer events, against the view of the last drawn frame.
    if (m_renderer) m_events->Process(m_input, *m_renderer);
    // (4) (5) (6)
    m_world->RunStart();
    m_world->RunUpdate(m_dt);
    m_world->RunLateUpdate(m_dt);
    for (auto& h : m_lateHooks) h(m_dt);
    // After every update and late hook, so objects destroyed during them last until no such
    // callback is running, and before Draw walks the tree.
    m_world->FlushDestroyed();
    // (7)
    Draw();
    // After Draw, so the recorded time includes drawing that frame.
    NoteFirstFullFrame();
    m_sprites->Collect(m_frame);
    if (m_renderer) m_renderer->EndFrame();
    ++m_frame;
    // Taken before Present and the delay, so waiting for the display is not counted.
    m_frameTimes.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - cpuStart).count());
    // (8)
    if (m_renderer && !m_renderer->IsOffscreen()) {
        m_renderer->Present();
        int interval = platform::PresentationInterval();
        // Whole milliseconds at 60 frames a second: an interval of 1 waits 16 ms, 2 waits 33 ms.
        if (interval > 0) SDL_Delay(Uint32(interval * 1000 / 60));
    }
}

std::string Engine::FrameTimeReport(size_t from) const {
    // A start beyond the last frame is cut to the end, which gives an empty list and "no frames".
    std::vector<double> t(m_frameTimes.begin() + long(std::min(from, m_frameTimes.size())), m_frameTimes.end());
    if (t.empty()) return "no frames";
    std::sort(t.begin(), t.end());
    char buf[160];
    // The list is sorted, so the middle element is the median; of four frames it is the third
    // shortest.
    std::snprintf(buf, sizeof buf, "frames: %zu, median frame CPU time %.3f ms, worst %.3f ms, total %.1f ms", t.size(),
                  t[t.size() / 2] * 1000, t.back() * 1000, std::accumulate(t.begin(), t.end(), 0.0) * 1000);
    return buf;
}

bool Engine::LoadsPending() { return m_sprites->Pending() > 0 || m_assets->PendingCount() > 0; }

bool Engine::WriteScreenshot(const std::string& path) {
    if (!m_renderer) return false;
    // Draws anew, without running the game or presenting, so the picture shows the world as it is
    // now.
    Draw();
    return m_renderer->SavePNG(path);
}

void Engine::Draw() {
    if (!m_renderer) return;
    Renderer& r = *m_renderer;
    Camera* cam = Camera::Main();
    const float w = float(r.Width()), h = float(r.Height());
    // Without a camera the view is the design height, half of 960 = 480, fitted to the screen.
    r.SetView(cam ? cam->EffectiveSize(w, h)
                  : FitCamera(DESIGN_HEIGHT / 2, DESIGN_WIDTH, DESIGN_HEIGHT, w, h).orthographicSize);
    // Software drawing pays for every pixel: what lies under the topmost opaque picture that
    // covers the whole screen (a full-screen window, a room picture) is not drawn at all.
    int index = 0, firstDrawn = 0, clipDepth = 0;
    // The first pass draws nothing. It numbers the drawing components in order and remembers the
    // last one that covers the screen: if number 2 of 0 to 3 does, only 2 and 3 are drawn.
    m_world->VisitDrawOrder(
        [&](Object& o) {
            bool clip = false;
            for (auto& c : o.Components()) {
                if (!c->IsActiveAndEnabled()) continue;
                if (c->Draws()) {
                    // Under a mask a picture may be cut off, so it cannot count as covering. The
                    // cast is unchecked: a component whose Draws() is true has to be a Graphic.
                    if (clipDepth == 0 && static_cast<Graphic*>(c.get())->CoversScreen(r)) firstDrawn = index;
                    ++index;
                }
                clip |= c->ClipsChildren();
            }
            clipDepth += clip;
            // Pushed for every object, clipping or not, so that the closing callback always pops
            // its own entry.
            m_clipStack.push_back(clip);
            return true;
        },
        [&](Object&) {
            clipDepth -= m_clipStack.back();
            m_clipStack.pop_back();
        });
    // Zero means that nothing is skipped, also when the very first picture covers the screen.
    if (firstDrawn == 0) r.Clear(cam ? cam->m_background : Color::Black());
    else r.BeginCoveredFrame();
    r.BeginLetterbox();
    // Both passes have to number the components alike, so the count starts again and the same
    // conditions apply.
    index = 0;
    m_world->VisitDrawOrder(
        [&](Object& o) {
            bool clip = false;
            for (auto& c : o.Components()) {
                if (!c->IsActiveAndEnabled()) continue;
                // The index also advances for skipped components, but not for those that draw
                // nothing.
                if (c->Draws() && index++ >= firstDrawn) static_cast<Graphic*>(c.get())->Draw(r);
                if (c->ClipsChildren()) clip = true;
            }
            // Pushed after the object's own components are drawn, so the clip applies to its
            // descendants and not to itself. Skipped objects push theirs too, as their children
            // may still be drawn.
            if (clip) r.PushClip(o.WorldTransform(), o.LocalRect());
            m_clipStack.push_back(clip);
            return true;
        },
        [&](Object&) {
            if (m_clipStack.back()) r.PopClip();
            m_clipStack.pop_back();
        });
    r.EndLetterbox();
}

// While suspended, Tick waits without a limit; closing the window is itself an event, so it wakes
// the loop and ends it.
void Engine::Run() {
    while (!QuitRequested()) Tick();
}

}  // namespace engine
