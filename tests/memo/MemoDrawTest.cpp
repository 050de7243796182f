// The pen's dots and lines, pixel for pixel.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <utility>

#include "game/MemoDraw.h"

namespace {

using Points = std::set<std::pair<int, int>>;
constexpr uint32_t kInk = 0xFF0000FF, kPaper = 0;

// Pixels are stored row by row, so index i is column i % w of row i / w: with w = 30, index 65 is
// (5, 2). Pixels of another colour than the ink are ignored.
Points Painted(const memo::Picture& p, int w) {
    Points out;
    for (size_t i = 0; i < p.size(); ++i)
        if (p[i] == kInk) out.insert({int(i % w), int(i / w)});
    return out;
}

// Both corners belong to the square: (8, 8) to (11, 11) covers 16 pixels.
Points Square(int x0, int y0, int x1, int y1) {
    Points out;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) out.insert({x, y});
    return out;
}

// A set is sorted, so equal sets give equal strings and a failure prints the actual points.
std::string Show(const Points& pts) {
    std::ostringstream s;
    for (auto [x, y] : pts) s << "(" << x << "," << y << ")";
    return s.str();
}

struct DotCase {
    const char* name;
    int cx, cy, pen;
    Points want;
};

TEST(MemoDraw, DotsAreClippedSquares) {
    const int w = 30, h = 20;
    // A dot starts half a pen below and left of its centre. Pen 4 at 10 covers 8 to 11; pen 16 at
    // 3 would cover -5 to 10 and is cut to 0 to 10.
    const DotCase cases[] = {
        {"pen 4 at (10, 10)", 10, 10, 4, Square(8, 8, 11, 11)},
        {"pen 16 at (3, 3): clipped below and left", 3, 3, 16, Square(0, 0, 10, 10)},
        {"pen 8 at the top-right corner", 29, 19, 8, Square(25, 15, 29, 19)},
        {"pen 8 at (0, 0)", 0, 0, 8, Square(0, 0, 3, 3)},
        {"pen 4 wholly outside", -5, 40, 4, {}},
    };
    for (const DotCase& c : cases) {
        memo::Picture p(size_t(w) * h, kPaper);
        memo::SetColorDot({&p, w, h}, c.cx, c.cy, c.pen, kInk);
        EXPECT_EQ(Show(Painted(p, w)), Show(c.want)) << c.name;
    }
}

struct LineCase {
    const char* name;
    int sx, sy, ex, ey;
    Points dots;  // centres of the dots the line paints
};

TEST(MemoDraw, LinesPaintOneDotPerStepAndSkipTheStart) {
    const int w = 40, h = 40;
    // The start left out is the left end, or the lower end of a steep line, whichever way the line
    // is drawn. From (0,3) to (3,1), x = 1 gives -2/3, cut to 0, so y stays 3.
    const LineCase cases[] = {
        {"(0,0) to (4,2)", 0, 0, 4, 2, {{1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {"(4,2) to (0,0): the same dots", 4, 2, 0, 0, {{1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {"steep (10,10) to (12,15)", 10, 10, 12, 15, {{10, 11}, {10, 12}, {11, 13}, {11, 14}, {12, 15}}},
        {"steep downwards (12,15) to (10,10): from the lower end",
         12,
         15,
         10,
         10,
         {{10, 11}, {10, 12}, {11, 13}, {11, 14}, {12, 15}}},
        {"leftwards (20,5) to (17,5): from the left end", 20, 5, 17, 5, {{18, 5}, {19, 5}, {20, 5}}},
        {"diagonal tie (5,5) to (8,2): x steps", 5, 5, 8, 2, {{6, 4}, {7, 3}, {8, 2}}},
        {"negative slope truncates toward zero (0,3) to (3,1)", 0, 3, 3, 1, {{1, 3}, {2, 2}, {3, 1}}},
        {"same point: nothing", 7, 7, 7, 7, {}},
    };
    for (const LineCase& c : cases) {
        memo::Picture p(size_t(w) * h, kPaper);
        // Pen 1 paints a single pixel per dot, so the painted pixels are the centres themselves.
        memo::SetColorLine({&p, w, h}, c.sx, c.sy, c.ex, c.ey, 1, kInk);
        EXPECT_EQ(Show(Painted(p, w)), Show(c.dots)) << c.name;
    }
}

TEST(MemoDraw, WidePenLineIsTheUnionOfItsDots) {
    const int w = 40, h = 40;
    memo::Picture p(size_t(w) * h, kPaper);
    // The start at x 5 gets no dot of its own; if it did, column 3 would be inked too.
    memo::SetColorLine({&p, w, h}, 5, 5, 9, 5, 4, kInk);
    // Dots at x 6..9 of side 4 (lower-left 2 off): x 4..10, y 3..6.
    EXPECT_EQ(Show(Painted(p, w)), Show(Square(4, 3, 10, 6)));
}

}  // namespace
