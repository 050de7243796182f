// QueScriptChara: the component on a script character's root object: its position in the
// character layer, its faces (children "face1", "face2" ... of an object named "face") and its
// animations (animator triggers "Start" followed by a number).
#pragma once

#include <vector>

#include "engine/Component.h"
#include "script/QueScriptTypes.h"
#include "script/ScriptViews.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

class QueScriptChara : public engine::Component, public IScriptChara {
public:
    static void Register();
    using CHARA_FACE = QueScriptTypes::CHARA_FACE;
    // Frames during which an animation just fired counts as running, whatever the animator says.
    static constexpr int kAnimFrames = 10;

    std::vector<engine::Object*> m_face;  // slot i: the object of face i + 1
    engine::Object* m_rect = nullptr;
    float m_pos[3] = {0, 0, 0};

    void SetVisible(bool visible) override;
    void SetX(float x) override;
    void SetY(float y) override;
    float GetX() const override { return m_pos[0]; }
    float GetY() const override { return m_pos[1]; }
    void MovePos(int pos) override;
    void SetFace(int no) override;
    void SetAnim(int no) override;
    bool CheckAnim(int no) override;
    void TextSkip() override {}

    // Faces and position are taken when the object wakes, or at the first call before that.
    void Awake() override { Init(); }
    void Update(float dt) override;
    int FaceCount() const { return int(m_face.size()); }
    // The face shown (1-based), 0 when none.
    int ShownFace() const;

protected:
    void Init();
    engine::Animator* GetAnimator() const;
    bool m_init = false;
    int m_animTime = 0;
};
