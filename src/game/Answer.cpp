/*
 * Shows the answer panel and picks its page from the game's progress flags. AnswerStart passes the
 * result of ProgressPage to DrawStart, which opens that page on tab 0; tab taps then switch the
 * tab on the remembered page. The pages live in a separately loaded object that SetAnswerSub
 * attaches, and without it only the tab backgrounds change.
 */
#include "game/Answer.h"

#include <algorithm>
#include <string>

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/text/Text.h"
#include "game/AnswerSub.h"
#include "shell/ParentScene.h"
#include "state/GlobalData.h"

namespace {

using G = GlobalData;

// Page k is shown while the k-th flag is the first one not set; past the list, the last page.
constexpr G::FLAG_ID kBeforeClear[] = {
    G::FLAG_ID_BG017_LEFT_ITEM,  G::FLAG_ID_BG014_UP_ITEM,    G::FLAG_ID_BG018_RIGHT_ITEM, G::FLAG_ID_BG001_OPEN,
    G::FLAG_ID_BG036_ITEM,       G::FLAG_ID_BG031_RIGHT_ITEM, G::FLAG_ID_BG044_LEFT_ITEM,  G::FLAG_ID_BG058_OPEN,
    G::FLAG_ID_BG044_RIGHT_ITEM, G::FLAG_ID_BG067_CLEAR,      G::FLAG_ID_BG062_ITEM,       G::FLAG_ID_BG055_ITEM,
    G::FLAG_ID_BG026_ITEM,       G::FLAG_ID_BG028_ITEM,       G::FLAG_ID_BG014_DOWN_ITEM,
};
// After the clear the pages run 1..3, and page 0 (the list of all cards) comes last.
constexpr G::FLAG_ID kAfterClear[] = {G::FLAG_ID_BG057_ITEM, G::FLAG_ID_BG063_ITEM, G::FLAG_ID_BG014_UP_ITEM2};

}  // namespace

// The first unset flag decides, even if later ones are already set. With the first three of
// kBeforeClear set and the fourth not, the page is 3; with all 15 set it is 15.
int Answer::ProgressPage() {
    if (GlobalData::IsFlag(G::FLAG_ID_CLEAR)) {
        for (size_t i = 0; i < std::size(kAfterClear); ++i)
            if (!GlobalData::IsFlag(kAfterClear[i])) return int(i) + 1;
        return 0;
    }
    for (size_t i = 0; i < std::size(kBeforeClear); ++i)
        if (!GlobalData::IsFlag(kBeforeClear[i])) return int(i);
    return int(std::size(kBeforeClear));
}

const char* Answer::PagesAddress() { return GlobalData::IsFlag(G::FLAG_ID_CLEAR) ? "Answer2" : "Answer1"; }

void Answer::Start() {
    // Label 0 reads ST_ANSWER_INDEX_001. The fixed 00 gives three digits for up to nine labels.
    for (size_t i = 0; i < m_kindText.size(); ++i)
        if (m_kindText[i])
            m_kindText[i]->SetText(GlobalData::GetStringData("ST_ANSWER_INDEX_00" + std::to_string(i + 1)));
}

void Answer::SetAnswerSub(engine::Object* sub) {
    // A null object leaves the current pages in use.
    if (!sub) return;
    if (m_subParent) sub->SetParent(m_subParent);
    m_answerSub = sub->GetComponent<AnswerSub>();
}

void Answer::ShowTab(int no) {
    m_tab = no;
    for (size_t i = 0; i < m_drawBG.size(); ++i)
        if (m_drawBG[i]) m_drawBG[i]->SetActive(int(i) == no);
}

void Answer::DrawStart(int no) {
    ShowTab(0);
    // Kept for OnTagClikc, which changes the tab but not the page.
    m_drawNo = no;
    if (m_answerSub) m_answerSub->OnClickNo(no, 0);
}

void Answer::OnTagClikc(int no) {
    if (m_scene) m_scene->CursorSePlay();
    ShowTab(no);
    if (m_answerSub) m_answerSub->OnClickNo(m_drawNo, no);
}

void Answer::Register() {
    engine::Registry::Get()
        .Register<Answer>("Answer")
        .Field("drawBG", &Answer::m_drawBG)
        .Field("subParent", &Answer::m_subParent)
        .Field("kindText", &Answer::m_kindText)
        .State("m_drawNo", &Answer::m_drawNo)
        .State("m_tab", &Answer::m_tab)
        .Op("OnTagClikc", &Answer::OnTagClikc)
        .Op("DrawStart", &Answer::DrawStart)
        .Op("AnswerStart", &Answer::AnswerStart);
}
