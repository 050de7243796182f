// Texts and tints of the screens' UI text elements, through the registry's "text" field, so the
// screens work with whichever text element the scene carries.
#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class Component;
class Graphic;
class Object;
}  // namespace engine

namespace screens {

// An active object by name or path across the loaded scenes; nullptr when there is none.
engine::Object* FindObject(std::string_view nameOrPath);

// Sets the text of a text element (a component with a "text" field), or of the first such
// component on an object. Nothing for a null or text-less target.
void SetText(engine::Component* textElement, const std::string& text);
void SetText(engine::Object* obj, const std::string& text);
// The string table's text of an identifier on the element.
void SetTextId(engine::Component* textElement, std::string_view textId);
std::string GetText(const engine::Component* textElement);

// Shows or hides the object of a component (nothing for null).
void SetActive(engine::Component* c, bool active);
void SetActive(engine::Object* o, bool active);

// The colour of a graphic with its alpha kept.
void SetRgb(engine::Graphic* g, float r, float gr, float b);

}  // namespace screens
