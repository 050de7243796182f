// A caption from the string table: sets the Text on its object to the string of its identifier
// when it starts and again whenever the language changes.
#pragma once

#include <string>

#include "engine/Component.h"

class StringText : public engine::Component {
public:
    static void Register();
    void Start() override { Apply(); }
    void Update(float) override;
    void Apply();

    std::string m_id;

private:
    int m_generation = -1;
};
