// A picture drawn from a pixel buffer in memory: code reads and writes the pixels and applies
// them to a streaming texture, nearest-pixel filtered, stretched over the object's rectangle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Graphic.h"

struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class RawImage : public Graphic {
public:
    static void Register();
    ~RawImage() override;
    void Draw(Renderer& r) override;
    void OnDestroy() override;

    // Pixels are 8-bit red, green, blue, alpha in that byte order (one uint32_t each), row by
    // row from the bottom row up: pixel (x, y) from the bottom-left is x + y * width.
    static uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    static void Unpack(uint32_t px, uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a);

    // Reads the picture file named by m_texture (a PNG, by address or path below the assets)
    // into the pixel buffer, once; true when pixels exist. A file that is not a readable raster
    // leaves the image without pixels (and logs why).
    bool LoadPixels();
    // Replaces the pixels with a picture file's bytes (a PNG from the network); false, with the
    // reason, for bytes that are not a picture or one above MAX_DECODED_SIDE on a side.
    static constexpr int MAX_DECODED_SIDE = 4096;
    bool LoadPixelsFromMemory(const uint8_t* data, size_t size, std::string& error);
    // A w x h buffer filled with one pixel value.
    void Create(int w, int h, uint32_t fill = 0);
    bool HasPixels() const { return m_width > 0 && m_height > 0; }
    int PixelWidth() const { return m_width; }
    int PixelHeight() const { return m_height; }
    std::vector<uint32_t>& Pixels() { return m_pixels; }
    const std::vector<uint32_t>& Pixels() const { return m_pixels; }
    // The buffer changed: the texture takes it before it is drawn next (or now, with a renderer).
    void Apply();

    std::string m_texture;  // the initial picture; empty for a buffer made in code

private:
    bool Upload();
    bool TakeSurface(SDL_Surface* s, std::string& error);
    std::vector<uint32_t> m_pixels;
    int m_width = 0, m_height = 0;
    bool m_tried = false, m_dirty = false;
    SDL_Texture* m_tex = nullptr;
    int m_texW = 0, m_texH = 0;
};

}  // namespace engine
