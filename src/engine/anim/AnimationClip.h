// Animation clips: keyframe tracks on objects below the animated one, sampled at a time and
// written to the objects (active, alpha, colour, position, scale, rotation, size, sprite).
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Object;

enum class TrackProperty { Active, Alpha, Color, Position, Scale, Rotation, Size, Sprite };

// The property's name in controller files ("alpha", "position" ...).
const char* TrackPropertyName(TrackProperty p);
bool ParseTrackProperty(const std::string& name, TrackProperty& out);
// Active and sprite tracks hold their value until the next key; the others interpolate linearly.
constexpr bool IsStepped(TrackProperty p) { return p == TrackProperty::Active || p == TrackProperty::Sprite; }

struct Keyframe {
    float time = 0;
    float v[4] = {0, 0, 0, 0};  // number, [x, y], or r, g, b, a; active: 0 or 1
    std::string sprite;         // sprite tracks only
};

struct Track {
    std::string path;  // below the animated object; "" = the object itself
    TrackProperty property = TrackProperty::Position;
    std::vector<Keyframe> keys;  // sorted by time, at least one
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds; 0 = a pose
    bool loop = false;
    std::vector<Track> tracks;

    // Writes the value of every track at clip time t (already wrapped or clamped by the caller).
    // A track whose object is missing is skipped; 'missing' (one flag per track, may be null)
    // is set for it so the caller can report it once.
    void Apply(Object& root, float t, std::vector<bool>* missing = nullptr) const;
};

// The interpolated value of a track at time t (sprite tracks: the key to show).
const Keyframe& SampleStepped(const Track& track, float t);
void SampleLinear(const Track& track, float t, float out[4]);

}  // namespace engine
