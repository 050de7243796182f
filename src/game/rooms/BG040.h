// View 40, the chessboard: four by four cells, one fixed piece. The white horse and tower, put on
// their cells, open the right drawer below; the black tower on its cell opens the left one and
// closes the board for good.
#pragma once

#include <vector>

#include "game/rooms/RoomView.h"

class BG040 final : public RoomView {
public:
    static void Register();

    void StartDraw() override;
    void Update(float dt) override;
    void OnClick(int no) override;

    enum : int { EMPTY = 0, WHITE_HORSE = 1, WHITE_TOWER = 2, BLACK_TOWER = 3, FIXED = 4 };
    static constexpr int WH = 4;

    engine::Object* m_whiteHorse = nullptr;
    engine::Object* m_whiteTower = nullptr;
    engine::Object* m_blackTower = nullptr;
    engine::Object* m_posParent = nullptr;  // its 16 children are the cells' anchors, row by row
    std::vector<std::vector<engine::Object*>> m_pos;
    std::vector<std::vector<int>> m_num;  // the board by row and column
    bool m_ok = false;

private:
    engine::Object* Piece(int value) const;
    // Stands the piece on the cell's anchor (its local placement kept).
    void PutPiece(int value, int row, int col);
    // Empties the first cell (row by row) that holds no.
    void ResetNumber(int no);
};
