/*
 * Shows the detail object of one item in an animated panel. Collect gathers the item objects once,
 * from whichever of Start, SetScene or StartWindow runs first. StartWindow and EndWindow switch
 * the animator's WindowIn flag, and Update then walks m_status through 2 to waiting when opening,
 * and through 11 back to closed when closing.
 */
#include "game/DetailWindow.h"

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/anim/Animator.h"
#include "game/ItemDetailObject.h"
#include "game/ItemListHost.h"

void DetailWindow::Start() { Collect(); }

void DetailWindow::Collect() {
    // The game scene may open the window before this object's first frame.
    if (m_collected) return;
    m_collected = true;
    m_anim = GetObject()->GetComponent<engine::Animator>();
    m_itemObject.clear();
    if (m_itemParent)
        for (auto& ch : m_itemParent->Children()) {
            // Null for a child without an ItemDetailObject; the loops over the list skip it.
            m_itemObject.push_back(ch->GetComponent<ItemDetailObject>());
            ch->SetActive(false);
        }
    for (ItemDetailObject* o : m_itemObject)
        if (o) o->SetScene(m_scene);
}

void DetailWindow::SetScene(ItemListHost* scene) {
    m_scene = scene;
    // Collect hands the scene on only the first time it runs; the loop covers later changes.
    Collect();
    for (ItemDetailObject* o : m_itemObject)
        if (o) o->SetScene(scene);
}

void DetailWindow::StartWindow(int itemId) {
    Collect();
    m_itemId = itemId;
    for (ItemDetailObject* o : m_itemObject) {
        if (!o) continue;
        const bool shown = o->GetId() == itemId;
        o->GetObject()->SetActive(shown);
        if (shown) o->StartDraw();
    }
    // An open panel only swaps its item and does not play the opening again.
    if (m_status == DETAIL_STATUS_NON) {
        m_status = DETAIL_STATUS_START_ANIM;
        if (m_anim) m_anim->SetBool("WindowIn", true);
    }
}

void DetailWindow::EndWindow(bool se) {
    // A panel still opening cannot be closed yet.
    if (m_status != DETAIL_STATUS_WAIT) return;
    if (se && m_seFunc) m_seFunc();
    m_status = DETAIL_STATUS_END_ANIM;
    // The item's object stays active, so it does not vanish while the panel is closing.
    m_itemId = -1;
    if (m_anim) m_anim->SetBool("WindowIn", false);
}

void DetailWindow::OnClickClose() {
    if (m_scene) m_scene->CloseDetailWindow();
    else EndWindow(true);
}

// Without an animator each animation counts as finished.
float DetailWindow::AnimTime() const { return m_anim ? m_anim->GetCurrentStateInfo(0).normalizedTime : 1.0f; }

void DetailWindow::Update(float) {
    switch (m_status) {
    case DETAIL_STATUS_START_ANIM: m_status = 2; break;  // one frame for the animator to enter its state
    case 2:
        if (AnimTime() >= 1) m_status = DETAIL_STATUS_WAIT;
        break;
    // Waits a frame as well, so that the finished opening is not taken for the end of the closing.
    case DETAIL_STATUS_END_ANIM: m_status = 11; break;
    case 11:
        if (AnimTime() >= 1) {
            m_status = DETAIL_STATUS_NON;
            m_itemId = -1;
        }
        break;
    default: break;
    }
}

void DetailWindow::Register() {
    engine::Registry::Get()
        .Register<DetailWindow>("DetailWindow")
        .Field("itemParent", &DetailWindow::m_itemParent)
        .State("m_status", &DetailWindow::m_status)
        .State("m_itemId", &DetailWindow::m_itemId)
        .Op("OnClickClose", &DetailWindow::OnClickClose)
        .Op("StartWindow", &DetailWindow::StartWindow)
        .Op("EndWindow", [](DetailWindow& w, int se) { w.EndWindow(se != 0); });
}
