// The animator component: runs a controller's state machines on its object in the frame's
// animation step and writes the current states' clips to the objects below it.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;          // empty: no state (no controller yet, or no such layer)
    float normalizedTime = 0;  // passes 1 at the end of the clip; keeps growing (loops count up)
    float length = 0;          // seconds of the state's clip
    bool loop = false;
};

class Animator : public Component {
public:
    static void Register();
    Animator();
    ~Animator() override;

    // The controller file is loaded by address when the object wakes or starts; until it has
    // loaded (a later frame) the animator is in no state. A broken file leaves it inert.
    void Awake() override;
    void Start() override;
    // One step: transitions on the time reached so far, then time advances and clips are written.
    void LateUpdate(float dt) override;

    void LoadController(const std::string& address);
    // A controller made in code (tests); enters every layer's default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return m_ctl.get(); }
    bool Loading() const { return m_loading; }

    // Parameters. A change is acted on at once: a transition whose conditions now hold is taken
    // in the call, so code that polls the state later in the same frame sees the new state
    // (time 0). Values set before the controller has loaded are kept and applied once it has;
    // names the controller lacks are logged once each.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    bool GetBool(const std::string& name) const;  // triggers: whether it is set
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool HasParameter(std::string_view name) const;

    // Per-layer state.
    int LayerCount() const { return int(m_layers.size()); }
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    std::string GetCurrentStateName(int layer) const;
    bool IsInState(int layer, std::string_view stateName) const;
    float GetNormalizedTime(int layer) const;
    // Jumps to a state at once (layer -1: the first layer that has it), from the given normalised time.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0);

    std::string m_controller;  // editor field: asset address of the controller file

private:
    // State mirrored for automation: layer 0's state and normalised time.
    std::string m_stateName;
    float m_normalizedTime = 0;
    struct LayerRun {
        int state = -1;
        float time = 0;      // seconds in the state (scaled by speed)
        float prevNorm = 0;  // normalised time before the last step, to see exit times crossed in loops
    };
    struct PendingOp {
        enum Kind { Trigger, ResetTrigger, Bool, Int, Float, Play } kind;
        std::string name;
        float value = 0;
        int layer = -1;
    };
    void Enter(int layer, int state, float normalizedTime);
    float Length(const AnimatorState& s) const;
    float Normalized(const AnimatorLayer& l, const LayerRun& r) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, const AnimatorState& s, const LayerRun& r, float norm) const;
    const AnimatorTransition* Choose(int layer) const;
    void EvaluateNow();
    void Fire(int layer, const AnimatorTransition& t);
    void ApplyPose();
    int Param(const std::string& name, ParamType type, const char* what);
    void Queue(PendingOp op);
    void Mirror();
    void Report(const std::string& message);

    std::shared_ptr<const AnimatorController> m_ctl;
    std::vector<float> m_values;  // one per parameter; triggers and bools are 0 or 1
    std::vector<LayerRun> m_layers;
    std::vector<std::vector<bool>> m_missing, m_reported;  // per clip, per track: object not found
    std::vector<PendingOp> m_pending;
    std::set<std::string> m_unknownLogged;
    bool m_loading = false, m_loadTried = false, m_broken = false;
};

// A no-code way to drive an animator parameter from a button or event binding.
class AnimatorParameter : public Component {
public:
    static void Register();
    void Trigger();
    void SetBool(int on);
    void ToggleBool();
    void SetInteger(int value);
    Animator* m_animator = nullptr;  // default: the animator on the same object or above
    std::string m_parameter;

private:
    Animator* Target();
};

}  // namespace engine
