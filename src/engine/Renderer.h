// Drawing on SDL's renderer: into a window, or into an offscreen surface with SDL's software
// renderer (headless). World coordinates: origin at the screen centre, y up; the main camera's
// size sets the scale.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/WindowSettings.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class Renderer {
public:
    // A resizable window of the settings' size, at their place (centred when they have none, or
    // when the place lies off every display), full screen if they say so; nullptr (and a log
    // line) when no window can be made. With fit, a window too big for its display is shrunk to
    // fit, keeping its shape.
    static std::unique_ptr<Renderer> CreateWindowed(const std::string& title, const WindowSettings& settings,
                                                    bool fit = true);
    static std::unique_ptr<Renderer> CreateOffscreen(int w, int h);
    ~Renderer();

    SDL_Renderer* Sdl() const { return m_renderer; }
    SDL_Window* Window() const { return m_window; }
    bool IsOffscreen() const { return m_surface != nullptr; }

    // Output size in pixels (follows the window).
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void RefreshSize();

    // Full screen on the window's display, or back to the window it was.
    void SetFullscreen(bool on);
    bool IsFullscreen() const;
    // What to remember of the window: its size and place when last shown as a plain window (not
    // full screen, not maximised), and whether it is full screen now.
    WindowSettings Settings() const { return m_settings; }
    // The window moved or changed size: remember the new plain-window geometry.
    void NoteWindowGeometry();

    // Letterboxing: only the design area (w x h world units around the view's centre) is drawn;
    // the rest of the screen is black bars, and the pointer reaches nothing there.
    void SetDesignSize(float w, float h) {
        m_designW = w;
        m_designH = h;
    }
    // The design area in pixels (top-left origin, y down) for the view set now.
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const PixelRect&) const = default;
    };
    PixelRect VisibleArea() const;
    bool InVisibleArea(Vec2 bottomLeftPixels) const;
    // Paints the bars black and clips what follows to the design area (frame step 7).
    void BeginLetterbox();
    void EndLetterbox();
    // The camera for this frame: half the visible height in world units.
    void SetView(float orthographicSize);
    float OrthographicSize() const { return m_ortho; }
    float PixelsPerUnit() const { return m_ppu; }
    // World to SDL pixel coordinates (top-left origin, y down), and back from bottom-left pixels.
    Vec2 WorldToPixel(Vec2 world) const;
    Vec2 PixelToWorld(Vec2 bottomLeftPixels) const;
    Vec2 WorldToBottomLeftPixel(Vec2 world) const;

    // Drawing into an offscreen texture (RenderTarget.h): until EndTarget the output is the
    // target, w x h pixels, showing orthographicSize world units above and below 'centre'.
    bool BeginTarget(SDL_Texture* target, int w, int h, float orthographicSize, Vec2 centre);
    void EndTarget();

    void Clear(Color c);
    // A new frame whose every pixel will be drawn over: the state is reset, the pixels are not.
    void BeginCoveredFrame();
    // A texture (or its part src, in texels; w = 0 for all) stretched over a local rectangle.
    // An opaque texture drawn at full alpha is copied without blending.
    void DrawTexture(SDL_Texture* tex, const Rect* src, const Affine& xf, const Rect& local, Color tint,
                     bool opaque = false);
    void FillRect(const Affine& xf, const Rect& local, Color c);
    // Clip drawing to a local rectangle's axis-aligned bounds (intersected with the current clip).
    void PushClip(const Affine& xf, const Rect& local);
    void PopClip();
    // The pixel size at which a local rectangle appears.
    Vec2 PixelSize(const Affine& xf, const Rect& local) const;

    // End of frame: drops cached rotated pictures that were not drawn lately.
    void EndFrame();
    // A texture is going away: forget what was made from it.
    void ForgetTexture(SDL_Texture* tex);
    static Renderer* Current();

    void Present();
    bool SavePNG(const std::string& path);
    // ARGB pixels of the current frame, row 0 at the top.
    bool ReadPixels(std::vector<uint32_t>& out);
    int DrawCalls() const { return m_drawCalls; }

private:
    Renderer() = default;
    void ApplyClip();
    void DrawQuad(SDL_Texture* tex, const SDL_Rect* src, const Affine& xf, const Rect& local, Color tint,
                  Vec2 offset = {});
    SDL_Texture* Rotated(SDL_Texture* tex, const SDL_Rect* src, const Affine& xf, const Rect& local, Vec2 size,
                         bool mirrored);
    struct RotKey {
        SDL_Texture* tex;
        int sx, sy, sw, sh, angle, w, h;
        bool mirrored;
        bool operator==(const RotKey&) const = default;
    };
    struct RotEntry {
        RotKey key;
        SDL_Texture* texture;
        int lastUse;
    };
    std::vector<RotEntry> m_rotated;
    int m_frame = 0;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Surface* m_surface = nullptr;
    int m_width = 0, m_height = 0;
    float m_ortho = 480, m_ppu = 1;
    Vec2 m_centre;  // the world point at the output's centre
    struct Clip {
        float x0, y0, x1, y1;
    };
    std::vector<Clip> m_clips;
    struct Saved {
        SDL_Texture* target;
        int width, height;
        float ortho, ppu;
        Vec2 centre;
        std::vector<Clip> clips;
    };
    std::vector<Saved> m_targets;
    int m_drawCalls = 0;
    WindowSettings m_settings;
    float m_designW = 0, m_designH = 0;  // 0: no letterbox
    bool m_letterboxClip = false;
};

}  // namespace engine
