// Render to texture: a subtree of the world drawn into an offscreen texture of a given pixel size
// and read back as pixels, for snapshots of a part of the screen.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

struct SDL_Texture;

namespace engine {

class Object;
class Renderer;

// Draws 'root' and its active descendants (in sibling order, masks applied), or with no root the
// whole world in draw order, leaving out the subtrees in 'skip', into a w x h target that shows
// the world rectangle 'area'; out gets the pixels as RawImage keeps them (red, green, blue, alpha
// bytes, bottom row first). The scale follows the height: an area of another shape than the
// target is cut at the sides or shows more. The target starts as 'background'.
bool RenderSubtree(Renderer& r, const Object* root, const std::vector<Object*>& skip, const Rect& area, int w, int h,
                   Color background, std::vector<uint32_t>& out);

// The same as a component: its object's rectangle is the area shown (a camera's view), 'source'
// the subtree drawn (none: everything), 'skip' what is left out, pixelWidth x pixelHeight the
// target's size.
class RenderTexture : public Component {
public:
    static void Register();
    // Draws now (any time on the main thread; the screen's drawing is left as it was).
    bool Render(std::vector<uint32_t>& out) const;

    Object* m_source = nullptr;
    std::vector<Object*> m_skip;
    int m_pixelWidth = 0, m_pixelHeight = 0;
    Color m_background = Color{0, 0, 0, 0};
};

}  // namespace engine
