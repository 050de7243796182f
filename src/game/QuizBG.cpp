/*
 * Gives a room view its items, its animator and guarded access to the game scene. SetScene stores
 * the host and hands it to the items; StartDraw then redraws them on each showing. Both the item
 * list and the animator are looked up on first use and kept. Calls that need the scene do nothing
 * while m_scene is null, so a view can run without one. Flags go straight to GlobalData and work
 * either way.
 */
#include "game/QuizBG.h"

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/ItemMainObject.h"
#include "shell/GlobalDataDefine.h"
#include "shell/ScreenText.h"
#include "state/GlobalData.h"

void QuizBG::Start() { BuildItemData(); }

void QuizBG::OnDestroy() {
    m_scene = nullptr;
    m_itemData.clear();
    m_anim = nullptr;
}

void QuizBG::BuildItemData() {
    if (m_itemBuilt) return;
    // Set before the search, so a view without an "Item" node is not searched again. Only direct
    // children of that node count, and items added later are not picked up.
    m_itemBuilt = true;
    engine::Object* node = GetObject()->Find("Item");
    if (!node) return;
    for (const auto& child : node->Children())
        if (auto* item = child->GetComponent<ItemMainObject>()) m_itemData.push_back(item);
}

void QuizBG::SetScene(RoomHost* scene) {
    m_scene = scene;
    // SetScene may come before Start; without this the items would never get the scene.
    BuildItemData();
    for (auto* item : m_itemData) item->SetScene(scene);
}

void QuizBG::StartDraw() {
    BuildItemData();
    ++m_drawCount;
    for (auto* item : m_itemData) item->StartDraw();
}

void QuizBG::OnClick(int) { OkSe(); }
void QuizBG::OnClick() { OkSe(); }
void QuizBG::DoorClick() { OkSe(); }

void QuizBG::StartSaveData() {
    if (m_scene) m_scene->StartGameSave();
}

void QuizBG::SetDrawObject(engine::Object* obj) {
    if (!obj) return;
    obj->SetActive(true);
    if (auto* image = obj->GetComponent<engine::Image>()) image->m_color.a = 1;
}

void QuizBG::SetActive(engine::Object* obj, bool on) { screens::SetActive(obj, on); }

bool QuizBG::IsFlag(int flag) {
    // The range is tested before the cast to the enum. Any number outside 0 to FLAG_MAX - 1 reads
    // as not set, and SetFlag ignores it.
    return flag >= 0 && flag < GlobalData::FLAG_MAX && GlobalData::IsFlag(GlobalData::FLAG_ID(flag));
}

void QuizBG::SetFlag(int flag) {
    if (flag >= 0 && flag < GlobalData::FLAG_MAX) GlobalData::SetFlag(GlobalData::FLAG_ID(flag));
}

bool QuizBG::IsClear() { return GlobalData::IsFlag(GlobalData::FLAG_ID_CLEAR); }

void QuizBG::PlaySe(int seNo) {
    // A negative number means silence.
    if (m_scene && seNo >= 0) m_scene->PlaySe(seNo);
}
void QuizBG::OkSe() { PlaySe(GLOBAL_SE_OK_NO); }
void QuizBG::CursorSe() { PlaySe(GLOBAL_SE_CURSOR_NO); }
void QuizBG::ClearSe() { PlaySe(GLOBAL_SE_CLEAR_NO); }

void QuizBG::ChangeBG(int no) {
    if (m_scene) m_scene->ChangeBG(no);
}

void QuizBG::GoTo(int no) {
    ChangeBG(no);
    OkSe();
}

void QuizBG::Block(bool on) {
    if (m_scene) m_scene->ClickNG(on);
}

QuizBG::ITEM_ID QuizBG::SelectedItem() const { return m_scene ? m_scene->GetSelectItem() : ItemListHost::ITEM_ID_NON; }

void QuizBG::GiveItem(int itemId) {
    if (!m_scene) return;
    m_scene->SetItemList(ITEM_ID(itemId));
    m_scene->StartDetailWindow(ITEM_ID(itemId));
}

void QuizBG::TakeItem(int itemId) {
    if (m_scene) m_scene->UnsetItemList(ITEM_ID(itemId));
}

void QuizBG::TakeCard(int flag, engine::Object* picture) {
    SetFlag(flag);
    SetActive(picture, false);
    if (m_scene) {
        m_scene->AddCardNum();
        m_scene->StartDetailWindow(ItemListHost::ITEM_ID_CARD);
    }
    // Last, so that the save is requested after the flag and the card count have changed.
    StartSaveData();
}

void QuizBG::ShowHint(int no) {
    if (m_scene) m_scene->SetInfoText(no, 0);
}

engine::Animator* QuizBG::Anim() {
    if (!m_animLooked) {
        // Remembers that the search was made, not just its result, so a view without an animator
        // does not repeat it on every call.
        m_animLooked = true;
        m_anim = GetObject()->GetComponent<engine::Animator>();
    }
    return m_anim;
}

void QuizBG::AnimTrigger(const std::string& name) {
    if (auto* a = Anim()) a->SetTrigger(name);
}
void QuizBG::AnimInt(const std::string& name, int value) {
    if (auto* a = Anim()) a->SetInteger(name, value);
}
void QuizBG::AnimBool(const std::string& name, bool value) {
    if (auto* a = Anim()) a->SetBool(name, value);
}

float QuizBG::AnimTime() {
    // A view without an animator has nothing to wait for.
    auto* a = Anim();
    // The 1 makes AnimFinished true at once. It would fail the test in AnimRewound, which
    // therefore checks for a missing animator itself.
    return a ? a->GetNormalizedTime(0) : 1;
}

// The lambdas pick one OnClick overload each and call virtual methods, so a derived view's
// override runs.
void QuizBG::Register() {
    engine::Registry::Get()
        .Register<QuizBG>("QuizBG")
        .Field("leftBg", &QuizBG::m_leftBg)
        .Field("rightBg", &QuizBG::m_rightBg)
        .Field("backBg", &QuizBG::m_backBg)
        .State("m_drawCount", &QuizBG::m_drawCount)
        .Op("OnClick", [](QuizBG& v, int no) { v.OnClick(no); })
        .Op(
            "OnClickOne", [](QuizBG& v, int) { v.OnClick(); }, false)
        .Op(
            "DoorClick", [](QuizBG& v, int) { v.DoorClick(); }, false)
        .Op(
            "NumberReset", [](QuizBG& v, int) { v.NumberReset(); }, false);
}
