/*
 * Paints by plain overwriting: a line is a row of clipped square dots, each drawn by SetColorDot.
 */
#include "game/MemoDraw.h"

#include <algorithm>
#include <cstdlib>

namespace memo {

void SetColorDot(Canvas c, int cx, int cy, int pen, uint32_t color) {
    int x0 = cx - pen / 2, y0 = cy - pen / 2;
    int x1 = std::min(x0 + pen, c.width), y1 = std::min(y0 + pen, c.height);
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    // Beyond the left or right edge x0 reaches x1, and std::fill would get a reversed range; an
    // empty y range just runs no loop.
    if (x0 >= x1) return;
    uint32_t* px = c.pixels->data();
    for (int y = y0; y < y1; ++y) std::fill(px + size_t(y) * c.width + x0, px + size_t(y) * c.width + x1, color);
}

void SetColorLine(Canvas c, int sx, int sy, int ex, int ey, int pen, uint32_t color) {
    int dx = std::abs(sx - ex), dy = std::abs(sy - ey);
    if (dx == 0 && dy == 0) return;
    if (dx < dy) {
        int x0 = sx, y0 = sy, x1 = ex;
        if (ey < sy) x0 = ex, y0 = ey, x1 = sx;
        // From (0, 0) to (2, 5) the x offsets are 0, 0, 1, 1, 2.
        for (int i = 1; i <= dy; ++i) SetColorDot(c, x0 + (i * (x1 - x0)) / dy, y0 + i, pen, color);
    } else {
        int x0 = sx, y0 = sy, y1 = ey;
        if (ex < sx) x0 = ex, y0 = ey, y1 = sy;
        for (int i = 1; i <= dx; ++i) SetColorDot(c, x0 + i, y0 + (i * (y1 - y0)) / dx, pen, color);
    }
}

}  // namespace memo
