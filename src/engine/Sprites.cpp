#include "engine/Sprites.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <regex>

#include "engine/Assets.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace engine {

Sprite::~Sprite() {
    if (texture) SDL_DestroyTexture(texture);
}

SpriteCache::~SpriteCache() { Clear(); }

void SpriteCache::Clear() { m_entries.clear(); }

int SpriteCache::BucketWidth(float pixelW) {
    int w = int(std::ceil(pixelW));
    if (w <= 32) {
        int b = 4;
        while (b < w) b *= 2;
        return b;
    }
    return (w + 31) / 32 * 32;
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
        std::regex re(std::string("\\s") + name + "\\s*=\\s*[\"']([0-9.]+)");
        std::smatch m;
        if (std::regex_search(tag, m, re)) return std::stof(m[1].str());
        return std::nullopt;
    };
    auto w = attr("width"), h = attr("height");
    if (w && h && *w > 0 && *h > 0) return Vec2{*w, *h};
    std::regex vb("viewBox\\s*=\\s*[\"']\\s*[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+)");
    std::smatch m;
    if (std::regex_search(tag, m, vb)) return Vec2{std::stof(m[1].str()), std::stof(m[2].str())};
    return std::nullopt;
}
}  // namespace

std::optional<Vec2> SpriteCache::NaturalSize(const std::string& address) const {
    auto it = m_natural.find(address);
    if (it == m_natural.end()) return std::nullopt;
    return it->second;
}

std::shared_ptr<Sprite> SpriteCache::Get(const std::string& address, float pixelW, float pixelH) {
    if (address.empty() || m_failed.count(address)) return nullptr;
    std::string path = m_assets.PathOfSpriteOrFile(address);
    bool svg = IsSvg(path);
    int bucket = svg ? BucketWidth(pixelW) : 0;
    std::string key = Key(address, bucket);
    if (auto it = m_entries.find(key); it != m_entries.end()) {
        it->second.lastUse = m_frame;
        m_lastKey[address] = key;
        return it->second.sprite;
    }
    if (!m_loading.count(key)) Start(address, key, bucket, svg);
    // Meanwhile, whatever raster of this picture was drawn last.
    if (auto lk = m_lastKey.find(address); lk != m_lastKey.end())
        if (auto it = m_entries.find(lk->second); it != m_entries.end()) {
            it->second.lastUse = m_frame;
            return it->second.sprite;
        }
    return nullptr;
}

void SpriteCache::Start(const std::string& address, const std::string& key, int bucket, bool svg) {
    std::string path = m_assets.PathOfSpriteOrFile(address);
    if (path.empty()) {
        m_failed.insert(address);
        Log("sprite: no picture at '" + address + "'");
        return;
    }
    m_loading.insert(key);
    ++m_pending;
    struct Result {
        SDL_Surface* surface = nullptr;
        std::optional<Vec2> natural;
        std::string error;
    };
    auto res = std::make_shared<Result>();
    m_assets.RunOnWorker(
        [res, path, bucket, svg] {
            auto text = ReadFileText(path, 32u << 20);
            if (!text) {
                res->error = "cannot read";
                return;
            }
            SDL_RWops* rw = SDL_RWFromConstMem(text->data(), int(text->size()));
            if (svg) {
                res->natural = SvgSize(*text);
                int w = bucket, h = 0;
                if (res->natural && res->natural->x > 0) h = int(std::ceil(w * res->natural->y / res->natural->x));
                res->surface = IMG_LoadSizedSVG_RW(rw, w, h > 0 ? h : w);
            } else {
                res->surface = IMG_Load_RW(rw, 0);
                if (res->surface) res->natural = Vec2{float(res->surface->w), float(res->surface->h)};
            }
            SDL_RWclose(rw);
            if (!res->surface) res->error = IMG_GetError();
        },
        [this, res, key, address, path] {
            m_loading.erase(key);
            --m_pending;
            if (!res->surface) {
                if (!m_failed.count(address)) Log("sprite: cannot load '" + address + "' (" + path + "): " + res->error);
                m_failed.insert(address);
                return;
            }
            auto sp = std::make_shared<Sprite>();
            sp->width = res->surface->w;
            sp->height = res->surface->h;
            sp->naturalSize = res->natural.value_or(Vec2{float(sp->width), float(sp->height)});
            m_natural[address] = sp->naturalSize;
            if (m_renderer) sp->texture = SDL_CreateTextureFromSurface(m_renderer->Sdl(), res->surface);
            SDL_FreeSurface(res->surface);
            if (m_renderer && !sp->texture) {
                Log("sprite: cannot make a texture for '" + address + "': " + SDL_GetError());
                return;
            }
            m_entries[key] = Entry{sp, m_frame};
        });
}

void SpriteCache::Collect(int frame) {
    m_frame = frame;
    constexpr int kKeepFrames = 120;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.sprite.use_count() == 1 && frame - it->second.lastUse > kKeepFrames) {
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
