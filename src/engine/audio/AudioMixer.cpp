/*
 * Keeps a level in decibels for each group and turns it into a linear gain on request. SetFloat
 * and GetFloat go from parameter to group to level, so parameters exposed for the same group share
 * one level.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {

AudioMixer::AudioMixer() {
    Expose("BGMVolume", "BGM");
    Expose("SEVolume", "SE");
    Expose("VoiceVolume", "Voice");
}

float AudioMixer::DecibelToGain(float dB) {
    // -20 dB gives 0.1, 0 dB gives 1.
    if (!(dB > kSilentDb)) return 0.0f;  // also NaN
    return float(std::pow(10.0, double(dB) / 20.0));
}

void AudioMixer::Expose(const std::string& parameter, const std::string& group) {
    m_parameters[parameter] = group;
    // emplace leaves an existing group's level alone, and guarantees that at() in GetFloat finds
    // one.
    m_groupDb.emplace(group, 0.0f);
}

bool AudioMixer::SetFloat(const std::string& parameter, float dB) {
    auto it = m_parameters.find(parameter);
    if (it == m_parameters.end()) return false;
    m_groupDb[it->second] = dB;
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& dB) const {
    auto it = m_parameters.find(parameter);
    if (it == m_parameters.end()) return false;
    dB = m_groupDb.at(it->second);
    return true;
}

float AudioMixer::GroupGain(const std::string& group) const {
    auto it = m_groupDb.find(group);
    return it == m_groupDb.end() ? 1.0f : DecibelToGain(it->second);
}

}  // namespace engine
