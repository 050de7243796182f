/*
 * Keeps a picture as pixels in memory and copies it to an SDL texture when needed. Pixels come
 * from a file, from bytes or from Create, and each of these marks the buffer dirty. Draw loads the
 * file if there are no pixels yet, uploads a dirty buffer and then draws. Code that writes through
 * Pixels must call Apply afterwards and keep the vector at width times height, since Upload reads
 * that many.
 */
#include "engine/ui/RawImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/Renderer.h"

namespace engine {

RawImage::~RawImage() {
    // OnDestroy clears the pointer, so the texture is not destroyed twice.
    if (m_tex) SDL_DestroyTexture(m_tex);
}

uint32_t RawImage::Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Copying bytes keeps red first in memory on any machine, as SDL_PIXELFORMAT_RGBA32 expects.
    // Pack(1, 2, 3, 4) reads as 0x04030201 on a little-endian one.
    uint8_t bytes[4] = {r, g, b, a};
    uint32_t px;
    std::memcpy(&px, bytes, 4);
    return px;
}

void RawImage::Unpack(uint32_t px, uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a) {
    uint8_t bytes[4];
    std::memcpy(bytes, &px, 4);
    r = bytes[0];
    g = bytes[1];
    b = bytes[2];
    a = bytes[3];
}

bool RawImage::LoadPixels() {
    if (HasPixels() || m_tried) return HasPixels();
    // Set before anything can fail, so Draw does not reread and log a bad file each frame. An
    // empty name uses up the try too, so m_texture must be set before the first call.
    m_tried = true;
    if (m_texture.empty()) return false;
    Engine* e = Engine::Current();
    std::string path = e ? e->GetAssets().PathOfSpriteOrFile(m_texture) : m_texture;
    std::string where = GetObject() ? GetObject()->Path() : std::string("RawImage");
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        Log("RawImage on " + where + ": cannot read " + m_texture + ": " + IMG_GetError());
        return false;
    }
    std::string error;
    if (!TakeSurface(s, error)) {
        Log("RawImage on " + where + ": " + m_texture + ": " + error);
        return false;
    }
    return true;
}

bool RawImage::LoadPixelsFromMemory(const uint8_t* data, size_t size, std::string& error) {
    // Keeps a later LoadPixels from reading the file, even if these bytes are refused. On failure
    // the previous pixels stay.
    m_tried = true;
    // A PNG says its size up front: a small file must not unpack into a huge buffer.
    static const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The signature takes 8 bytes and the chunk length and type 8 more, so width is at 16 and
    // height at 20, both big-endian. Bytes 00 00 10 00 mean 4096 and pass; 00 00 10 01 is refused.
    if (size >= 24 && std::memcmp(data, png, 8) == 0) {
        auto be32 = [&](size_t at) {
            return uint32_t(data[at]) << 24 | uint32_t(data[at + 1]) << 16 | uint32_t(data[at + 2]) << 8 | data[at + 3];
        };
        if (be32(16) > uint32_t(MAX_DECODED_SIDE) || be32(20) > uint32_t(MAX_DECODED_SIDE)) {
            error = "picture of " + std::to_string(be32(16)) + " x " + std::to_string(be32(20)) + " pixels refused";
            return false;
        }
    }
    // SDL takes the length as an int, hence the upper bound. The final 1 makes SDL_image close the
    // stream.
    SDL_Surface* s =
        size > 0 && size <= size_t(INT32_MAX) ? IMG_Load_RW(SDL_RWFromConstMem(data, int(size)), 1) : nullptr;
    if (!s) {
        error = std::string("not a picture: ") + IMG_GetError();
        return false;
    }
    return TakeSurface(s, error);
}

// Takes the surface (and frees it) as the new pixels.
bool RawImage::TakeSurface(SDL_Surface* s, std::string& error) {
    // Checked again on the decoded surface, because files from disk and formats other than PNG
    // have had no size check yet.
    if (s->w <= 0 || s->h <= 0 || s->w > MAX_DECODED_SIDE || s->h > MAX_DECODED_SIDE) {
        error = "picture of " + std::to_string(s->w) + " x " + std::to_string(s->h) + " pixels refused";
        SDL_FreeSurface(s);
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) {
        error = std::string("cannot convert: ") + SDL_GetError();
        return false;
    }
    m_width = rgba->w;
    m_height = rgba->h;
    m_pixels.resize(size_t(m_width) * m_height);
    // Surface rows run top down; the buffer's bottom up.
    for (int y = 0; y < m_height; ++y)
        std::memcpy(&m_pixels[size_t(m_height - 1 - y) * m_width],
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, size_t(m_width) * 4);
    SDL_FreeSurface(rgba);
    m_dirty = true;
    return true;
}

void RawImage::Create(int w, int h, uint32_t fill) {
    // Negative sizes become 0, which leaves the image without pixels.
    m_width = w > 0 ? w : 0;
    m_height = h > 0 ? h : 0;
    m_pixels.assign(size_t(m_width) * m_height, fill);
    m_dirty = true;
}

void RawImage::Apply() {
    m_dirty = true;
    // If this fails, for instance with no renderer yet, m_dirty stays set and Draw tries again.
    Upload();
}

bool RawImage::Upload() {
    Renderer* r = Renderer::Current();
    if (!r || !HasPixels()) return false;
    // A texture cannot change its size, so a resized buffer needs a new one. The renderer is told
    // before the old one is destroyed.
    if (m_tex && (m_texW != m_width || m_texH != m_height)) {
        r->ForgetTexture(m_tex);
        SDL_DestroyTexture(m_tex);
        m_tex = nullptr;
    }
    if (!m_tex) {
        m_tex = SDL_CreateTexture(r->Sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, m_width, m_height);
        if (!m_tex) {
            Log(std::string("RawImage: cannot create a texture: ") + SDL_GetError());
            return false;
        }
        SDL_SetTextureScaleMode(m_tex, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(m_tex, SDL_BLENDMODE_BLEND);
        m_texW = m_width;
        m_texH = m_height;
    }
    void* dst = nullptr;
    int pitch = 0;
    // The locked memory is write-only and may not hold the old picture, so every row is written,
    // flipped back to top down.
    if (SDL_LockTexture(m_tex, nullptr, &dst, &pitch) != 0) return false;
    const size_t row = size_t(m_width) * 4;
    for (int y = 0; y < m_height; ++y)
        std::memcpy(static_cast<uint8_t*>(dst) + size_t(y) * pitch, &m_pixels[size_t(m_height - 1 - y) * m_width], row);
    SDL_UnlockTexture(m_tex);
    // Cleared only after a full copy, so an early return above leaves the upload pending.
    m_dirty = false;
    return true;
}

void RawImage::Draw(Renderer& r) {
    if (!HasPixels()) LoadPixels();
    if (!HasPixels()) return;
    if ((m_dirty || !m_tex) && !Upload()) return;
    Object* o = GetObject();
    r.DrawTexture(m_tex, nullptr, o->WorldTransform(), o->LocalRect(), DrawColor());
}

void RawImage::OnDestroy() {
    // The destructor may run later and must find no texture left.
    if (m_tex) {
        if (Renderer* r = Renderer::Current()) r->ForgetTexture(m_tex);
        SDL_DestroyTexture(m_tex);
        m_tex = nullptr;
    }
}

void RawImage::Register() {
    Registry::Get()
        .Register<RawImage>("RawImage")
        .Field("texture", &RawImage::m_texture)
        .Field("color", &RawImage::m_color)
        .Field("raycastTarget", &RawImage::m_raycastTarget);
}

}  // namespace engine
