/*
 * Samples keyframe tracks at a time and writes the results to the objects they name. Apply finds
 * each track's target below the root, then takes a stepped value for the active state and the
 * sprite, or a linear blend for the other properties. Both samplers share one key lookup, which
 * relies on keys sorted by time, and a track needs at least one key.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
struct PropertyName {
    TrackProperty p;
    const char* name;
};
constexpr PropertyName kNames[] = {
    {TrackProperty::Active, "active"},     {TrackProperty::Alpha, "alpha"},   {TrackProperty::Color, "color"},
    {TrackProperty::Position, "position"}, {TrackProperty::Scale, "scale"},   {TrackProperty::Rotation, "rotation"},
    {TrackProperty::Size, "size"},         {TrackProperty::Sprite, "sprite"},
};

// Index of the last key at or before t (0 when t is before the first key).
size_t KeyAtOrBefore(const std::vector<Keyframe>& keys, float t) {
    // Finds the first key later than t, then steps back one. With keys at 0, 1 and 2, t = 1 finds
    // index 2 and gives 1. Of several keys at the same time, the last is chosen.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    return it == keys.begin() ? 0 : size_t(it - keys.begin()) - 1;
}
}  // namespace

const char* TrackPropertyName(TrackProperty p) {
    for (auto& n : kNames)
        if (n.p == p) return n.name;
    return "?";
}

bool ParseTrackProperty(const std::string& name, TrackProperty& out) {
    for (auto& n : kNames)
        if (name == n.name) {
            out = n.p;
            return true;
        }
    // The British spelling is what people type.
    if (name == "colour") {
        out = TrackProperty::Color;
        return true;
    }
    return false;
}

const Keyframe& SampleStepped(const Track& track, float t) { return track.keys[KeyAtOrBefore(track.keys, t)]; }

void SampleLinear(const Track& track, float t, float out[4]) {
    const auto& keys = track.keys;
    size_t i = KeyAtOrBefore(keys, t);
    const Keyframe& a = keys[i];
    // Holds the first key's values before the track begins and the last key's after it ends.
    if (t <= a.time || i + 1 >= keys.size()) {
        std::copy(a.v, a.v + 4, out);
        return;
    }
    const Keyframe& b = keys[i + 1];
    float span = b.time - a.time;
    // With a key of 0 at time 1 and a key of 10 at time 3, t = 1.5 gives f = 0.25 and the value
    // 2.5.
    float f = span > 0 ? (t - a.time) / span : 1;
    for (int k = 0; k < 4; ++k) out[k] = a.v[k] + (b.v[k] - a.v[k]) * f;
}

// Tracks run in order, so of two that set the same property of one object the later wins. An entry
// of missing is only ever set to true: the caller sizes it to the tracks and clears it.
void AnimationClip::Apply(Object& root, float t, std::vector<bool>* missing) const {
    for (size_t i = 0; i < tracks.size(); ++i) {
        const Track& tr = tracks[i];
        Object* o = tr.path.empty() ? &root : root.Find(tr.path);
        if (!o || o->IsDestroyed()) {
            if (missing && i < missing->size()) (*missing)[i] = true;
            continue;
        }
        if (tr.property == TrackProperty::Active) {
            bool on = SampleStepped(tr, t).v[0] != 0;
            // Called only on a change, so a clip applied every frame does not repeat the
            // activation.
            if (o->ActiveSelf() != on) o->SetActive(on);
            continue;
        }
        if (tr.property == TrackProperty::Sprite) {
            const std::string& s = SampleStepped(tr, t).sprite;
            if (auto* img = o->GetComponent<Image>(); img && img->SpriteAddress() != s) img->SetSprite(s);
            continue;
        }
        float v[4];
        SampleLinear(tr, t, v);
        // Active and Sprite never get here, having been handled above. Each property uses only the
        // leading values it needs: one for alpha and rotation, two for position, scale and size,
        // four for colour.
        switch (tr.property) {
        case TrackProperty::Alpha:
            for (Graphic* g : o->GetComponents<Graphic>()) g->SetAlpha(v[0]);
            break;
        case TrackProperty::Color:
            for (Graphic* g : o->GetComponents<Graphic>()) g->SetColor({v[0], v[1], v[2], v[3]});
            break;
        case TrackProperty::Position: o->SetLocalPosition({v[0], v[1]}); break;
        case TrackProperty::Scale: o->SetLocalScale({v[0], v[1]}); break;
        case TrackProperty::Rotation: o->SetLocalRotation(v[0]); break;
        case TrackProperty::Size: o->SetSize({v[0], v[1]}); break;
        default: break;
        }
    }
}

}  // namespace engine
