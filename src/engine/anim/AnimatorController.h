// Animator controllers: parameters, layers of states with clips, and the transitions between them,
// read from a JSON file (the format is described in docs/animator.md).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class ParamType { Trigger, Bool, Int, Float };

struct AnimatorParamDef {
    std::string name;
    ParamType type = ParamType::Bool;
    float defaultValue = 0;  // bools and triggers: 0 or 1; ints: whole numbers
};

enum class ConditionOp { If, IfNot, Equals, NotEquals, Greater, Less };

struct AnimatorCondition {
    int param = -1;  // index into the controller's parameters
    ConditionOp op = ConditionOp::If;
    float value = 0;
};

struct AnimatorTransition {
    int to = -1;  // state index in the same layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;   // normalised time of the source state
    float duration = 0;   // read and kept; switches are instant
    bool toSelf = false;  // any-state transitions only: may restart the state it is already in
};

struct AnimatorState {
    std::string name;
    int clip = -1;  // index into the controller's clips; -1 = nothing animated
    float speed = 1;
    int speedParam = -1;  // a float parameter multiplying the speed, or -1
    bool loop = false;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;
    std::vector<AnimatorTransition> anyState;  // tried before the current state's own transitions
    int FindState(std::string_view name) const;
};

struct AnimatorController {
    std::string file;  // for messages
    std::vector<AnimatorParamDef> params;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorLayer> layers;
    int FindParam(std::string_view name) const;

    // Reads a controller; nullptr with 'error' set to "where: what is wrong" when the text is not a
    // valid controller. Touches no engine state, so it may run on a worker.
    static std::shared_ptr<const AnimatorController> Parse(const std::string& text, const std::string& file,
                                                           std::string& error);
};

}  // namespace engine
