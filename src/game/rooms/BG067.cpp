/*
 * Checks a password turned letter by letter, then plays the unlocking. m_num holds each place's
 * index into m_q, and OnClick compares it with m_solution. A match sets m_phase to 1; Update then
 * waits, animates, swaps the pictures, rewinds the animation and only at the end sets the flag and
 * saves.
 */
#include "game/rooms/BG067.h"

#include "engine/Registry.h"
#include "engine/text/Text.h"
#include "state/GlobalData.h"

using F = GlobalData::FLAG_ID;

void BG067::ShowLetter(size_t i) {
    if (i >= m_text.size() || !m_text[i]) return;
    const int v = m_num[i];
    // An index outside m_q gives an empty text instead of reading past the list.
    m_text[i]->SetText(v >= 0 && size_t(v) < m_q.size() ? m_q[size_t(v)] : std::string());
}

void BG067::StartDraw() {
    RoomView::StartDraw();
    // The letters are set to 0 on the first entry only, so later visits show what was left.
    if (m_num.empty()) m_num.assign(m_text.size(), 0);
    for (size_t i = 0; i < m_num.size(); ++i) ShowLetter(i);
    SetActive(m_third, false);
    SetActive(m_second, false);
    SetActive(m_first, false);
    if (IsFlag(F::FLAG_ID_BG067_CLEAR)) {
        SetDrawObject(m_third);
        return;
    }
    // The unlocked case has returned above, so one flag is enough to choose between the remaining
    // two pictures.
    SetActive(IsFlag(F::FLAG_ID_BG018_SET_ITEM) ? m_second : m_first, true);
}

void BG067::OnClick(int no) {
    // A running unlock sequence ignores taps, so the matched letters can't change under it.
    if (m_phase != 0 || no < 0 || size_t(no) >= m_num.size()) return;
    // With four letters, index 3 goes to (3 + 1) % 4 = 0. The empty list is handled apart because
    // a remainder by 0 is undefined.
    m_num[size_t(no)] = m_q.empty() ? 0 : (m_num[size_t(no)] + 1) % int(m_q.size());
    ShowLetter(size_t(no));
    // A missing flag, an empty solution or too few places rules out a match before the loop.
    // Places beyond the solution's length aren't compared.
    bool match = IsFlag(m_needFlag) && !m_solution.empty() && m_num.size() >= m_solution.size();
    for (size_t i = 0; match && i < m_solution.size(); ++i) match = m_num[i] == m_solution[i];
    if (match) {
        ClearSe();
        m_phase = 1;
        m_timer = 0;
        Block(true);
    }
    CursorSe();
}

void BG067::Update(float dt) {
    switch (m_phase) {
    case 1:
        m_timer += dt;
        if (!Reached(m_timer, UNLOCK_DELAY)) break;
        AnimBool("Start", true);
        m_phase = 2;
        break;
    case 2:
        if (!AnimFinished()) break;
        SetActive(m_second, false);
        SetDrawObject(m_third);
        m_phase = 3;
        // The animation is sent back only after the unlocked picture is up.
        AnimBool("Start", false);
        AnimTrigger("Reset");
        break;
    case 3:
        // Taps stay blocked until the rewind is done.
        if (!AnimRewound()) break;
        Block(false);
        TakeItem(ItemListHost::ITEM_ID_REMOCON);
        SetFlag(F::FLAG_ID_BG067_CLEAR);
        if (m_bg061) m_bg061->NumberReset();
        StartSaveData();
        m_phase = 0;
        break;
    default: break;
    }
}

void BG067::Register() {
    engine::Registry::Get()
        .Register<BG067>("BG067")
        .Base("RoomView")
        .Field("bg061", &BG067::m_bg061)
        .Field("first", &BG067::m_first)
        .Field("second", &BG067::m_second)
        .Field("third", &BG067::m_third)
        .Field("text", &BG067::m_text)
        .Field("q", &BG067::m_q)
        .Field("solution", &BG067::m_solution)
        .Field("needFlag", &BG067::m_needFlag)
        .State("m_num", &BG067::m_num);
}
