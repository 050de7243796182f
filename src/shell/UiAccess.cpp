/*
 * Forwards component lookups and animator calls, with null accepted throughout, so a caller can
 * pass an unset reference or a failed lookup straight on.
 */
#include "shell/UiAccess.h"

#include "engine/Object.h"

#include "engine/anim/Animator.h"
#include "engine/text/Text.h"

namespace shell {

engine::Text* FindText(const engine::Object* obj) { return obj ? obj->GetComponent<engine::Text>() : nullptr; }
engine::Object* TextObject(engine::Text* text) { return text ? text->GetObject() : nullptr; }

engine::Animator* FindAnimator(const engine::Object* obj) {
    return obj ? obj->GetComponent<engine::Animator>() : nullptr;
}
void AnimSetBool(engine::Animator* anim, const std::string& name, bool value) {
    if (anim) anim->SetBool(name, value);
}
std::string AnimStateName(const engine::Animator* anim) { return anim ? anim->GetCurrentStateName(0) : std::string(); }
// A missing animator reports 1.0, so a wait for the time to reach 1 ends at once.
float AnimNormalizedTime(const engine::Animator* anim) {
    return anim ? anim->GetCurrentStateInfo(0).normalizedTime : 1.0f;
}

}  // namespace shell
