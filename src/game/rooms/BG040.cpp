/*
 * Keeps the board as numbers in m_num and moves the matching piece objects onto the anchors in
 * m_pos. StartDraw builds both grids before taps can use them and restores solved pieces from the
 * flags. OnClick lifts or places a piece, then tests the goal cells; a solved goal blocks taps and
 * sets m_ok, which makes Update change the view after a delay.
 */
#include "game/rooms/BG040.h"

#include "engine/Object.h"
#include "engine/Registry.h"
#include "state/GlobalData.h"

using F = GlobalData::FLAG_ID;
using Item = ItemListHost::ITEM_ID;

// EMPTY and FIXED have no movable object and give null, which PutPiece checks before setting the
// parent.
engine::Object* BG040::Piece(int value) const {
    switch (value) {
    case WHITE_HORSE: return m_whiteHorse;
    case WHITE_TOWER: return m_whiteTower;
    case BLACK_TOWER: return m_blackTower;
    default: return nullptr;
    }
}

void BG040::PutPiece(int value, int row, int col) {
    // The number is stored even when the piece or its anchor is missing, so the goal test depends
    // on m_num alone.
    m_num[size_t(row)][size_t(col)] = value;
    engine::Object* piece = Piece(value);
    engine::Object* anchor = m_pos.empty() ? nullptr : m_pos[size_t(row)][size_t(col)];
    if (piece && anchor) piece->SetParent(anchor);
    SetActive(piece, true);
}

// OnClick calls this before placing a piece, which keeps each piece on one cell at most; the
// search can therefore stop at the first match.
void BG040::ResetNumber(int no) {
    for (auto& row : m_num)
        for (int& cell : row)
            if (cell == no) {
                cell = EMPTY;
                return;
            }
}

void BG040::StartDraw() {
    RoomView::StartDraw();
    // The grids are built only while m_pos is empty, so an unfinished arrangement survives leaving
    // and coming back.
    if (m_pos.empty()) {
        m_pos.assign(WH, std::vector<engine::Object*>(WH, nullptr));
        // Child 11 goes to row 11 / 4 = 2, column 11 % 4 = 3. With fewer than 16 children the
        // remaining anchors stay null.
        for (int i = 0; i < WH * WH && m_posParent && size_t(i) < m_posParent->ChildCount(); ++i)
            m_pos[size_t(i / WH)][size_t(i % WH)] = m_posParent->Child(size_t(i));
        m_num.assign(WH, std::vector<int>(WH, EMPTY));
        m_num[3][2] = FIXED;
        SetActive(m_whiteHorse, false);
        SetActive(m_whiteTower, false);
        SetActive(m_blackTower, false);
    }
    // The goal cells are filled from the flags, so solved pieces stand in place even on a newly
    // built board.
    if (IsFlag(F::FLAG_ID_BG040_WHITE_CLEAR)) {
        PutPiece(WHITE_HORSE, 2, 3);
        PutPiece(WHITE_TOWER, 1, 1);
    }
    if (IsFlag(F::FLAG_ID_BG040_BLACK_CLEAR)) PutPiece(BLACK_TOWER, 2, 1);
}

void BG040::OnClick(int no) {
    if (no < 0 || no >= WH * WH || m_num.empty()) return;
    if (IsFlag(F::FLAG_ID_BG040_BLACK_CLEAR)) return;
    const int row = no / WH, col = no % WH;
    int& cell = m_num[size_t(row)][size_t(col)];
    if (cell == FIXED) return;
    bool lifted = false;
    if (cell == WHITE_HORSE || cell == WHITE_TOWER) {
        // Solved white pieces can no longer be lifted or replaced, while the black tower can still
        // be moved elsewhere.
        if (IsFlag(F::FLAG_ID_BG040_WHITE_CLEAR)) return;
        SetActive(Piece(cell), false);
        cell = EMPTY;
        lifted = true;
    } else if (cell == BLACK_TOWER) {
        SetActive(m_blackTower, false);
        cell = EMPTY;
        lifted = true;
    }
    int piece = EMPTY;
    switch (SelectedItem()) {
    case Item::ITEM_ID_BLACK_TOWER: piece = BLACK_TOWER; break;
    case Item::ITEM_ID_WHITE_TOWER: piece = WHITE_TOWER; break;
    case Item::ITEM_ID_WHITE_HORSE: piece = WHITE_HORSE; break;
    default: break;
    }
    // A selected piece is put down even if the tap has just lifted another one, so one tap can
    // swap them.
    if (piece != EMPTY) {
        // The piece leaves its old cell; the item stays in the inventory.
        ResetNumber(piece);
        PutPiece(piece, row, col);
    } else if (!lifted) {
        // An empty cell tapped with no piece selected ends here, without a sound or a goal test.
        return;
    }
    // The goals are cell 11 for the horse and cell 5 for the tower, as 2 * 4 + 3 = 11 and 1 * 4 +
    // 1 = 5. The order of placing doesn't matter.
    if (!IsFlag(F::FLAG_ID_BG040_WHITE_CLEAR) && m_num[2][3] == WHITE_HORSE && m_num[1][1] == WHITE_TOWER) {
        ClearSe();
        TakeItem(Item::ITEM_ID_WHITE_HORSE);
        TakeItem(Item::ITEM_ID_WHITE_TOWER);
        SetFlag(F::FLAG_ID_BG040_WHITE_CLEAR);
        m_ok = true;
        m_timer = 0;
        Block(true);
    }
    // The black goal is cell 9, row 2 and column 1; its flag makes later taps return at the top.
    if (!IsFlag(F::FLAG_ID_BG040_BLACK_CLEAR) && m_num[2][1] == BLACK_TOWER) {
        ClearSe();
        SetFlag(F::FLAG_ID_BG040_BLACK_CLEAR);
        TakeItem(Item::ITEM_ID_BLACK_TOWER);
        m_ok = true;
        m_timer = 0;
        Block(true);
    }
    OkSe();
}

void BG040::Update(float dt) {
    if (!m_ok) return;
    m_timer += dt;
    if (!Reached(m_timer, 1.0f)) return;
    // Taps stay blocked until view 41 has opened its drawer.
    ChangeBG(41);
    // Clearing m_ok keeps the next Update from changing the view again.
    m_ok = false;
}

void BG040::Register() {
    engine::Registry::Get()
        .Register<BG040>("BG040")
        .Base("RoomView")
        .Field("whiteHorse", &BG040::m_whiteHorse)
        .Field("whiteTower", &BG040::m_whiteTower)
        .Field("blackTower", &BG040::m_blackTower)
        .Field("posParent", &BG040::m_posParent)
        .State("m_num", &BG040::m_num)
        .State("m_ok", &BG040::m_ok);
}
