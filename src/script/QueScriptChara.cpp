/*
 * Drives one character's scene object: it looks up the face objects once, then places the
 * character, picks the one visible face and fires animations. Placing, showing and face changes
 * run Init first, so they work before the object wakes. A frame counter set by SetAnim and run
 * down by Update lets CheckAnim report an animation that the animator may not have entered yet.
 */
#include "script/QueScriptChara.h"

#include <string>

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/anim/Animator.h"

namespace {
// Depth first, children in order, each child tested before its own children.
engine::Object* FindFaceNode(const engine::Object* o) {
    for (const auto& c : o->Children()) {
        if (c->Name() == "face") return c.get();
        if (engine::Object* f = FindFaceNode(c.get())) return f;
    }
    return nullptr;
}
}  // namespace

void QueScriptChara::Init() {
    if (m_init) return;
    // Set before the work is done, because SetFace(1) below calls Init again.
    m_init = true;
    m_rect = GetObject();
    if (!m_rect) return;
    const engine::Vec2 p = m_rect->LocalPosition();
    m_pos[0] = p.x;
    m_pos[1] = p.y;
    m_pos[2] = 0;
    if (engine::Object* node = FindFaceNode(m_rect)) {
        // The last slot stays null: 3 children give 8 slots and lookups of face1 to face7, 10
        // children give 11 slots and face1 to face10.
        const size_t count = node->ChildCount() >= 8 ? node->ChildCount() + 1 : 8;
        m_face.assign(count, nullptr);
        for (size_t i = 1; i < count; ++i) m_face[i - 1] = node->Find("face" + std::to_string(i));
    }
    SetFace(1);
}

engine::Animator* QueScriptChara::GetAnimator() const {
    return GetObject() ? GetObject()->GetComponent<engine::Animator>() : nullptr;
}

void QueScriptChara::SetVisible(bool visible) {
    Init();
    // A character kept hidden in its scene until a script needs it comes out with its picture.
    if (visible && !GetObject()->ActiveSelf()) GetObject()->SetActive(true);
    // Hiding switches off the first child and leaves the root active.
    if (m_rect && m_rect->ChildCount() > 0) m_rect->Child(0)->SetActive(visible);
}

void QueScriptChara::SetX(float x) {
    Init();
    m_pos[0] = x;
    if (m_rect) m_rect->SetLocalPosition({m_pos[0], m_pos[1]});
}

void QueScriptChara::SetY(float y) {
    Init();
    m_pos[1] = y;
    if (m_rect) m_rect->SetLocalPosition({m_pos[0], m_pos[1]});
}

void QueScriptChara::MovePos(int pos) {
    if (!GetObject()) return;
    if (pos < 0) GetObject()->SetAsLastSibling();
    else GetObject()->SetSiblingIndex(pos);
}

void QueScriptChara::SetFace(int no) {
    Init();
    // 0 and 1 both pick slot 0; a negative number matches no slot and hides every face.
    const int shown = no > 0 ? no - 1 : no;
    for (size_t i = 0; i < m_face.size(); ++i)
        if (m_face[i]) m_face[i]->SetActive(int(i) == shown);
}

int QueScriptChara::ShownFace() const {
    for (size_t i = 0; i < m_face.size(); ++i)
        if (m_face[i] && m_face[i]->ActiveSelf()) return int(i) + 1;
    return 0;
}

void QueScriptChara::SetAnim(int no) {
    if (engine::Animator* a = GetAnimator()) a->SetTrigger("Start" + std::to_string(no));
    m_animTime = kAnimFrames;
}

bool QueScriptChara::CheckAnim(int no) {
    if (m_animTime > 0) return true;
    engine::Animator* a = GetAnimator();
    if (!a) return false;
    const int layer = no - 1;
    if (layer < 0 || layer >= a->LayerCount()) return false;
    const engine::AnimatorStateInfo info = a->GetCurrentStateInfo(layer);
    // A looping state counts as finished, since waiting for its end would never stop.
    return !info.loop && info.normalizedTime < 1;
}

void QueScriptChara::Update(float) {
    if (m_animTime > 0) --m_animTime;
}

void QueScriptChara::Register() {
    engine::Registry::Get().Register<QueScriptChara>("QueScriptChara").State("m_animTime", &QueScriptChara::m_animTime);
}
