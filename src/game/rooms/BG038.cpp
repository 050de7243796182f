/*
 * Shows at most one picture of m_image at a time, chosen by m_no, which counts from 1. Entering
 * the view switches it off.
 */
#include "game/rooms/BG038.h"

#include "engine/Object.h"
#include "engine/Registry.h"
#include "shell/GlobalDataDefine.h"

void BG038::StartDraw() {
    RoomView::StartDraw();
    for (auto* o : m_image) SetActive(o, false);
    m_no = 0;
}

void BG038::OnClick() {
    if (SelectedItem() != ItemListHost::ITEM_ID_REMOCON) return;
    const int count = int(m_image.size());
    // The old picture is hidden before the count moves on, while m_no still points to it.
    if (m_no > 0 && m_no <= count) SetActive(m_image[size_t(m_no - 1)], false);
    ++m_no;
    // With five pictures, the fifth tap before the clear makes m_no 5, above 4, so it goes to 0;
    // after the clear it shows the fifth.
    const int reachable = IsClear() ? count : count - 1;
    if (m_no > reachable) m_no = 0;
    else SetActive(m_image[size_t(m_no - 1)], true);
    PlaySe(GLOBAL_SE_TV_NO);
}

void BG038::Register() {
    engine::Registry::Get()
        .Register<BG038>("BG038")
        .Base("RoomView")
        .Field("image", &BG038::m_image)
        .State("m_no", &BG038::m_no);
}
