// The window's sound device that opens after the first frame: what was asked for before it
// opened still sounds if it would still be sounding, ids stay the same, and no sound at all
// is a quiet game, not an error.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/LateAudioDevice.h"

namespace {

// Records what the game's sounds did on the real device.
struct FakeDevice final : engine::AudioDevice {
    struct Voice {
        std::string file;
        float volume = 0;
        bool loop = false;
        engine::AudioBus bus = engine::AudioBus::effects;
        bool paused = false;
        bool stopped = false;
        float pitch = 1;
    };
    std::map<int, Voice>* voices;
    int next = 100;
    explicit FakeDevice(std::map<int, Voice>* v) : voices(v) {}
    [[nodiscard]] bool silent() const override { return false; }
    int Play(const std::string& file, float volume, bool loop, engine::AudioBus bus) override {
        (*voices)[next] = {file, volume, loop, bus};
        return next++;
    }
    int PlayPitched(const std::string& file, float volume, bool loop, engine::AudioBus bus,
                    float pitch) override {
        (*voices)[next] = {file, volume, loop, bus};
        (*voices)[next].pitch = pitch;
        return next++;
    }
    void Stop(int voice) override { (*voices)[voice].stopped = true; }
    void SetVolume(int voice, float volume) override { (*voices)[voice].volume = volume; }
    void SetPaused(int voice, bool paused) override { (*voices)[voice].paused = paused; }
};

struct LateAudioDeviceTest : ::testing::Test {
    double now = 0;
    std::map<int, FakeDevice::Voice> played;  // by the fake device's ids
    // Every sound file is 2 s long.
    platform::LateAudioDevice late{[this] { return now; }, [](const std::string&) { return 2.0; }};

    bool Open() {
        std::string error;
        return late.Open(
            [this](std::string&) -> std::unique_ptr<engine::AudioDevice> {
                return std::make_unique<FakeDevice>(&played);
            },
            error);
    }
    const FakeDevice::Voice* Sounding(const std::string& file) const {
        for (const auto& [id, v] : played)
            if (v.file == file && !v.stopped) return &v;
        return nullptr;
    }
};

}  // namespace

TEST_F(LateAudioDeviceTest, WhatStillSoundsWhenTheDeviceOpensStartsThenAsItWasLeft) {
    const int music = late.Play("music.wav", 0.5f, true, engine::AudioBus::music);
    const int line = late.Play("line.wav", 1.0f, false, engine::AudioBus::voices);
    const int click = late.Play("click.wav", 1.0f, false, engine::AudioBus::effects);
    const int stopped = late.Play("stopped.wav", 1.0f, false, engine::AudioBus::effects);
    now = 1.0;
    const int late1 = late.Play("late.wav", 0.8f, false, engine::AudioBus::effects);
    // At twice the speed these are over in 1 s; the first started 1.5 s before the opening.
    late.PlayPitched("quick.wav", 1.0f, false, engine::AudioBus::effects, 2.0f);
    now = 1.6;
    late.PlayPitched("high.wav", 1.0f, false, engine::AudioBus::effects, 2.0f);
    now = 1.0;
    ASSERT_TRUE(music && line && click && stopped && late1);
    late.Stop(stopped);
    late.SetVolume(music, 0.0f);  // muted from the settings before the device opened
    late.SetPaused(line, true);   // after 1 s of its 2
    now = 2.5;                    // the first ones started 2.5 s ago, the last 1.5 s ago
    ASSERT_TRUE(Open());

    ASSERT_NE(Sounding("music.wav"), nullptr);  // a loop never ends
    EXPECT_EQ(Sounding("music.wav")->volume, 0.0f);
    EXPECT_EQ(Sounding("music.wav")->bus, engine::AudioBus::music);
    EXPECT_TRUE(Sounding("music.wav")->loop);
    ASSERT_NE(Sounding("line.wav"), nullptr);  // paused with a second to go
    EXPECT_TRUE(Sounding("line.wav")->paused);
    EXPECT_EQ(Sounding("click.wav"), nullptr);  // would be over by now
    EXPECT_EQ(Sounding("stopped.wav"), nullptr);
    ASSERT_NE(Sounding("late.wav"), nullptr);  // half a second still to go
    EXPECT_EQ(Sounding("late.wav")->volume, 0.8f);
    EXPECT_EQ(Sounding("quick.wav"), nullptr);
    ASSERT_NE(Sounding("high.wav"), nullptr);
    EXPECT_EQ(Sounding("high.wav")->pitch, 2.0f);
    EXPECT_EQ(Sounding("late.wav")->pitch, 1.0f);

    // The game's ids go on working, and new sounds go straight through.
    late.SetVolume(music, 0.5f);
    EXPECT_EQ(Sounding("music.wav")->volume, 0.5f);
    late.Stop(late1);
    EXPECT_EQ(Sounding("late.wav"), nullptr);
    const int after = late.Play("after.wav", 1.0f, false, engine::AudioBus::effects);
    EXPECT_NE(after, 0);
    EXPECT_NE(after, music);
    ASSERT_NE(Sounding("after.wav"), nullptr);
    late.SetPaused(after, true);
    EXPECT_TRUE(Sounding("after.wav")->paused);
    EXPECT_TRUE(late.tried());
    EXPECT_FALSE(late.silent());
}

TEST_F(LateAudioDeviceTest, AMachineWithoutSoundPlaysNothingAndSaysWhyOnce) {
    late.Play("music.wav", 0.5f, true, engine::AudioBus::music);
    std::string error;
    int asked = 0;
    const auto none = [&](std::string& why) -> std::unique_ptr<engine::AudioDevice> {
        ++asked;
        why = "no audio device";
        return nullptr;
    };
    EXPECT_FALSE(late.Open(none, error));
    EXPECT_EQ(error, "no audio device");
    EXPECT_FALSE(late.Open(none, error));
    EXPECT_EQ(asked, 1);  // asked once only
    EXPECT_TRUE(late.silent());
    EXPECT_EQ(late.Play("click.wav", 1, false, engine::AudioBus::effects), 0);
    late.Stop(1);  // unknown ids are fine
    late.SetVolume(1, 0.3f);
}
