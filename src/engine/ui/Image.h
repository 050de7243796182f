// A picture (sprite by address, SVG or PNG) stretched over the object's rectangle, tinted by its
// colour; without a sprite, a plain rectangle of the colour.
#pragma once

#include <memory>
#include <string>

#include "engine/Graphic.h"

namespace engine {

struct Sprite;

class Image : public Graphic {
public:
    static void Register();
    void Draw(Renderer& r) override;
    bool CoversScreen(const Renderer& r) const override;
    // A hidden picture lets go of its raster; the sprite cache decides how long it stays ready.
    void OnDisable() override;

    const std::string& SpriteAddress() const { return m_sprite; }
    void SetSprite(const std::string& address) { m_sprite = address; }
    // Sizes the rectangle to the picture's own size (once it is known).
    void SetNativeSize();

    std::string m_sprite;
    bool m_preserveAspect = false;

private:
    std::shared_ptr<Sprite> m_current;  // keeps the drawn sprite alive while shown
    std::string m_currentAddress;
    int m_currentBucket = -1;
};

// Clips the drawing and the pointer hits of the object's descendants to its rectangle.
class RectMask : public Component {
public:
    static void Register();
    bool ClipsChildren() const override { return true; }
};

}  // namespace engine
