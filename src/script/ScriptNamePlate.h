// ScriptNamePlate: the script window's speaker name on an engine Text; the plate behind it is
// shown only while there is a name.
#pragma once

#include <string>

#include "engine/Component.h"
#include "script/ScriptViews.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class ScriptNamePlate : public engine::Component, public IScriptNamePlate {
public:
    static void Register();
    engine::Text* m_text = nullptr;     // default: the Text on this object
    engine::Object* m_plate = nullptr;  // optional: hidden while the name is empty

    void SetName(const std::string& name) override;
    std::string DisplayText() const override { return m_name; }

private:
    std::string m_name;
};
