/*
 * Holds colour text conversion, rectangle overlap and 2D transform arithmetic. TRS builds a
 * transform that scales, then rotates, then translates; operator* chains transforms, Inverse
 * undoes one, and the last two functions read rotation and scale back from the matrix columns.
 */
#include "engine/Math.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> Color::Parse(std::string_view hex) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    // Alpha keeps this 1 when the text has only six digits.
    float v[4] = {1, 1, 1, 1};
    // Each step reads the two digits after i. For "#FF8000" i is 0, 2 and 4, giving 1, 128/255 and
    // 0.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        int hi = HexDigit(hex[i + 1]);
        int lo = i + 2 < hex.size() ? HexDigit(hex[i + 2]) : -1;
        if (hi < 0 || lo < 0) return std::nullopt;
        v[i / 2] = float(hi * 16 + lo) / 255.0f;
    }
    return Color{v[0], v[1], v[2], v[3]};
}

std::string Color::ToHex() const {
    // Clamps first, so each value fits two digits; 0.5 becomes 127.5, rounds to 128 and prints as
    // 80.
    auto byte = [](float f) { return int(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); };
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

Rect Rect::Intersect(const Rect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    // Rectangles that do not overlap give a zero size, not a negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Affine Affine::TRS(Vec2 t, float rotationDegrees, Vec2 scale) {
    float rad = rotationDegrees * 3.14159265358979f / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, t.x, t.y};
}

Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

std::optional<Affine> Affine::Inverse() const {
    float det = a * d - b * c;
    // A zero scale on either axis flattens the plane, so no inverse exists.
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return Affine{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

float Affine::RotationDegrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }

// Column lengths carry no sign: a scale of (-1, 1) reads back as (1, 1), with a half turn in
// RotationDegrees.
Vec2 Affine::Scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }

}  // namespace engine
