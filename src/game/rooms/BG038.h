// View 38, the TV: each tap with the remote steps to the next channel, then off. Before the clear
// the last channel cannot be reached.
#pragma once

#include <vector>

#include "game/rooms/RoomView.h"

class BG038 final : public RoomView {
public:
    static void Register();

    void StartDraw() override;
    void OnClick() override;

    std::vector<engine::Object*> m_image;  // the channels' pictures
    int m_no = 0;                          // the channel shown, 0: off
};
