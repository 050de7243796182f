// The mixer: named groups that sources are routed to, and exposed parameters in decibels that
// set a group's gain ("BGMVolume" -> group "BGM" ...).
#pragma once

#include <map>
#include <string>

namespace engine {

class AudioMixer {
public:
    // Groups "BGM", "SE" and "Voice" at 0 dB, exposed as "BGMVolume", "SEVolume", "VoiceVolume".
    AudioMixer();

    // 10^(dB/20); -80 dB and below are silent.
    static float DecibelToGain(float dB);
    static constexpr float kSilentDb = -80.0f;

    // Exposes a parameter that sets the volume of a group (a new group starts at 0 dB).
    void Expose(const std::string& parameter, const std::string& group);
    // False, and nothing changed, for a parameter that is not exposed.
    bool SetFloat(const std::string& parameter, float dB);
    bool GetFloat(const std::string& parameter, float& dB) const;

    // The gain of a group; 1 for a source routed to no group or to an unknown one.
    float GroupGain(const std::string& group) const;
    bool HasGroup(const std::string& group) const { return m_groupDb.count(group) != 0; }

private:
    std::map<std::string, std::string> m_parameters;  // parameter -> group
    std::map<std::string, float> m_groupDb;
};

}  // namespace engine
