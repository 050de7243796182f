// The shell's few touches of the engine's text element and animator, in one place.
#pragma once

#include <string>

namespace engine {
class Animator;
class Object;
class Text;
}  // namespace engine

namespace shell {

engine::Text* FindText(const engine::Object* obj);
engine::Object* TextObject(engine::Text* text);

engine::Animator* FindAnimator(const engine::Object* obj);
void AnimSetBool(engine::Animator* anim, const std::string& name, bool value);
// Layer 0's current state: its name and normalised time.
std::string AnimStateName(const engine::Animator* anim);
float AnimNormalizedTime(const engine::Animator* anim);

}  // namespace shell
