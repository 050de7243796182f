// DialLock: a lock of dials that each tap steps on, opened by a code: a cycle lock (each dial shows
// one of its child pictures), a rotation lock (each dial a picture turned a quarter per step) and a
// letter lock (each position a text). The first values, as many as the code is long, are compared;
// a lock with a prerequisite flag accepts turns before it but never opens. One second after the
// code matches, the lock sets its clear flag and shows the view that holds what it opens.
#pragma once

#include <string>
#include <vector>

#include "game/rooms/RoomView.h"

namespace engine {
class Text;
}

class DialLock : public RoomView {
public:
    static void Register();

    void StartDraw() override;
    void Update(float dt) override;
    void OnClick(int no) override;
    void NumberReset() override;

    // Values. The "after" ones, when given, hold once the game has been cleared.
    std::vector<int> m_solution;
    int m_needFlag = -1;
    int m_clearFlag = -1;
    std::vector<int> m_solutionAfter;
    int m_needFlagAfter = -1;
    int m_clearFlagAfter = -1;
    int m_target = 0;
    int m_takeItem = -1;  // an item used up as the lock opens

    // State: the dial values, kept while the scene lives; the wait after the match.
    std::vector<int> m_num;
    bool m_ok = false;

    static constexpr float OPEN_WAIT = 1.0f;

protected:
    virtual size_t DialCount() const = 0;
    virtual int SymbolCount(size_t dial) const = 0;
    virtual void ShowDial(size_t dial) = 0;
    // Compares the values with the code now in force; on a match starts the wait.
    void CheckSolution();
    bool AfterClear() const { return !m_solutionAfter.empty() && IsClear(); }
    const std::vector<int>& Solution() const { return AfterClear() ? m_solutionAfter : m_solution; }
    int NeedFlag() const { return AfterClear() ? m_needFlagAfter : m_needFlag; }
    int ClearFlag() const { return AfterClear() ? m_clearFlagAfter : m_clearFlag; }
};

// Dials whose child pictures are their symbols, one shown at a time.
class CycleLock : public DialLock {
public:
    static void Register();
    std::vector<engine::Object*> m_qImage;
    int m_max = 0;  // symbols per dial (the last dial's count serves them all)

protected:
    size_t DialCount() const override { return m_qImage.size(); }
    int SymbolCount(size_t) const override { return m_max; }
    void ShowDial(size_t dial) override;
};

// Dials that are pictures turned by a quarter turn per value, back to the start at four.
class RotationLock : public DialLock {
public:
    static void Register();
    std::vector<engine::Object*> m_qImage;

protected:
    size_t DialCount() const override { return m_qImage.size(); }
    int SymbolCount(size_t) const override { return 4; }
    void ShowDial(size_t dial) override;
};

// Positions that are texts showing a symbol of m_q.
class LetterLock : public DialLock {
public:
    static void Register();
    std::vector<engine::Text*> m_text;
    std::vector<std::string> m_q;

protected:
    size_t DialCount() const override { return m_text.size(); }
    int SymbolCount(size_t) const override { return int(m_q.size()); }
    void ShowDial(size_t dial) override;
};
