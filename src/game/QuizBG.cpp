#include "game/QuizBG.h"

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/ui/Image.h"
#include "game/GameMainScene.h"
#include "game/ItemMainObject.h"

void QuizBG::Start() { BuildItemData(); }

void QuizBG::OnDestroy() {
    m_scene = nullptr;
    m_itemData.clear();
}

void QuizBG::BuildItemData() {
    if (m_itemBuilt) return;
    m_itemBuilt = true;
    engine::Object* node = GetObject()->Find("Item");
    if (!node) return;
    for (const auto& child : node->Children())
        if (auto* item = child->GetComponent<ItemMainObject>()) m_itemData.push_back(item);
}

void QuizBG::SetScene(GameMainScene* scene) {
    m_scene = scene;
    BuildItemData();
    for (auto* item : m_itemData) item->SetScene(scene);
}

void QuizBG::StartDraw() {
    BuildItemData();
    ++m_drawCount;
    for (auto* item : m_itemData) item->StartDraw();
}

void QuizBG::OnClick(int no) {
    if (m_scene && no >= 0 && size_t(no) < m_hotspotBg.size() && m_hotspotBg[size_t(no)] > 0)
        m_scene->ChangeBG(m_hotspotBg[size_t(no)]);
}

void QuizBG::OnClick() {
    if (m_scene && m_hotspotOneBg > 0) m_scene->ChangeBG(m_hotspotOneBg);
}

void QuizBG::DoorClick() {
    if (m_scene && m_doorBg > 0) m_scene->ChangeBG(m_doorBg);
}

void QuizBG::StartSaveData() {
    if (m_scene) m_scene->StartGameSave();
}

void QuizBG::SetDrawObject(engine::Object* obj) {
    if (!obj) return;
    obj->SetActive(true);
    if (auto* image = obj->GetComponent<engine::Image>()) image->m_color.a = 1;
}

void QuizBG::Register() {
    engine::Registry::Get()
        .Register<QuizBG>("QuizBG")
        .Field("leftBg", &QuizBG::m_leftBg)
        .Field("rightBg", &QuizBG::m_rightBg)
        .Field("backBg", &QuizBG::m_backBg)
        .Field("hotspotBg", &QuizBG::m_hotspotBg)
        .Field("hotspotOneBg", &QuizBG::m_hotspotOneBg)
        .Field("doorBg", &QuizBG::m_doorBg)
        .State("m_drawCount", &QuizBG::m_drawCount)
        .Op("OnClick", [](QuizBG& v, int no) { v.OnClick(no); })
        .Op("OnClickOne", [](QuizBG& v, int) { v.OnClick(); }, false)
        .Op("DoorClick", [](QuizBG& v, int) { v.DoorClick(); }, false);
}
