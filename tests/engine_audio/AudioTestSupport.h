// Shared fixtures of the audio tests: WAV files made in memory, and a headless engine over a
// temporary asset folder with one audio source ready to play.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace engine {
class AudioClip;
class AudioSource;
class Object;
}  // namespace engine

namespace audiotest {

// A 16-bit PCM WAV of a quiet tone, exactly frames = seconds x rate sample frames long.
std::vector<uint8_t> MakeWav(double seconds, int rate = 44100, int channels = 1);
std::string AsString(const std::vector<uint8_t>& bytes);
// Log lines that contain the text.
int LogCount(const std::string& text);

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void WriteAsset(const std::string& rel, const std::string& content);
    // Rebuilds the engine so it reads the catalog written so far.
    void StartEngine();
    void RunFrames(int n);
    // Frames until the asynchronous operation is done.
    void Await(const engine::AsyncOp& op);
    // A clip of that length, and a source on a fresh root object.
    std::shared_ptr<engine::AudioClip> Clip(double seconds);
    engine::AudioSource* NewSource(const std::string& group = "SE");

    std::filesystem::path m_dir;
    std::unique_ptr<engine::Engine> m_engine;
};

}  // namespace audiotest
