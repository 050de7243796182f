// Sprites by address: PNG pictures decoded once, SVG pictures rasterised on the worker at the
// pixel size they are drawn at. Textures are made on the main thread; unused sprites are freed.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/Math.h"

struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Assets;
class Renderer;

struct Sprite {
    ~Sprite();
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // texels
    Vec2 naturalSize;           // the picture's own size in design units
    bool opaque = false;        // every texel is fully opaque: drawn without blending when untinted
};

class SpriteCache {
public:
    SpriteCache(Assets& assets, Renderer* renderer) : m_assets(assets), m_renderer(renderer) {}
    ~SpriteCache();

    // The best sprite ready now for drawing the address at about pixelW x pixelH; starts a load
    // or raster when none fits. Nothing while the first load is on its way, or for a picture that
    // cannot be read (logged once).
    std::shared_ptr<Sprite> Get(const std::string& address, float pixelW, float pixelH);
    // Whether the raster drawn for that width is the one made for it (not a stand-in).
    bool IsExact(const std::string& address, float pixelW) const;
    // The picture's own size, once known.
    std::optional<Vec2> NaturalSize(const std::string& address) const;
    bool Failed(const std::string& address) const { return m_failed.count(address) > 0; }

    // End of frame: drops sprites that nobody holds and that were not asked for lately, but for the
    // most recently used of them up to the kept bytes.
    void Collect(int frame);
    // Bytes of pictures nobody shows that stay ready for their return (0: none; the game keeps
    // some, so a room seen a while ago shows at once when entered again).
    void SetKeepBytes(size_t bytes) { m_keepBytes = bytes; }
    int Pending() const { return m_pending; }
    size_t Count() const;
    void Clear();

    // The pixel width an SVG raster is made at for a wanted width.
    static int BucketWidth(float pixelW);

private:
    struct Entry {
        std::shared_ptr<Sprite> sprite;
        int lastUse = 0;
    };
    struct Picture {
        std::string path;
        bool svg = false;
        std::map<int, Entry> rasters;  // by bucket width (0 for PNG)
        std::set<int> loading;
        int lastBucket = -1;  // the raster drawn last
    };
    Picture* Find(const std::string& address);
    void Start(const std::string& address, Picture& pic, int bucket);

    Assets& m_assets;
    Renderer* m_renderer;
    std::unordered_map<std::string, Picture> m_pictures;
    std::set<std::string> m_failed;
    std::map<std::string, Vec2> m_natural;
    int m_pending = 0;
    int m_frame = 0;
    size_t m_keepBytes = 0;
};

// SVG gradients in bounding-box units give their coordinates as fractions ("x2=\"1\""); the
// rasteriser reads a plain number there as pixels, which paints the whole shape in the last stop.
// Writes such fractions as percentages, which it reads as the standard means.
std::string FixGradientFractions(std::string svg);

}  // namespace engine
