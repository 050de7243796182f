// Small helpers of the scene controllers and screens: captions, showing and hiding referenced
// objects, caption tints. Captions by string identifier are ParentScene::SetText.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Component;
class Graphic;
class Object;
class Text;
}  // namespace engine

namespace screens {

// An active object by name or path across the loaded scenes; nullptr when there is none.
engine::Object* FindObject(std::string_view nameOrPath);

// Captions; nothing for a null element or object, or an object without a text element.
void SetText(engine::Text* text, const std::string& value);
void SetText(engine::Object* obj, const std::string& value);
std::string GetText(const engine::Text* text);

// Shows or hides the object of a component (nothing for null).
void SetActive(engine::Component* c, bool active);
void SetActive(engine::Object* o, bool active);

// The colour of a graphic with its alpha kept.
void SetRgb(engine::Graphic* g, float r, float gr, float b);

}  // namespace screens
