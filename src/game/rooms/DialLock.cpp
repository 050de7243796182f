/*
 * Gives several kinds of lock one shared course: a tap advances a dial, redraws it and compares
 * all dials with the code. A match sets m_ok and blocks taps, and Update then waits, takes an item
 * if set, sets the flag and changes the view. The derived locks keep the same numbers in m_num and
 * differ in how ShowDial presents them.
 */
#include "game/rooms/DialLock.h"

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/text/Text.h"

void DialLock::StartDraw() {
    RoomView::StartDraw();
    // Only an empty list is filled, so the dials keep their positions between visits.
    if (m_num.empty()) m_num.assign(DialCount(), 0);
    for (size_t d = 0; d < m_num.size(); ++d) ShowDial(d);
}

void DialLock::OnClick(int no) {
    if (no < 0 || size_t(no) >= m_num.size()) {
        // Numbers that match no dial belong to the view's other tap areas.
        RoomView::OnClick(no);
        return;
    }
    CursorSe();
    const int count = SymbolCount(size_t(no));
    // With ten symbols, 9 goes to (9 + 1) % 10 = 0. A count of 0 would make the remainder
    // undefined, so the dial then stays at 0.
    m_num[size_t(no)] = count > 0 ? (m_num[size_t(no)] + 1) % count : 0;
    ShowDial(size_t(no));
    CheckSolution();
}

void DialLock::CheckSolution() {
    // An accepted code that is still waiting to open isn't accepted a second time.
    if (m_ok) return;
    const int need = NeedFlag();
    // A negative number means that no flag is needed.
    if (need >= 0 && !IsFlag(need)) return;
    const std::vector<int>& code = Solution();
    // An empty code never opens the lock, and a code longer than the dials would read past m_num.
    // A shorter one is allowed: three numbers on four dials leave the last dial free.
    if (code.empty() || code.size() > m_num.size()) return;
    for (size_t i = 0; i < code.size(); ++i)
        if (m_num[i] != code[i]) return;
    ClearSe();
    m_ok = true;
    m_timer = 0;
    Block(true);
}

void DialLock::Update(float dt) {
    if (!m_ok) return;
    m_timer += dt;
    if (!Reached(m_timer, OPEN_WAIT)) return;
    // A negative m_takeItem means that opening uses up nothing.
    if (m_takeItem >= 0) TakeItem(m_takeItem);
    // Taps stay blocked: the view it opens unblocks them once the thing has opened.
    SetFlag(ClearFlag());
    // Without this the flag and the view change would repeat on each Update.
    m_ok = false;
    ChangeBG(m_target);
}

// Other views call this on a lock that need not be on screen. It changes only the numbers; the
// dials are redrawn at the next StartDraw.
void DialLock::NumberReset() {
    for (int& v : m_num) v = 0;
}

void CycleLock::ShowDial(size_t dial) {
    engine::Object* d = dial < m_qImage.size() ? m_qImage[dial] : nullptr;
    if (!d) return;
    // m_max is taken from the dial being drawn, so it is known only after the first ShowDial.
    m_max = int(d->ChildCount());
    // Exactly the child whose index equals the dial's number is shown, so child 0 is the starting
    // picture.
    for (size_t i = 0; i < d->ChildCount(); ++i) d->Child(i)->SetActive(int(i) == m_num[dial]);
}

void RotationLock::ShowDial(size_t dial) {
    // Each step is a quarter turn: position 3 gives 90 * 3 = 270 degrees.
    if (dial < m_qImage.size() && m_qImage[dial]) m_qImage[dial]->SetLocalRotation(90.0f * float(m_num[dial]));
}

void LetterLock::ShowDial(size_t dial) {
    engine::Text* t = dial < m_text.size() ? m_text[dial] : nullptr;
    const int v = m_num[dial];
    // The range check covers a number that has no entry in m_q.
    if (t) t->SetText(v >= 0 && size_t(v) < m_q.size() ? m_q[size_t(v)] : std::string());
}

void DialLock::Register() {
    engine::Registry::Get()
        .Register<DialLock>("DialLock")
        .Base("RoomView")
        .Field("solution", &DialLock::m_solution)
        .Field("needFlag", &DialLock::m_needFlag)
        .Field("clearFlag", &DialLock::m_clearFlag)
        .Field("solutionAfter", &DialLock::m_solutionAfter)
        .Field("needFlagAfter", &DialLock::m_needFlagAfter)
        .Field("clearFlagAfter", &DialLock::m_clearFlagAfter)
        .Field("target", &DialLock::m_target)
        .Field("takeItem", &DialLock::m_takeItem)
        .State("m_num", &DialLock::m_num)
        .State("m_ok", &DialLock::m_ok);
}

void CycleLock::Register() {
    engine::Registry::Get()
        .Register<CycleLock>("CycleLock")
        .Base("DialLock")
        .Field("qImage", &CycleLock::m_qImage)
        .State("m_max", &CycleLock::m_max);
}

void RotationLock::Register() {
    engine::Registry::Get()
        .Register<RotationLock>("RotationLock")
        .Base("DialLock")
        .Field("qImage", &RotationLock::m_qImage);
}

void LetterLock::Register() {
    engine::Registry::Get()
        .Register<LetterLock>("LetterLock")
        .Base("DialLock")
        .Field("text", &LetterLock::m_text)
        .Field("q", &LetterLock::m_q);
}
