/*
 * Keeps one running state per layer of a loaded controller and moves it on as parameter values
 * change and time passes. SetController takes the parsed controller and rebuilds the shared arrays
 * (parameter values, layer runs, per-clip flags), which are indexed like the controller's own
 * lists. A value that is set is stored and transitions are tested at once; LateUpdate tests them
 * again, advances time and writes the clips. Both routes go through Choose, Fire and Enter. Before
 * a controller exists, setters and Play go into a queue that SetController replays.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"

namespace engine {

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Awake() {
    if (!m_controller.empty()) LoadController(m_controller);
}

void Animator::Start() {
    // Added in code: the address was set after Awake.
    if (!m_loadTried && !m_controller.empty()) LoadController(m_controller);
}

void Animator::Report(const std::string& message) {
    Object* o = GetObject();
    Log("Animator on " + (o ? o->Path() : std::string("?")) + ": " + message);
}

// The call returns before the file is read, with the old controller, if there is one, still
// running. It is replaced only once the new file has parsed; a failure leaves it in place.
void Animator::LoadController(const std::string& address) {
    // Set before the early returns, so Start does not try again after a load that failed in Awake.
    m_loadTried = true;
    m_controller = address;
    Engine* e = Engine::Current();
    if (!e) return Report("no engine to load the controller '" + address + "' with");
    Assets& assets = e->GetAssets();
    std::string path = assets.PathOf(address);
    if (path.empty()) {
        m_broken = true;
        return Report("no controller at address '" + address + "'");
    }
    m_loading = true;
    struct Result {
        std::shared_ptr<const AnimatorController> ctl;
        std::string error;
    };
    auto result = std::make_shared<Result>();
    // Reading and parsing happen on the worker; only the hand-over runs on the main thread.
    assets.RunOnWorker(
        [result, path, address] {
            auto text = ReadFileText(path, 4u << 20);
            if (!text) {
                result->error = path + ": cannot read the controller '" + address + "'";
                return;
            }
            result->ctl = AnimatorController::Parse(*text, path, result->error);
        },
        Guard([this, result, address] {
            if (m_controller != address) return;  // another load replaced this one
            m_loading = false;
            if (!result->ctl) {
                m_broken = true;
                return Report(result->error);
            }
            SetController(result->ctl);
        }));
}

// Starts afresh with default values and default states. A null controller leaves the arrays empty,
// so LayerCount is 0 and the per-layer loops do nothing. m_unknownLogged is kept, so a name
// already reported stays quiet with the next controller too.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_ctl = std::move(controller);
    m_loading = false;
    m_broken = !m_ctl;
    m_values.clear();
    m_layers.clear();
    m_missing.clear();
    m_reported.clear();
    if (!m_ctl) return Mirror();
    // The order must match the controller's params, because conditions and speedParam hold indices
    // into this array.
    for (auto& p : m_ctl->params) m_values.push_back(p.defaultValue);
    for (auto& c : m_ctl->clips) {
        m_missing.emplace_back(c.tracks.size(), false);
        m_reported.emplace_back(c.tracks.size(), false);
    }
    m_layers.resize(m_ctl->layers.size());
    // Must come before the replay below: its setters test transitions, and Choose indexes the
    // states with the current one without a check.
    for (size_t i = 0; i < m_layers.size(); ++i) Enter(int(i), m_ctl->layers[i].defaultState, 0);
    // What the game asked for while the file was loading, in the order it asked.
    auto pending = std::move(m_pending);
    m_pending.clear();
    for (auto& op : pending) {
        switch (op.kind) {
        case PendingOp::Trigger: SetTrigger(op.name); break;
        case PendingOp::ResetTrigger: ResetTrigger(op.name); break;
        case PendingOp::Bool: SetBool(op.name, op.value != 0); break;
        case PendingOp::Int: SetInteger(op.name, int(op.value)); break;
        case PendingOp::Float: SetFloat(op.name, op.value); break;
        case PendingOp::Play: Play(op.name, op.layer, op.value); break;
        }
    }
    Mirror();
}

// --- parameters ---

int Animator::Param(const std::string& name, ParamType type, const char* what) {
    // Gives the index into m_values, or -1. A float setter on an int parameter is refused,
    // although both are stored as floats.
    int i = m_ctl->FindParam(name);
    ParamType have = i >= 0 ? m_ctl->params[size_t(i)].type : type;
    // Bools and triggers share their storage; either setter works on either.
    auto flag = [](ParamType t) { return t == ParamType::Bool || t == ParamType::Trigger; };
    if (i >= 0 && (have == type || (flag(have) && flag(type)))) return i;
    // One insert both tests and marks the name, so a setter called every frame with a bad name
    // logs once.
    if (m_unknownLogged.insert(name).second) {
        if (i < 0) Report("no parameter '" + name + "' in " + m_ctl->file);
        else Report("parameter '" + name + "' is not a " + what + " in " + m_ctl->file);
    }
    return -1;
}

void Animator::Queue(PendingOp op) {
    // Only while a load is under way or about to start; otherwise nothing will ever apply it.
    if (m_broken || !(m_loading || (!m_loadTried && !m_controller.empty()))) return;
    // For plain values only the latest counts, and it moves to the end: speed 1, trigger go, speed
    // 2 is kept as trigger go, speed 2. Triggers and plays are kept as often as they were asked
    // for, because each can cause its own transition.
    if (op.kind != PendingOp::Trigger && op.kind != PendingOp::Play)
        std::erase_if(m_pending, [&](const PendingOp& p) { return p.kind == op.kind && p.name == op.name; });
    if (m_pending.size() < 256) m_pending.push_back(std::move(op));
}

void Animator::SetTrigger(const std::string& name) {
    if (!m_ctl) return Queue({PendingOp::Trigger, name});
    if (int i = Param(name, ParamType::Trigger, "trigger"); i >= 0) {
        // Stays 1 until a transition uses it or ResetTrigger clears it, so a trigger set early
        // waits for a state that reacts to it.
        m_values[size_t(i)] = 1;
        EvaluateNow();
    }
}

// Does not test transitions itself; one that waits for the value to be 0 is found by a later
// setter or by LateUpdate.
void Animator::ResetTrigger(const std::string& name) {
    if (!m_ctl) return Queue({PendingOp::ResetTrigger, name});
    if (int i = Param(name, ParamType::Trigger, "trigger"); i >= 0) m_values[size_t(i)] = 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (!m_ctl) return Queue({PendingOp::Bool, name, value ? 1.f : 0.f});
    if (int i = Param(name, ParamType::Bool, "bool"); i >= 0) {
        m_values[size_t(i)] = value ? 1.f : 0.f;
        EvaluateNow();
    }
}

void Animator::SetInteger(const std::string& name, int value) {
    if (!m_ctl) return Queue({PendingOp::Int, name, float(value)});
    if (int i = Param(name, ParamType::Int, "int"); i >= 0) {
        m_values[size_t(i)] = float(value);
        EvaluateNow();
    }
}

void Animator::SetFloat(const std::string& name, float value) {
    if (!m_ctl) return Queue({PendingOp::Float, name, value});
    if (int i = Param(name, ParamType::Float, "float"); i >= 0) {
        m_values[size_t(i)] = value;
        EvaluateNow();
    }
}

bool Animator::HasParameter(std::string_view name) const { return m_ctl && m_ctl->FindParam(name) >= 0; }

// A nonzero value reads as true, whatever the parameter's type. The getters do not look into the
// queue, so before the controller is there they give false or 0 even after a setter.
bool Animator::GetBool(const std::string& name) const {
    int i = m_ctl ? m_ctl->FindParam(name) : -1;
    return i >= 0 && m_values[size_t(i)] != 0;
}

int Animator::GetInteger(const std::string& name) const {
    int i = m_ctl ? m_ctl->FindParam(name) : -1;
    return i >= 0 ? int(m_values[size_t(i)]) : 0;
}

float Animator::GetFloat(const std::string& name) const {
    int i = m_ctl ? m_ctl->FindParam(name) : -1;
    return i >= 0 ? m_values[size_t(i)] : 0.f;
}

// --- states ---

float Animator::Length(const AnimatorState& s) const { return s.clip >= 0 ? m_ctl->clips[size_t(s.clip)].length : 0.f; }

// Two seconds into a clip of 0.8 gives 2.5, that is two whole loops and a half. In a state of
// length 0, an exit time of 1 is met at once.
float Animator::Normalized(const AnimatorLayer& l, const LayerRun& r) const {
    if (r.state < 0) return 0;
    float len = Length(l.states[size_t(r.state)]);
    // A state with nothing to play has played through as soon as it is entered.
    return len > 0 ? r.time / len : 1.f;
}

void Animator::Enter(int layer, int state, float normalizedTime) {
    LayerRun& r = m_layers[size_t(layer)];
    r.state = state;
    float len = Length(m_ctl->layers[size_t(layer)].states[size_t(state)]);
    r.time = normalizedTime * len;
    r.prevNorm = normalizedTime;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!m_ctl || layer < 0 || layer >= LayerCount()) return info;
    const AnimatorLayer& l = m_ctl->layers[size_t(layer)];
    const LayerRun& r = m_layers[size_t(layer)];
    if (r.state < 0) return info;
    const AnimatorState& s = l.states[size_t(r.state)];
    info.name = s.name;
    info.normalizedTime = Normalized(l, r);
    info.length = Length(s);
    info.loop = s.loop;
    return info;
}

std::string Animator::GetCurrentStateName(int layer) const { return GetCurrentStateInfo(layer).name; }

bool Animator::IsInState(int layer, std::string_view stateName) const {
    if (!m_ctl || layer < 0 || layer >= LayerCount()) return false;
    int s = m_layers[size_t(layer)].state;
    return s >= 0 && m_ctl->layers[size_t(layer)].states[size_t(s)].name == stateName;
}

float Animator::GetNormalizedTime(int layer) const { return GetCurrentStateInfo(layer).normalizedTime; }

// Ignores conditions and uses up no triggers. It works on an inactive object too, and the pose is
// written by the next LateUpdate.
void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (!m_ctl) return Queue({PendingOp::Play, stateName, normalizedTime, layer});
    for (int i = 0; i < LayerCount(); ++i) {
        if (layer >= 0 && i != layer) continue;
        int s = m_ctl->layers[size_t(i)].FindState(stateName);
        if (s < 0) continue;
        Enter(i, s, normalizedTime);
        // Stops at the first layer found, so with layer -1 a state name shared by two layers moves
        // only the lower-numbered one.
        return Mirror();
    }
    if (m_unknownLogged.insert("state:" + stateName).second)
        Report("no state '" + stateName + "' to play in " + m_ctl->file);
}

// An empty list holds, which lets a transition depend on its exit time alone.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        float v = m_values[size_t(c.param)];
        bool ok = false;
        switch (c.op) {
        case ConditionOp::If: ok = v != 0; break;
        case ConditionOp::IfNot: ok = v == 0; break;
        case ConditionOp::Equals: ok = v == c.value; break;
        case ConditionOp::NotEquals: ok = v != c.value; break;
        case ConditionOp::Greater: ok = v > c.value; break;
        case ConditionOp::Less: ok = v < c.value; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Take a loop with exit time 0.75. Stepping from 1.6 to 1.8 compares floor(1.05) = 1 with
// floor(0.85) = 0, so it was crossed; the next step, 1.8 to 2.0, compares 1 with 1 and must wait
// for the next cycle. An exit time of 1 or more counts from entering the state and stays reached
// once passed.
bool Animator::ExitTimeReached(const AnimatorTransition& t, const AnimatorState& s, const LayerRun& r,
                               float norm) const {
    if (!t.hasExitTime) return true;
    if (norm < t.exitTime) return false;
    // In a loop, an exit time below 1 comes round once per cycle: it must have been crossed in the last step.
    if (s.loop && t.exitTime < 1) return std::floor(norm - t.exitTime) > std::floor(r.prevNorm - t.exitTime);
    return true;
}

// Layers share the values and are tested in order, so a trigger used up by layer 0 is no longer
// set for layer 1. Bools keep their value.
void Animator::Fire(int layer, const AnimatorTransition& t) {
    // The transition that used a trigger consumes it.
    for (const AnimatorCondition& c : t.conditions)
        if (m_ctl->params[size_t(c.param)].type == ParamType::Trigger) m_values[size_t(c.param)] = 0;
    Enter(layer, t.to, 0);
}

// Any-state transitions come before the state's own, and the first that holds wins, so list order
// is priority. An any-state transition into the current state needs toSelf; otherwise a bool that
// stays true would restart the state in every step.
const AnimatorTransition* Animator::Choose(int layer) const {
    const AnimatorLayer& l = m_ctl->layers[size_t(layer)];
    const LayerRun& r = m_layers[size_t(layer)];
    float norm = Normalized(l, r);
    const AnimatorState& cur = l.states[size_t(r.state)];
    for (const AnimatorTransition& t : l.anyState)
        if ((t.to != r.state || t.toSelf) && ConditionsHold(t) && ExitTimeReached(t, cur, r, norm)) return &t;
    for (const AnimatorTransition& t : cur.transitions)
        if (ConditionsHold(t) && ExitTimeReached(t, cur, r, norm)) return &t;
    return nullptr;
}

// Takes at most one transition per layer in each call, so several setters in one frame can move a
// layer through several states. The objects are not written until LateUpdate.
void Animator::EvaluateNow() {
    // A frozen (inactive) animator only stores the value.
    if (!m_ctl || !IsActiveAndEnabled()) return;
    bool changed = false;
    for (int li = 0; li < LayerCount(); ++li)
        if (const AnimatorTransition* t = Choose(li)) {
            Fire(li, *t);
            changed = true;
        }
    if (changed) Mirror();
}

void Animator::LateUpdate(float dt) {
    if (!m_ctl) return;
    // Choose needs prevNorm from the previous step, so it is overwritten only afterwards, and
    // before time moves on. A state just entered already advances by dt in this step.
    for (int li = 0; li < LayerCount(); ++li) {
        const AnimatorLayer& l = m_ctl->layers[size_t(li)];
        LayerRun& r = m_layers[size_t(li)];
        // At most one transition per layer and step, taken on the time reached so far: every
        // state entered is shown, and its end is visible for a frame before it is left.
        if (const AnimatorTransition* t = Choose(li)) Fire(li, *t);
        const AnimatorState& s = l.states[size_t(r.state)];
        // The parameter multiplies the state's own speed: 2 times 0.5 plays at normal pace. A
        // product below 0 counts as 0, so the clip pauses and does not run backwards.
        float speed = s.speed * (s.speedParam >= 0 ? m_values[size_t(s.speedParam)] : 1.f);
        r.prevNorm = Normalized(l, r);
        r.time += dt * std::max(0.f, speed);
    }
    ApplyPose();
    Mirror();
}

// Layers write in order, so where two of them animate the same property of one object, the later
// layer's value stays.
void Animator::ApplyPose() {
    Object* root = GetObject();
    if (!root) return;
    for (int li = 0; li < LayerCount(); ++li) {
        const AnimatorLayer& l = m_ctl->layers[size_t(li)];
        const LayerRun& r = m_layers[size_t(li)];
        const AnimatorState& s = l.states[size_t(r.state)];
        if (s.clip < 0) continue;
        const AnimationClip& clip = m_ctl->clips[size_t(s.clip)];
        float t = r.time;
        // Comes first because fmod by 0 gives no number. With a length of 1, a time of 2.5 is
        // sampled at 0.5 in a loop and at 1 otherwise. The state's loop flag decides, not the
        // clip's.
        if (clip.length <= 0) t = 0;
        else if (s.loop) t = std::fmod(t, clip.length);
        else t = std::min(t, clip.length);
        auto& missing = m_missing[size_t(s.clip)];
        clip.Apply(*root, t, &missing);
        auto& reported = m_reported[size_t(s.clip)];
        for (size_t i = 0; i < missing.size(); ++i)
            if (missing[i] && !reported[i]) {
                reported[i] = true;
                Report("clip '" + clip.name + "' animates '" + clip.tracks[i].path +
                       "', which is not below this object");
            }
    }
}

void Animator::Mirror() {
    AnimatorStateInfo info = GetCurrentStateInfo(0);
    m_stateName = info.name;
    m_normalizedTime = info.normalizedTime;
}

// --- the parameter driver ---

Animator* AnimatorParameter::Target() {
    // The search is repeated for each call and its result is not stored, so the driver follows
    // when its object is moved under another animator. With none found, the calls do nothing.
    if (m_animator) return m_animator;
    return GetObject() ? GetObject()->GetComponentInParent<Animator>() : nullptr;
}

void AnimatorParameter::Trigger() {
    if (Animator* a = Target()) a->SetTrigger(m_parameter);
}

void AnimatorParameter::SetBool(int on) {
    if (Animator* a = Target()) a->SetBool(m_parameter, on != 0);
}

void AnimatorParameter::ToggleBool() {
    if (Animator* a = Target()) a->SetBool(m_parameter, !a->GetBool(m_parameter));
}

void AnimatorParameter::SetInteger(int value) {
    if (Animator* a = Target()) a->SetInteger(m_parameter, value);
}

// The two State entries point at the copies that Mirror refreshes, so they show layer 0 only.
void Animator::Register() {
    Registry::Get()
        .Register<Animator>("Animator")
        .Field("controller", &Animator::m_controller)
        .State("state", &Animator::m_stateName)
        .State("normalizedTime", &Animator::m_normalizedTime);
}

void AnimatorParameter::Register() {
    Registry::Get()
        .Register<AnimatorParameter>("AnimatorParameter")
        .Field("animator", &AnimatorParameter::m_animator)
        .Field("parameter", &AnimatorParameter::m_parameter)
        .Op("Trigger", &AnimatorParameter::Trigger)
        .Op("SetBool", &AnimatorParameter::SetBool)
        .Op("ToggleBool", &AnimatorParameter::ToggleBool)
        .Op("SetInteger", &AnimatorParameter::SetInteger);
}

}  // namespace engine
