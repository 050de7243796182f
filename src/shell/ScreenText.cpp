#include "shell/ScreenText.h"

#include <nlohmann/json.hpp>

#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/World.h"
#include "state/GlobalData.h"

namespace screens {

namespace {
const engine::FieldInfo* TextField(const engine::Component& c) {
    const engine::TypeInfo* info = engine::Registry::Get().InfoOf(c);
    if (!info) return nullptr;
    const engine::FieldInfo* f = info->FindField("text");
    return (f && f->kind == "string" && !f->state) ? f : nullptr;
}
}  // namespace

engine::Object* FindObject(std::string_view nameOrPath) {
    engine::World* w = engine::World::Current();
    return w ? w->Find(nameOrPath) : nullptr;
}

void SetText(engine::Component* textElement, const std::string& text) {
    if (!textElement) return;
    const engine::FieldInfo* f = TextField(*textElement);
    if (!f) return;
    engine::LoadContext ctx;
    f->fromJson(*textElement, nlohmann::json(text), ctx);
}

void SetText(engine::Object* obj, const std::string& text) {
    if (!obj) return;
    for (auto& c : obj->Components())
        if (TextField(*c)) {
            SetText(c.get(), text);
            return;
        }
}

void SetTextId(engine::Component* textElement, std::string_view textId) {
    SetText(textElement, GlobalData::GetStringData(textId));
}

std::string GetText(const engine::Component* textElement) {
    if (!textElement || !TextField(*textElement)) return {};
    return textElement->DisplayText();
}

void SetActive(engine::Component* c, bool active) {
    if (c && c->GetObject()) c->GetObject()->SetActive(active);
}

void SetActive(engine::Object* o, bool active) {
    if (o) o->SetActive(active);
}

void SetRgb(engine::Graphic* g, float r, float gr, float b) {
    if (!g) return;
    engine::Color c = g->GetColor();
    c.r = r;
    c.g = gr;
    c.b = b;
    g->SetColor(c);
}

}  // namespace screens
