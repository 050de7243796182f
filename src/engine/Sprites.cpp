/*
 * Loads pictures on a worker and caches them as textures, by address and, for SVG, by pixel width
 * too. Get returns the raster of the wanted width, or the one last drawn while Start has a new one
 * decoded. The completion step makes the texture, since SDL's renderer is to be used from the main
 * thread. Collect sets the frame number that Get stamps on the rasters it returns, and drops idle
 * rasters beyond a memory budget. Get returns nullptr at once for an address in m_failed.
 */
#include "engine/Sprites.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <regex>

#include "engine/Assets.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace engine {

Sprite::~Sprite() {
    if (!texture) return;
    // Comes before the destruction because the renderer's cache of rotated pictures is keyed by
    // this pointer, which a later texture could be given again.
    if (Renderer* r = Renderer::Current()) r->ForgetTexture(texture);
    SDL_DestroyTexture(texture);
}

SpriteCache::~SpriteCache() { Clear(); }

// Sprites held elsewhere live on through their shared_ptr. A load that completes when its picture
// is gone is not cached.
void SpriteCache::Clear() { m_pictures.clear(); }

// The 0.01 absorbs rounding errors in the computed size: 100.005 gives 100, while 100.02 gives
// 101. Zero gives 1.
int SpriteCache::BucketWidth(float pixelW) {
    // The exact width: a raster drawn at its own size takes the software renderer's plain blit.
    return std::max(1, int(std::ceil(pixelW - 0.01f)));
}

// Rewrites bare gradient coordinates as percentages: x1="0.25" becomes x1="25%". Values that
// already end in % do not match, as the closing quote must follow the number. The text between
// matches is copied unchanged.
std::string FixGradientFractions(std::string svg) {
    static const std::regex tag("<(linearGradient|radialGradient)\\b[^>]*>");
    static const std::regex coord(
        "(\\s(?:x1|y1|x2|y2|cx|cy|fx|fy|r)\\s*=\\s*)([\"'])\\s*([-+]?(?:[0-9]*\\.)?[0-9]+)\\s*\\2");
    std::string out;
    out.reserve(svg.size() + 64);
    auto begin = std::sregex_iterator(svg.begin(), svg.end(), tag);
    size_t last = 0;
    for (auto it = begin; it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        std::string t = m.str();
        // With userSpaceOnUse a bare number is a length, not a fraction of the shape's box, so
        // turning it into a percentage would change the picture.
        if (t.find("userSpaceOnUse") == std::string::npos) {
            std::string fixed;
            auto cb = std::sregex_iterator(t.begin(), t.end(), coord);
            size_t at = 0;
            for (auto c = cb; c != std::sregex_iterator(); ++c) {
                const std::smatch& cm = *c;
                char buf[32];
                std::snprintf(buf, sizeof buf, "%g%%", std::stod(cm[3].str()) * 100);
                fixed += t.substr(at, size_t(cm.position(0)) - at) + cm[1].str() + cm[2].str() + buf + cm[2].str();
                at = size_t(cm.position(0) + cm.length(0));
            }
            t = fixed + t.substr(at);
        }
        out += svg.substr(last, size_t(m.position(0)) - last) + t;
        last = size_t(m.position(0) + m.length(0));
    }
    return out + svg.substr(last);
}

namespace {
bool IsSvg(const std::string& path) {
    return path.size() > 4 && strcasecmp(path.c_str() + path.size() - 4, ".svg") == 0;
}

// The SVG's own size: width/height attributes, else the viewBox.
std::optional<Vec2> SvgSize(const std::string& text) {
    auto open = text.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    auto close = text.find('>', open);
    std::string tag = text.substr(open, close == std::string::npos ? 512 : close - open);
    auto attr = [&](const char* name) -> std::optional<float> {
        // The leading whitespace keeps "stroke-width" from being taken for "width".
        std::regex re(std::string("\\s") + name + "\\s*=\\s*[\"']([0-9.]+)");
        std::smatch m;
        if (std::regex_search(tag, m, re)) return std::stof(m[1].str());
        return std::nullopt;
    };
    auto w = attr("width"), h = attr("height");
    if (w && h && *w > 0 && *h > 0) return Vec2{*w, *h};
    std::regex vb("viewBox\\s*=\\s*[\"']\\s*[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+)");
    std::smatch m;
    // The last two viewBox numbers are the size: "0 0 24 48" gives 24 x 48.
    if (std::regex_search(tag, m, vb)) return Vec2{std::stof(m[1].str()), std::stof(m[2].str())};
    return std::nullopt;
}
// Opaque pictures (room walls, backgrounds) can skip blending, which the software renderer pays
// for per pixel.
bool IsOpaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    SDL_Surface* conv =
        s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    // When the conversion fails the picture counts as not opaque; it is then blended, which costs
    // time but looks right.
    if (!conv) return false;
    bool opaque = true;
    SDL_LockSurface(conv);
    for (int y = 0; y < conv->h && opaque; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(conv->pixels) + y * conv->pitch);
        for (int x = 0; x < conv->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(conv);
    if (conv != s) SDL_FreeSurface(conv);
    return opaque;
}
}  // namespace

// Known once a load has delivered a picture, and kept when Collect drops its rasters.
std::optional<Vec2> SpriteCache::NaturalSize(const std::string& address) const {
    auto it = m_natural.find(address);
    if (it == m_natural.end()) return std::nullopt;
    return it->second;
}

SpriteCache::Picture* SpriteCache::Find(const std::string& address) {
    auto it = m_pictures.find(address);
    if (it != m_pictures.end()) return &it->second;
    std::string path = m_assets.PathOfSpriteOrFile(address);
    if (path.empty()) {
        // Get checks this set first, so a missing picture is looked up and logged once, not in
        // each frame.
        m_failed.insert(address);
        Log("sprite: no picture at '" + address + "'");
        return nullptr;
    }
    Picture& p = m_pictures[address];
    p.path = path;
    p.svg = IsSvg(path);
    return &p;
}

size_t SpriteCache::Count() const {
    size_t n = 0;
    for (auto& [k, p] : m_pictures) n += p.rasters.size();
    return n;
}

// An SVG has a raster per width; other pictures are decoded at their own size and have a single
// one, under key 0.
bool SpriteCache::IsExact(const std::string& address, float pixelW) const {
    auto it = m_pictures.find(address);
    if (it == m_pictures.end()) return false;
    return it->second.rasters.count(it->second.svg ? BucketWidth(pixelW) : 0) > 0;
}

std::shared_ptr<Sprite> SpriteCache::Get(const std::string& address, float pixelW, float pixelH) {
    if (address.empty() || m_failed.count(address)) return nullptr;
    Picture* pic = Find(address);
    if (!pic) return nullptr;
    int bucket = pic->svg ? BucketWidth(pixelW) : 0;
    if (auto it = pic->rasters.find(bucket); it != pic->rasters.end()) {
        it->second.lastUse = m_frame;
        // Lets later calls fall back on this raster while another width loads.
        pic->lastBucket = bucket;
        return it->second.sprite;
    }
    // One raster at a time per picture: a picture whose size animates catches up without a queue.
    if (pic->loading.empty()) Start(address, *pic, bucket);
    // Meanwhile, whatever raster of this picture was drawn last.
    if (auto it = pic->rasters.find(pic->lastBucket); it != pic->rasters.end()) {
        it->second.lastUse = m_frame;
        return it->second.sprite;
    }
    return nullptr;
}

void SpriteCache::Start(const std::string& address, Picture& pic, int bucket) {
    pic.loading.insert(bucket);
    ++m_pending;
    // Owns the decoded surface until the main thread takes it; work finished while the engine
    // shuts down is never delivered, and must not leak.
    struct Result {
        SDL_Surface* surface = nullptr;
        std::optional<Vec2> natural;
        std::string error;
        bool opaque = false;
        ~Result() {
            if (surface) SDL_FreeSurface(surface);
        }
    };
    auto res = std::make_shared<Result>();
    // Copied because the picture may be removed from the cache before the worker is done; the
    // completion step looks it up again by address.
    std::string path = pic.path;
    bool svg = pic.svg;
    m_assets.RunOnWorker(
        [res, path, bucket, svg] {
            auto text = ReadFileText(path, 32u << 20);
            if (!text) {
                res->error = "cannot read";
                return;
            }
            if (svg) *text = FixGradientFractions(std::move(*text));
            // SDL does not copy this memory, so the text must stay alive until the stream is
            // closed.
            SDL_RWops* rw = SDL_RWFromConstMem(text->data(), int(text->size()));
            if (svg) {
                res->natural = SvgSize(*text);
                int w = bucket, h = 0;
                // The height follows from the SVG's own proportions: 24 x 48 at width 100 becomes
                // 100 x 200. Without a known size the raster is square.
                if (res->natural && res->natural->x > 0) h = int(std::ceil(w * res->natural->y / res->natural->x));
                res->surface = IMG_LoadSizedSVG_RW(rw, w, h > 0 ? h : w);
            } else {
                // The 0 tells SDL_image to leave the stream open; it is closed below for both
                // kinds.
                res->surface = IMG_Load_RW(rw, 0);
                if (res->surface) res->natural = Vec2{float(res->surface->w), float(res->surface->h)};
            }
            SDL_RWclose(rw);
            if (!res->surface) {
                res->error = IMG_GetError();
                return;
            }
            res->opaque = IsOpaque(res->surface);
        },
        [this, res, bucket, address, path] {
            --m_pending;
            auto it = m_pictures.find(address);
            if (it != m_pictures.end()) it->second.loading.erase(bucket);
            if (!res->surface) {
                if (!m_failed.count(address))
                    Log("sprite: cannot load '" + address + "' (" + path + "): " + res->error);
                // A failure at one width rules out the address at every width.
                m_failed.insert(address);
                return;
            }
            auto sp = std::make_shared<Sprite>();
            sp->width = res->surface->w;
            sp->height = res->surface->h;
            sp->naturalSize = res->natural.value_or(Vec2{float(sp->width), float(sp->height)});
            m_natural[address] = sp->naturalSize;
            // Without a renderer the sprite has its sizes but no texture, and that is not treated
            // as an error.
            if (m_renderer) sp->texture = SDL_CreateTextureFromSurface(m_renderer->Sdl(), res->surface);
            if (sp->texture) SDL_SetTextureBlendMode(sp->texture, SDL_BLENDMODE_BLEND);
            sp->opaque = res->opaque;
            SDL_FreeSurface(res->surface);
            // Cleared so that ~Result does not free the surface a second time.
            res->surface = nullptr;
            if (m_renderer && !sp->texture) {
                Log("sprite: cannot make a texture for '" + address + "': " + SDL_GetError());
                return;
            }
            // Stamped with the current frame, so a raster that has just arrived does not count as
            // long unused.
            if (it != m_pictures.end()) it->second.rasters[bucket] = Entry{sp, m_frame};
        });
}

// Idle means that only the cache holds the sprite and more than 120 frames have passed: one last
// used in frame 100 qualifies from frame 221. Rasters in use do not count towards the budget.
void SpriteCache::Collect(int frame) {
    m_frame = frame;
    constexpr int kKeepFrames = 120;
    struct Idle {
        int lastUse;
        size_t bytes;
        Picture* pic;
        int bucket;
    };
    std::vector<Idle> idle;
    for (auto& [addr, pic] : m_pictures)
        for (auto& [bucket, e] : pic.rasters)
            if (e.sprite.use_count() == 1 && frame - e.lastUse > kKeepFrames)
                idle.push_back({e.lastUse, size_t(e.sprite->width) * size_t(e.sprite->height) * 4, &pic, bucket});
    // Newest first, so the budget is spent on the rasters used most recently.
    std::sort(idle.begin(), idle.end(), [](const Idle& a, const Idle& b) { return a.lastUse > b.lastUse; });
    size_t kept = 0;
    for (const Idle& i : idle) {
        kept += i.bytes;
        // The sum only grows, so once it passes the budget all older rasters go too: with room for
        // 10 MB and three idle rasters of 4 MB, the oldest is dropped. Get loads it again when it
        // is next wanted.
        if (kept > m_keepBytes) i.pic->rasters.erase(i.bucket);
    }
}

}  // namespace engine
