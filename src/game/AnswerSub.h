// AnswerSub: the loaded answer pages: one child per step of the game, each with three tab
// contents; fills their texts once and shows one page's one tab.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Text;
}

class AnswerSub : public engine::Component {
public:
    static void Register();
    void Start() override;

    void OnClickNo(int no, int kind);
    // "ST_ANSWER" + set + "_" + three digits: the k-th text (from 0) of answer set `set`.
    static std::string TextId(int set, int k);
    int PageCount() const;

    std::vector<engine::Text*> m_drawText;
    int m_textNo = 1;
    int m_drawNo = 0;

private:
    void FillTexts();
    int m_kind = 0;  // state for automation: the tab content shown
};
