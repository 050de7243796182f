/*
 * Keeps the room views in a list and makes one of them active at a time. SetScene gives every view
 * the host and then shows the stored view through ChangeBG. The navigation buttons read the
 * neighbours of the current view and go through ChangeBG as well, which resets sound and text,
 * redraws the new view and sets the buttons.
 */
#include "game/QuizData.h"

#include "engine/Object.h"
#include "engine/Registry.h"
#include "game/QuizBG.h"
#include "game/RoomHost.h"
#include "shell/GlobalDataDefine.h"
#include "state/GlobalData.h"

void QuizData::Start() { BuildList(); }

void QuizData::OnDestroy() {
    m_bgList.clear();
    m_scene = nullptr;
}

void QuizData::BuildList() {
    if (!m_bgList.empty()) return;
    // A child without a QuizBG still takes a place as nullptr, because a view's number is its
    // position: child 0 is view 1. Loops over the list must test for null.
    for (const auto& child : GetObject()->Children()) m_bgList.push_back(child->GetComponent<QuizBG>());
}

QuizBG* QuizData::GetBG(int no) const {
    // Numbers below 1 are refused before the cast to size_t, which would turn them into huge
    // values.
    if (no < 1 || size_t(no) > m_bgList.size()) return nullptr;
    return m_bgList[size_t(no - 1)];
}

void QuizData::SetScene(RoomHost* scene) {
    BuildList();
    m_scene = scene;
    for (auto* bg : m_bgList)
        if (bg) bg->SetScene(scene);
    // Only after every view has the scene, since showing a view runs its StartDraw, which may use
    // it.
    ChangeBG(GlobalData::GetBgNo());
}

void QuizData::ChangeBG(int no) {
    BuildList();
    if (m_scene) {
        // Done before the new view's StartDraw, so a loop sound or text that it starts is not
        // cleared by this call.
        m_scene->StopLoopSe();
        m_scene->SetInfoText(0, 0);
    }
    m_bgNo = no;
    // The stored number is taken as it is (any value a save file held): compared, never shifted,
    // so that no number can overflow. One without a view shows none and offers no way on; the
    // warp list still leads out.
    QuizBG* shown = GetBG(no);
    if (!shown && m_scene) {
        m_scene->SetLeftButtonActive(false);
        m_scene->SetRightButtonActive(false);
        m_scene->SetBackButtonActive(false);
    }
    for (size_t i = 0; i < m_bgList.size(); ++i) {
        QuizBG* bg = m_bgList[i];
        if (!bg) continue;
        if (bg == shown) {
            // The view is drawn while still inactive, so it becomes active with its contents
            // already set.
            bg->StartDraw();
            bg->GetObject()->SetActive(true);
            if (m_scene) {
                m_scene->SetLeftButtonActive(bg->m_leftBg > 0);
                m_scene->SetRightButtonActive(bg->m_rightBg > 0);
                m_scene->SetBackButtonActive(bg->m_backBg > 0);
            }
        } else {
            bg->GetObject()->SetActive(false);
        }
    }
}

void QuizData::OnLRButtonClick(bool left) {
    QuizBG* bg = GetBG(m_bgNo);
    if (!bg) return;
    const int target = left ? bg->m_leftBg : bg->m_rightBg;
    if (target <= 0) return;
    if (m_scene) m_scene->PlaySe(GLOBAL_SE_CURSOR_NO);
    ChangeBG(target);
}

void QuizData::OnBackButtonClick() {
    QuizBG* bg = GetBG(m_bgNo);
    if (!bg || bg->m_backBg <= 0) return;
    if (m_scene) m_scene->PlaySe(GLOBAL_SE_CURSOR_NO);
    ChangeBG(bg->m_backBg);
}

void QuizData::Register() {
    engine::Registry::Get()
        .Register<QuizData>("QuizData")
        .State("m_bgNo", &QuizData::m_bgNo)
        .Op("ChangeBG", &QuizData::ChangeBG)
        .Op("OnBackButtonClick", &QuizData::OnBackButtonClick)
        .Op("OnLRButtonClick", [](QuizData& q, int left) { q.OnLRButtonClick(left != 0); });
}
