/*
 * Wraps common object and text calls with null checks, so that controllers can pass optional
 * references straight through. Nothing is reported when a target is missing.
 */
#include "shell/ScreenText.h"

#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/text/Text.h"

namespace screens {

engine::Object* FindObject(std::string_view nameOrPath) {
    engine::World* w = engine::World::Current();
    return w ? w->Find(nameOrPath) : nullptr;
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// GetComponent's null result for an object without a text goes to the overload above, which
// ignores it.
void SetText(engine::Object* obj, const std::string& value) {
    if (obj) SetText(obj->GetComponent<engine::Text>(), value);
}

std::string GetText(const engine::Text* text) { return text ? text->GetText() : std::string(); }

void SetActive(engine::Component* c, bool active) {
    if (c && c->GetObject()) c->GetObject()->SetActive(active);
}

void SetActive(engine::Object* o, bool active) {
    if (o) o->SetActive(active);
}

void SetRgb(engine::Graphic* g, float r, float gr, float b) {
    if (!g) return;
    // Starts from the current colour so that a fade held in alpha survives the tint.
    engine::Color c = g->GetColor();
    c.r = r;
    c.g = gr;
    c.b = b;
    g->SetColor(c);
}

}  // namespace screens
