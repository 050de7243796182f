/*
 * Turns the JSON text of a controller into the index-based graph that the animator runs. Parse
 * makes an empty controller and hands it to a Reader, which checks and stores in one go:
 * parameters, clips, the states of each layer, then the transitions. Names are resolved to indices
 * on the way, so what a part refers to must have been read before it. A method that finds a fault
 * records a message with its place and returns false; the callers pass that up to Parse, which
 * drops the half-filled controller and returns null.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/Registry.h"
#include "engine/SceneData.h"

namespace engine {

using nlohmann::json;

// Returns the first match by position, or -1. The reader also calls it while a layer is still
// being filled, to catch a name used twice.
int AnimatorLayer::FindState(std::string_view n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return int(i);
    return -1;
}

// Conditions, speedParam and the animator's value array all rest on this index, so params must
// keep its order once the file has been read.
int AnimatorController::FindParam(std::string_view n) const {
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].name == n) return int(i);
    return -1;
}

namespace {

// Reads one controller document; the first fault found ends the read with its place in the file.
class Reader {
public:
    // Fills the controller in place, so after a failed Read it is incomplete and must not be used.
    explicit Reader(AnimatorController& c) : m_c(c) {}
    std::string error;

    // The order follows from the look-ups: states name clips and float parameters, and conditions
    // name parameters. Parameters and clips may be absent, layers may not.
    bool Read(const json& doc) {
        if (!doc.is_object()) return Fail("", "the file must hold a JSON object");
        if (!Keys(doc, "", {"parameters", "clips", "layers"})) return false;
        if (doc.contains("parameters") && !ReadParams(doc["parameters"])) return false;
        if (doc.contains("clips") && !ReadClips(doc["clips"])) return false;
        if (!doc.contains("layers") || !doc["layers"].is_array() || doc["layers"].empty())
            return Fail("layers", "wants a list of at least one layer");
        const json& layers = doc["layers"];
        // States first, so transitions may name states defined after them.
        m_c.layers.resize(layers.size());
        for (size_t i = 0; i < layers.size(); ++i)
            if (!ReadLayerStates(layers[i], m_c.layers[i], "layers[" + std::to_string(i) + "]")) return false;
        // Runs only when every layer got through the first pass, which also checked the shape of
        // the JSON that this pass indexes without asking again.
        for (size_t i = 0; i < layers.size(); ++i)
            if (!ReadLayerTransitions(layers[i], m_c.layers[i], "layers[" + std::to_string(i) + "]")) return false;
        return true;
    }

private:
    // Returns false so that a caller can record the message and leave in one statement. The result
    // reads like "layers[0].states[1]: wants an object".
    bool Fail(const std::string& where, const std::string& what) {
        error = where.empty() ? what : where + ": " + what;
        return false;
    }

    // Unknown keys are refused: a misspelt "exitTime" would otherwise silently change the graph.
    bool Keys(const json& obj, const std::string& where, std::initializer_list<const char*> allowed) {
        // Stops at the first unknown key and lists the allowed ones in the message. Missing keys
        // are not noticed here; the calling method tests for those it needs.
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool ok = false;
            for (const char* a : allowed) ok = ok || it.key() == a;
            if (!ok) {
                std::string list;
                for (const char* a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
                return Fail(where, "unknown key '" + it.key() + "' (known: " + list + ")");
            }
        }
        return true;
    }

    bool Name(const json& obj, const std::string& where, std::string& out) {
        if (!obj.contains("name") || !obj["name"].is_string() || obj["name"].get<std::string>().empty())
            return Fail(where, "wants a non-empty \"name\"");
        out = obj["name"].get<std::string>();
        return true;
    }

    // A missing key is no fault: out keeps what the caller put there, which is how defaults work
    // and how ReadClips tells an absent length from 0.
    bool Number(const json& obj, const char* key, const std::string& where, float& out) {
        if (!obj.contains(key)) return true;
        const json& v = obj[key];
        if (!v.is_number() || !std::isfinite(v.get<double>()))
            return Fail(where, std::string("\"") + key + "\" wants a number, got " + detail::JsonBrief(v));
        out = v.get<float>();
        return true;
    }

    bool Bool(const json& obj, const char* key, const std::string& where, bool& out) {
        if (!obj.contains(key)) return true;
        if (!obj[key].is_boolean())
            return Fail(where, std::string("\"") + key + "\" wants true or false, got " + detail::JsonBrief(obj[key]));
        out = obj[key].get<bool>();
        return true;
    }

    bool ReadParams(const json& list) {
        if (!list.is_array()) return Fail("parameters", "wants a list");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string where = "parameters[" + std::to_string(i) + "]";
            const json& p = list[i];
            if (!p.is_object()) return Fail(where, "wants an object");
            if (!Keys(p, where, {"name", "type", "default"})) return false;
            AnimatorParamDef d;
            if (!Name(p, where, d.name)) return false;
            if (m_c.FindParam(d.name) >= 0) return Fail(where, "parameter '" + d.name + "' is defined twice");
            std::string type = p.contains("type") && p["type"].is_string() ? p["type"].get<std::string>() : "";
            if (type == "trigger") d.type = ParamType::Trigger;
            else if (type == "bool") d.type = ParamType::Bool;
            else if (type == "int") d.type = ParamType::Int;
            else if (type == "float") d.type = ParamType::Float;
            else
                return Fail(where, "\"type\" wants \"trigger\", \"bool\", \"int\" or \"float\", got " +
                                       detail::JsonBrief(p.value("type", json())));
            if (p.contains("default")) {
                const json& v = p["default"];
                // No line here accepts a trigger, so a default on one is refused whatever its
                // value. An int takes 3 but not 3.0, while a float takes both.
                bool ok = (d.type == ParamType::Bool && v.is_boolean()) ||
                          (d.type == ParamType::Int && v.is_number_integer()) ||
                          (d.type == ParamType::Float && v.is_number());
                if (!ok) return Fail(where, "\"default\" does not suit a " + type + ": " + detail::JsonBrief(v));
                d.defaultValue = v.is_boolean() ? (v.get<bool>() ? 1.f : 0.f) : v.get<float>();
            }
            m_c.params.push_back(std::move(d));
        }
        return true;
    }

    bool ReadClips(const json& clips) {
        if (!clips.is_object()) return Fail("clips", "wants an object of clips by name");
        // The JSON object is walked in key order, not file order, so clips named idle and walk get
        // indices 0 and 1 however they are written. States find their clip through m_clipIndex and
        // do not depend on this.
        for (auto it = clips.begin(); it != clips.end(); ++it) {
            std::string where = "clips." + it.key();
            const json& c = it.value();
            if (!c.is_object()) return Fail(where, "wants an object");
            if (!Keys(c, where, {"length", "loop", "tracks"})) return false;
            AnimationClip clip;
            clip.name = it.key();
            // -1 marks a length that was not given, since 0 is a real value and means a pose. With
            // last keys at 0.5 and 1.2 in two tracks and no length, the clip lasts 1.2 seconds;
            // with "length": 0 it stays at 0.
            float length = -1;
            if (!Number(c, "length", where, length) || !Bool(c, "loop", where, clip.loop)) return false;
            if (c.contains("length") && length < 0) return Fail(where, "\"length\" must not be negative");
            if (c.contains("tracks") && !c["tracks"].is_array()) return Fail(where, "\"tracks\" wants a list");
            float lastKey = 0;
            if (c.contains("tracks")) {
                const json& tracks = c["tracks"];
                for (size_t i = 0; i < tracks.size(); ++i) {
                    Track t;
                    if (!ReadTrack(tracks[i], where + ".tracks[" + std::to_string(i) + "]", t)) return false;
                    lastKey = std::max(lastKey, t.keys.back().time);
                    clip.tracks.push_back(std::move(t));
                }
            }
            // Without a length the clip ends at its last key.
            clip.length = length >= 0 ? length : lastKey;
            m_clipIndex[clip.name] = int(m_c.clips.size());
            m_c.clips.push_back(std::move(clip));
        }
        return true;
    }

    bool ReadTrack(const json& t, const std::string& where, Track& out) {
        if (!t.is_object()) return Fail(where, "wants an object");
        if (!Keys(t, where, {"path", "property", "keys"})) return false;
        // Has to come before value(), which throws when the key exists with another type.
        if (t.contains("path") && !t["path"].is_string()) return Fail(where, "\"path\" wants a string");
        out.path = t.value("path", std::string());
        if (!out.path.empty() && (out.path.front() == '/' || out.path.back() == '/'))
            return Fail(where,
                        "\"path\" is relative to the animated object, without leading or trailing '/': " + out.path);
        std::string prop = t.contains("property") && t["property"].is_string() ? t["property"].get<std::string>() : "";
        if (!ParseTrackProperty(prop, out.property))
            return Fail(where,
                        "\"property\" wants active, alpha, color, position, scale, rotation, size or sprite, got " +
                            detail::JsonBrief(t.value("property", json())));
        if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty())
            return Fail(where, "\"keys\" wants a list of at least one [time, value]");
        const json& keys = t["keys"];
        for (size_t i = 0; i < keys.size(); ++i) {
            std::string kw = where + ".keys[" + std::to_string(i) + "]";
            const json& k = keys[i];
            if (!k.is_array() || k.size() != 2 || !k[0].is_number())
                return Fail(kw, "wants [time, value], got " + detail::JsonBrief(k));
            Keyframe key;
            key.time = k[0].get<float>();
            if (!std::isfinite(key.time) || key.time < 0)
                return Fail(kw, "the time must be a number of seconds, 0 or more");
            // Comparing with the key before it is enough to keep the whole list sorted. Equal
            // times pass: 0, 0.5, 0.5 is accepted, while 0.5, 0.4 is not.
            if (!out.keys.empty() && key.time < out.keys.back().time) return Fail(kw, "keys must be in time order");
            if (!ReadValue(k[1], out.property, kw, key)) return false;
            out.keys.push_back(std::move(key));
        }
        return true;
    }

    // Fills as many numbers of key.v as the property needs and leaves the rest at 0. The key does
    // not record which kind of value it holds, so code that reads it must go by the track's
    // property.
    bool ReadValue(const json& v, TrackProperty p, const std::string& where, Keyframe& key) {
        std::string name = TrackPropertyName(p);
        switch (p) {
        case TrackProperty::Active:
            if (!v.is_boolean()) return Fail(where, "an active key wants true or false, got " + detail::JsonBrief(v));
            key.v[0] = v.get<bool>() ? 1.f : 0.f;
            return true;
        case TrackProperty::Sprite:
            // Only the type is checked; whether there is a sprite at the address is not tested
            // here.
            if (!v.is_string()) return Fail(where, "a sprite key wants a sprite address, got " + detail::JsonBrief(v));
            key.sprite = v.get<std::string>();
            return true;
        case TrackProperty::Alpha:
        case TrackProperty::Rotation:
            if (!v.is_number()) return Fail(where, "a " + name + " key wants a number, got " + detail::JsonBrief(v));
            key.v[0] = v.get<float>();
            return true;
        case TrackProperty::Color: {
            Color c;
            if (!detail::ParseColor(v, c))
                return Fail(where, "a color key wants \"#RRGGBB[AA]\" or [r, g, b, a], got " + detail::JsonBrief(v));
            key.v[0] = c.r, key.v[1] = c.g, key.v[2] = c.b, key.v[3] = c.a;
            return true;
        }
        case TrackProperty::Scale:
            // A single number scales both ways.
            if (v.is_number()) {
                key.v[0] = key.v[1] = v.get<float>();
                return true;
            }
            // A scale that is not a single number is read as a pair: 2 gives 2, 2 and [1, 3] gives
            // 1, 3.
            [[fallthrough]];
        case TrackProperty::Position:
        case TrackProperty::Size: {
            Vec2 xy;
            if (!detail::ParseVec2(v, xy))
                return Fail(where, "a " + name + " key wants [x, y], got " + detail::JsonBrief(v));
            key.v[0] = xy.x, key.v[1] = xy.y;
            return true;
        }
        }
        return Fail(where, "unknown property");
    }

    // The "transitions" and "anyState" keys are allowed here but left for the second pass, when
    // every state has its index.
    bool ReadLayerStates(const json& l, AnimatorLayer& layer, const std::string& where) {
        if (!l.is_object()) return Fail(where, "wants an object");
        if (!Keys(l, where, {"name", "defaultState", "states", "anyState"})) return false;
        layer.name = l.contains("name") && l["name"].is_string() ? l["name"].get<std::string>() : "";
        if (!l.contains("states") || !l["states"].is_array() || l["states"].empty())
            return Fail(where, "\"states\" wants a list of at least one state");
        const json& states = l["states"];
        for (size_t i = 0; i < states.size(); ++i) {
            std::string sw = where + ".states[" + std::to_string(i) + "]";
            const json& s = states[i];
            if (!s.is_object()) return Fail(sw, "wants an object");
            if (!Keys(s, sw, {"name", "clip", "speed", "speedParameter", "loop", "transitions"})) return false;
            AnimatorState st;
            if (!Name(s, sw, st.name)) return false;
            // Names are unique within a layer only. Two layers may share one, and Play without a
            // layer then takes the first.
            if (layer.FindState(st.name) >= 0)
                return Fail(sw, "state '" + st.name + "' is defined twice in this layer");
            if (s.contains("clip")) {
                if (!s["clip"].is_string()) return Fail(sw, "\"clip\" wants a clip name");
                auto it = m_clipIndex.find(s["clip"].get<std::string>());
                if (it == m_clipIndex.end()) return Fail(sw, "no clip named '" + s["clip"].get<std::string>() + "'");
                st.clip = it->second;
                // Must stand before the "loop" key is read below: the clip's flag is the default,
                // and the state's own key overrides it. A looping clip in a state with "loop":
                // false plays once.
                st.loop = m_c.clips[size_t(st.clip)].loop;
            }
            if (!Number(s, "speed", sw, st.speed) || !Bool(s, "loop", sw, st.loop)) return false;
            if (st.speed < 0) return Fail(sw, "\"speed\" must not be negative");
            if (s.contains("speedParameter")) {
                std::string pn = s["speedParameter"].is_string() ? s["speedParameter"].get<std::string>() : "";
                st.speedParam = m_c.FindParam(pn);
                // The animator scales time by this value, and a bool, int or trigger is refused
                // even when the name exists.
                if (st.speedParam < 0 || m_c.params[size_t(st.speedParam)].type != ParamType::Float)
                    return Fail(sw, "\"speedParameter\" wants the name of a float parameter, got " +
                                        detail::JsonBrief(s["speedParameter"]));
            }
            // Pushed in file order, which the second pass relies on to match states[i] in the JSON
            // with layer.states[i].
            layer.states.push_back(std::move(st));
        }
        if (l.contains("defaultState")) {
            std::string d = l["defaultState"].is_string() ? l["defaultState"].get<std::string>() : "";
            // Looked up after the loop, so it may name any state of the layer. Without the key,
            // defaultState keeps its initial value.
            layer.defaultState = layer.FindState(d);
            if (layer.defaultState < 0)
                return Fail(where,
                            "\"defaultState\" names no state of this layer: " + detail::JsonBrief(l["defaultState"]));
        }
        return true;
    }

    // Adds transitions to states that already exist. It must not add, remove or reorder states, as
    // targets are stored as indices.
    bool ReadLayerTransitions(const json& l, AnimatorLayer& layer, const std::string& where) {
        const json& states = l["states"];
        for (size_t i = 0; i < states.size(); ++i) {
            const json& s = states[i];
            if (!s.contains("transitions")) continue;
            std::string sw = where + ".states[" + std::to_string(i) + "]";
            if (!ReadTransitions(s["transitions"], layer, sw + ".transitions", false, layer.states[i].transitions))
                return false;
        }
        if (l.contains("anyState") && !ReadTransitions(l["anyState"], layer, where + ".anyState", true, layer.anyState))
            return false;
        return true;
    }

    // Serves a state's own list as well as the layer's any-state list. File order is kept, because
    // the animator takes the first transition that holds. Targets are looked up in the same layer,
    // so no transition crosses layers.
    bool ReadTransitions(const json& list, const AnimatorLayer& layer, const std::string& where, bool anyState,
                         std::vector<AnimatorTransition>& out) {
        if (!list.is_array()) return Fail(where, "wants a list");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string tw = where + "[" + std::to_string(i) + "]";
            const json& t = list[i];
            if (!t.is_object()) return Fail(tw, "wants an object");
            // toSelf is a known key for any-state transitions only. A state's own transition may
            // lead back to that state without it.
            bool ok = anyState ? Keys(t, tw, {"to", "conditions", "exitTime", "duration", "toSelf"})
                               : Keys(t, tw, {"to", "conditions", "exitTime", "duration"});
            if (!ok) return false;
            AnimatorTransition tr;
            std::string to = t.contains("to") && t["to"].is_string() ? t["to"].get<std::string>() : "";
            tr.to = layer.FindState(to);
            if (tr.to < 0)
                return Fail(tw, "\"to\" names no state of this layer: " + detail::JsonBrief(t.value("to", json())));
            // The presence of the key counts, not its value: "exitTime": 0 is a real exit time,
            // reached at once in a state that does not loop.
            tr.hasExitTime = t.contains("exitTime");
            if (!Number(t, "exitTime", tw, tr.exitTime) || !Number(t, "duration", tw, tr.duration) ||
                !Bool(t, "toSelf", tw, tr.toSelf))
                return false;
            if (tr.exitTime < 0 || tr.duration < 0)
                return Fail(tw, "\"exitTime\" and \"duration\" must not be negative");
            if (t.contains("conditions")) {
                const json& cs = t["conditions"];
                if (!cs.is_array()) return Fail(tw, "\"conditions\" wants a list");
                for (size_t k = 0; k < cs.size(); ++k) {
                    AnimatorCondition c;
                    if (!ReadCondition(cs[k], tw + ".conditions[" + std::to_string(k) + "]", c)) return false;
                    tr.conditions.push_back(c);
                }
            }
            // It would fire in every frame.
            if (tr.conditions.empty() && !tr.hasExitTime) return Fail(tw, "needs conditions or an \"exitTime\"");
            out.push_back(std::move(tr));
        }
        return true;
    }

    // Turns one test into a parameter index, an operator and a number: "less": 10 on an int
    // becomes Less with 10. The parameter's type decides which tests are allowed.
    bool ReadCondition(const json& c, const std::string& where, AnimatorCondition& out) {
        if (!c.is_object()) return Fail(where, "wants an object");
        if (!Keys(c, where, {"param", "is", "equals", "notEquals", "greater", "less"})) return false;
        std::string pn = c.contains("param") && c["param"].is_string() ? c["param"].get<std::string>() : "";
        out.param = m_c.FindParam(pn);
        if (out.param < 0)
            return Fail(where, "\"param\" names no parameter: " + detail::JsonBrief(c.value("param", json())));
        const AnimatorParamDef& p = m_c.params[size_t(out.param)];
        int tests = 0;
        // Counting shows up two tests in one condition, which are refused below. A range therefore
        // needs two conditions, and both must hold.
        for (const char* k : {"is", "equals", "notEquals", "greater", "less"}) tests += c.contains(k) ? 1 : 0;
        if (p.type == ParamType::Trigger) {
            if (tests) return Fail(where, "trigger '" + p.name + "' takes no comparison: it holds once it is set");
            // A set trigger is stored as 1, so the nonzero test fits it; the animator clears it
            // when the transition is taken.
            out.op = ConditionOp::If;
            return true;
        }
        if (tests != 1)
            return Fail(where, "wants exactly one of \"is\", \"equals\", \"notEquals\", \"greater\", \"less\"");
        if (p.type == ParamType::Bool) {
            // The other three tests leave v null, which the next line refuses. "is": false becomes
            // IfNot, and "equals": true becomes If.
            const json& v = c.contains("is") ? c["is"] : c.contains("equals") ? c["equals"] : json();
            if (!v.is_boolean()) return Fail(where, "bool '" + p.name + "' wants \"is\": true or false");
            out.op = v.get<bool>() ? ConditionOp::If : ConditionOp::IfNot;
            return true;
        }
        const char* key = c.contains("equals")      ? "equals"
                          : c.contains("notEquals") ? "notEquals"
                          : c.contains("greater")   ? "greater"
                          : c.contains("less")      ? "less"
                                                    : "is";
        const json& v = c[key];
        std::string k = key;
        // Leaves floats with "greater" and "less", where an exact match would hang on rounding.
        if (p.type == ParamType::Float && (k == "equals" || k == "notEquals" || k == "is"))
            return Fail(where, "float '" + p.name + "' compares with \"greater\" or \"less\" only");
        // Refuses 2.0 as well as 2.5, since the JSON library holds both as floating-point values.
        if (p.type == ParamType::Int && !v.is_number_integer())
            return Fail(where, "int '" + p.name + "' compares with a whole number, got " + detail::JsonBrief(v));
        if (!v.is_number()) return Fail(where, "\"" + k + "\" wants a number, got " + detail::JsonBrief(v));
        out.value = v.get<float>();
        // "is" ends up in the last branch, so for an int it means the same as "equals".
        out.op = k == "greater"     ? ConditionOp::Greater
                 : k == "less"      ? ConditionOp::Less
                 : k == "notEquals" ? ConditionOp::NotEquals
                                    : ConditionOp::Equals;
        return true;
    }

    AnimatorController& m_c;
    // Clip name to position in m_c.clips, filled by ReadClips and used by ReadLayerStates.
    std::map<std::string, int> m_clipIndex;
};

}  // namespace

// Gives null with error filled in, or a complete controller that is shared as const from then on.
// The graph is built in an object made here, which nothing else can see until it is returned;
// LoadController runs this on the worker.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(const std::string& text, const std::string& file,
                                                                    std::string& error) {
    auto doc = ParseJson(text, file, error);
    if (!doc) return nullptr;
    auto c = std::make_shared<AnimatorController>();
    c->file = file;
    Reader r(*c);
    bool ok = false;
    try {
        ok = r.Read(*doc);
    } catch (const std::exception& e) {
        // The reader checks types before it reads; this is a last line of defence.
        r.error = std::string("unreadable: ") + e.what();
    }
    if (!ok) {
        error = file + ": " + r.error;
        return nullptr;
    }
    return c;
}

}  // namespace engine
