#include "shell/UiAccess.h"

#include "engine/Object.h"

#if __has_include("engine/text/Text.h")
#include "engine/text/Text.h"
#define LOCKBOX_HAS_TEXT 1
#endif
#if __has_include("engine/anim/Animator.h")
#include "engine/anim/Animator.h"
#define LOCKBOX_HAS_ANIMATOR 1
#endif

namespace shell {

#ifdef LOCKBOX_HAS_TEXT
engine::Text* FindText(const engine::Object* obj) { return obj ? obj->GetComponent<engine::Text>() : nullptr; }
void SetUiText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
engine::Object* TextObject(engine::Text* text) { return text ? text->GetObject() : nullptr; }
#else
engine::Text* FindText(const engine::Object*) { return nullptr; }
void SetUiText(engine::Text*, const std::string&) {}
engine::Object* TextObject(engine::Text*) { return nullptr; }
#endif

#ifdef LOCKBOX_HAS_ANIMATOR
engine::Animator* FindAnimator(const engine::Object* obj) { return obj ? obj->GetComponent<engine::Animator>() : nullptr; }
void AnimSetBool(engine::Animator* anim, const std::string& name, bool value) {
    if (anim) anim->SetBool(name, value);
}
std::string AnimStateName(const engine::Animator* anim) { return anim ? anim->GetCurrentStateName(0) : std::string(); }
float AnimNormalizedTime(const engine::Animator* anim) {
    return anim ? anim->GetCurrentStateInfo(0).normalizedTime : 1.0f;
}
#else
engine::Animator* FindAnimator(const engine::Object*) { return nullptr; }
void AnimSetBool(engine::Animator*, const std::string&, bool) {}
std::string AnimStateName(const engine::Animator*) { return {}; }
float AnimNormalizedTime(const engine::Animator*) { return 1.0f; }
#endif

}  // namespace shell
