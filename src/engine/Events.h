// Pointer events as delivered to UI components.
#pragma once

#include "engine/Math.h"

namespace engine {

class Object;

enum class PointerEventType : unsigned {
    Down = 1u << 0,
    Up = 1u << 1,
    Click = 1u << 2,
    PotentialDrag = 1u << 3,  // a press landed where a drag could start
    BeginDrag = 1u << 4,
    Drag = 1u << 5,
    EndDrag = 1u << 6,
    Scroll = 1u << 7,
};

constexpr unsigned operator|(PointerEventType a, PointerEventType b) { return unsigned(a) | unsigned(b); }
constexpr unsigned operator|(unsigned a, PointerEventType b) { return a | unsigned(b); }
constexpr bool Has(unsigned mask, PointerEventType t) { return (mask & unsigned(t)) != 0; }

struct PointerEvent {
    int pointerId = -1;               // -1 the mouse, else the finger id
    Vec2 position;                    // world units (origin at the centre of the design area, y up)
    Vec2 screenPosition;              // pixels from the bottom-left corner
    Vec2 delta;                       // world units moved since the last event of this press
    Vec2 pressPosition;               // world position where the press began
    float scrollDelta = 0;            // wheel steps, positive away from the user
    Object* pressObject = nullptr;    // the raycast target the press hit
    Object* currentObject = nullptr;  // the raycast target under the pointer now
};

}  // namespace engine
