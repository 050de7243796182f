// The memo pad's pen: square dots and the lines between stroke points, painted into a picture
// of packed pixels (RawImage's layout: bottom row first, pixel (x, y) at x + y * width).
#pragma once

#include <cstdint>
#include <vector>

namespace memo {

using Picture = std::vector<uint32_t>;

struct Canvas {
    Picture* pixels;
    int width, height;
};

// A pen x pen square whose lower-left corner is pen / 2 left of and below (cx, cy), clipped.
void SetColorDot(Canvas c, int cx, int cy, int pen, uint32_t color);
// Dots along the line, one per step of the longer axis; the start point gets none, the end one.
void SetColorLine(Canvas c, int sx, int sy, int ex, int ey, int pen, uint32_t color);

}  // namespace memo
