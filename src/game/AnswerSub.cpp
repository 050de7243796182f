/*
 * Fills the answer pages' texts on first use and then shows one tab of one page at a time. Start
 * and OnClickNo both go through FillTexts, whichever comes first.
 */
#include "game/AnswerSub.h"

#include <cstdio>

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/text/Text.h"
#include "state/GlobalData.h"

std::string AnswerSub::TextId(int set, int k) {
    char num[16];
    std::snprintf(num, sizeof num, "%03d", k + 1);
    return "ST_ANSWER" + std::to_string(set) + "_" + num;
}

int AnswerSub::PageCount() const { return int(GetObject()->ChildCount()); }

void AnswerSub::Start() { FillTexts(); }

void AnswerSub::FillTexts() {
    // 0 marks the texts as filled. Without this, a Start that runs after OnClickNo would hide the
    // page just shown.
    if (m_textNo == 0) return;
    for (auto& page : GetObject()->Children()) page->SetActive(false);
    for (size_t k = 0; k < m_drawText.size(); ++k)
        if (m_drawText[k]) m_drawText[k]->SetText(GlobalData::GetStringData(TextId(m_textNo, int(k))));
    m_textNo = 0;
}

void AnswerSub::OnClickNo(int no, int kind) {
    engine::Object* self = GetObject();
    // A page out of range changes nothing, not even the one on show.
    if (no < 0 || no >= PageCount()) return;
    FillTexts();
    if (engine::Object* old = self->Child(size_t(m_drawNo))) old->SetActive(false);
    m_drawNo = no;
    engine::Object* page = self->Child(size_t(no));
    page->SetActive(true);
    // Only the first three children are switched as tabs; further ones keep their state.
    for (size_t i = 0; i < 3 && i < page->ChildCount(); ++i) page->Child(i)->SetActive(int(i) == kind);
    m_kind = kind;
}

void AnswerSub::Register() {
    engine::Registry::Get()
        .Register<AnswerSub>("AnswerSub")
        .Field("drawText", &AnswerSub::m_drawText)
        .Field("textNo", &AnswerSub::m_textNo)
        .State("m_drawNo", &AnswerSub::m_drawNo)
        .State("m_kind", &AnswerSub::m_kind);
}
