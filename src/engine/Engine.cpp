#include "engine/Engine.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>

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
bool g_windowClosed = false;
}  // namespace

Engine::Engine(const EngineOptions& options) : m_options(options) {
    g_engine = this;
    g_windowClosed = false;
    platform::SetHeadless(options.headless);
    Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER | (options.headless ? 0 : SDL_INIT_VIDEO);
    if (SDL_InitSubSystem(flags) != 0) {
        Log(std::string("SDL cannot start: ") + SDL_GetError());
        return;
    }
    m_sdlInited = true;
    IMG_Init(IMG_INIT_PNG);
    // Touches are pointers of their own; no mouse copies of them, and no touches made of mice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Smooth scaling and rotation of pictures.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

    m_world = std::make_unique<World>();
    m_assets = std::make_unique<Assets>(options.assetDir);
    m_assets->LoadCatalog();
    // Headless runs are silent and frame-timed; a window gets the sound device when it opens.
    m_audio = std::make_unique<AudioSystem>(options.headless ? "null" : "", m_assets.get());
    m_scenes = std::make_unique<SceneManager>(*m_world, *m_assets);
    m_web = std::make_unique<Web>();
    m_events = std::make_unique<EventSystem>(*m_world);
    m_world->m_onObjectGone = [this](const Object* o) { m_events->Forget(o); };
    if (options.render) {
        m_renderer = options.headless ? Renderer::CreateOffscreen(options.width, options.height)
                                      : Renderer::CreateWindowed(options.title, options.width, options.height);
        if (!m_renderer) return;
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
    m_sprites.reset();
    m_audio.reset();
    m_renderer.reset();
    m_scenes.reset();
    m_assets.reset();
    if (m_sdlInited) {
        IMG_Quit();
        SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER | (m_options.headless ? 0 : SDL_INIT_VIDEO));
    }
    if (g_engine == this) g_engine = nullptr;
}

Engine* Engine::Current() { return g_engine; }

bool Engine::QuitRequested() const { return g_windowClosed || platform::QuitRequested(); }

void Engine::PollEvents() {
    SDL_Event ev;
    int w = m_input.ScreenWidth(), h = m_input.ScreenHeight();
    auto mouseTo = [&](int x, int y) {
        // Window points to output pixels (high-density screens), flipped to a bottom-left origin.
        int ww = w, wh = h;
        if (m_renderer && m_renderer->Window()) SDL_GetWindowSize(m_renderer->Window(), &ww, &wh);
        float sx = ww > 0 ? float(w) / ww : 1, sy = wh > 0 ? float(h) / wh : 1;
        return Vec2{x * sx, h - y * sy};
    };
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
        case SDL_QUIT: g_windowClosed = true; break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which != SDL_TOUCH_MOUSEID) m_input.MouseMove(mouseTo(ev.motion.x, ev.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.which == SDL_TOUCH_MOUSEID) break;
            int b = ev.button.button == SDL_BUTTON_LEFT ? 0 : ev.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            m_input.MouseMove(mouseTo(ev.button.x, ev.button.y));
            m_input.MouseButton(b, ev.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL: m_input.MouseWheel(ev.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Vec2 p{ev.tfinger.x * w, (1 - ev.tfinger.y) * h};
            int id = int(ev.tfinger.fingerId & 0x7fffffff);
            if (ev.type == SDL_FINGERDOWN) m_input.TouchDown(id, p);
            else if (ev.type == SDL_FINGERMOTION) m_input.TouchMove(id, p);
            else m_input.TouchUp(id, p);
            break;
        }
        case SDL_KEYDOWN:
            if (!ev.key.repeat) m_input.Key(ev.key.keysym.sym, true);
            break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && m_renderer) {
                m_renderer->RefreshSize();
                m_input.SetScreenSize(m_renderer->Width(), m_renderer->Height());
                w = m_renderer->Width();
                h = m_renderer->Height();
            }
            break;
        default: break;
        }
    }
}

void Engine::Frame() {
    auto cpuStart = std::chrono::steady_clock::now();
    if (m_options.headless) {
        m_dt = m_options.fixedDt;
    } else {
        Uint64 now = SDL_GetPerformanceCounter();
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
    m_world->FlushDestroyed();
    // (7)
    Draw();
    m_sprites->Collect(m_frame);
    if (m_renderer) m_renderer->EndFrame();
    ++m_frame;
    m_frameTimes.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - cpuStart).count());
    // (8)
    if (m_renderer && !m_renderer->IsOffscreen()) {
        m_renderer->Present();
        int interval = platform::PresentationInterval();
        if (interval > 0) SDL_Delay(Uint32(interval * 1000 / 60));
    }
}

void Engine::Draw() {
    if (!m_renderer) return;
    Renderer& r = *m_renderer;
    Camera* cam = Camera::Main();
    r.SetView(cam ? cam->EffectiveSize(float(r.Width()), float(r.Height()))
                  : FitCamera(480, 540, 960, float(r.Width()), float(r.Height())).orthographicSize);
    // Software drawing pays for every pixel: what lies under the topmost opaque picture that
    // covers the whole screen (a full-screen window, a room picture) is not drawn at all.
    int index = 0, firstDrawn = 0, clipDepth = 0;
    m_world->VisitDrawOrder(
        [&](Object& o) {
            bool clip = false;
            for (auto& c : o.Components()) {
                if (!c->IsActiveAndEnabled()) continue;
                if (c->Draws()) {
                    if (clipDepth == 0 && static_cast<Graphic*>(c.get())->CoversScreen(r)) firstDrawn = index;
                    ++index;
                }
                clip |= c->ClipsChildren();
            }
            clipDepth += clip;
            m_clipStack.push_back(clip);
            return true;
        },
        [&](Object&) {
            clipDepth -= m_clipStack.back();
            m_clipStack.pop_back();
        });
    if (firstDrawn == 0) r.Clear(cam ? cam->m_background : Color::Black());
    else r.BeginCoveredFrame();
    index = 0;
    m_world->VisitDrawOrder(
        [&](Object& o) {
            bool clip = false;
            for (auto& c : o.Components()) {
                if (!c->IsActiveAndEnabled()) continue;
                if (c->Draws() && index++ >= firstDrawn) static_cast<Graphic*>(c.get())->Draw(r);
                if (c->ClipsChildren()) clip = true;
            }
            if (clip) r.PushClip(o.WorldTransform(), o.LocalRect());
            m_clipStack.push_back(clip);
            return true;
        },
        [&](Object&) {
            if (m_clipStack.back()) r.PopClip();
            m_clipStack.pop_back();
        });
}

void Engine::Run() {
    while (!QuitRequested()) Frame();
}

}  // namespace engine
