// The mixer: decibels to gain, exposed parameters and groups.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"

using engine::AudioMixer;

namespace {

TEST(AudioMixerTest, DecibelsToGain) {
    // Gain is 10^(dB/20), so -8 dB gives 0.398107. At -80 dB the formula would give 0.0001, but
    // the mixer cuts to 0 from there down. The tolerance of 1e-5 is small enough to notice the
    // difference.
    const struct {
        float dB, gain;
    } cases[] = {{0, 1}, {-8, 0.398107f}, {-20, 0.1f}, {-40, 0.01f}, {-80, 0}, {-120, 0}, {6, 1.995262f}};
    for (auto c : cases) EXPECT_NEAR(AudioMixer::DecibelToGain(c.dB), c.gain, 1e-5) << c.dB << " dB";
    EXPECT_EQ(AudioMixer::DecibelToGain(-80), 0.0f) << "-80 dB is silent, not merely quiet";
    EXPECT_GT(AudioMixer::DecibelToGain(-79.9f), 0.0f);
}

TEST(AudioMixerTest, ExposedParametersSetTheirGroups) {
    AudioMixer m;
    const struct {
        const char* parameter;
        const char* group;
    } exposed[] = {{"BGMVolume", "BGM"}, {"SEVolume", "SE"}, {"VoiceVolume", "Voice"}};
    for (auto e : exposed) {
        SCOPED_TRACE(e.parameter);
        EXPECT_FLOAT_EQ(m.GroupGain(e.group), 1.0f) << "groups start at 0 dB";
        ASSERT_TRUE(m.SetFloat(e.parameter, -20));
        float dB = 0;
        ASSERT_TRUE(m.GetFloat(e.parameter, dB));
        EXPECT_EQ(dB, -20.0f);
        EXPECT_NEAR(m.GroupGain(e.group), 0.1f, 1e-6);
    }
    EXPECT_FALSE(m.SetFloat("MasterVolume", -80));
    // 5 is neither the default nor a value set above, so finding it unchanged proves that a failed
    // GetFloat leaves its output alone.
    float dB = 5;
    EXPECT_FALSE(m.GetFloat("MasterVolume", dB));
    EXPECT_EQ(dB, 5.0f);
    EXPECT_FLOAT_EQ(m.GroupGain(""), 1.0f) << "a source without a group";
    EXPECT_FLOAT_EQ(m.GroupGain("Ambience"), 1.0f);
    m.SetFloat("BGMVolume", -80);
    EXPECT_EQ(m.GroupGain("BGM"), 0.0f);
    // SE still has the -20 dB from the loop, so muting BGM must not have touched it.
    EXPECT_NEAR(m.GroupGain("SE"), 0.1f, 1e-6) << "groups are independent";
}

}  // namespace
