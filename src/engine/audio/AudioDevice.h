#pragma once
// The sound output the engine talks to. The SDL mixer implements it for windowed runs; the
// silent device stands in for headless runs and machines without audio. Players keep their
// own clocks (AudioSystem), so a device only starts, stops and sets volumes: nothing in the
// game depends on what a device actually plays.
#include <string>

#include "engine/audio/AudioBus.h"

namespace engine {

// Sounds play from an octave down to an octave up.
inline constexpr float kLowestPitch = 0.5f;
inline constexpr float kHighestPitch = 2.0f;
[[nodiscard]] inline float ClampPitch(float pitch) {
    return pitch >= kLowestPitch ? (pitch <= kHighestPitch ? pitch : kHighestPitch) : kLowestPitch;
}

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    [[nodiscard]] virtual bool silent() const = 0;
    // Starts the sound file at `volume` (0..1) on `bus`; returns a voice id (> 0), or 0 when
    // nothing plays (silent device, unreadable file, no free channel).
    virtual int Play(const std::string& filePath, float volume, bool loop, AudioBus bus) = 0;
    // As Play, sped up by `pitch` (2: an octave higher and half as long). A device that cannot
    // change the pitch plays the sound as it is.
    virtual int PlayPitched(const std::string& filePath, float volume, bool loop, AudioBus bus,
                            float /*pitch*/) {
        return Play(filePath, volume, loop, bus);
    }
    // Voice ids that have finished or are unknown are ignored.
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    // Loads a sound ahead of its first play (start-up), so the first play does not stall.
    virtual void Preload(const std::string& /*filePath*/) {}
};

// Plays nothing; every call succeeds at once.
class SilentAudioDevice final : public AudioDevice {
  public:
    [[nodiscard]] bool silent() const override { return true; }
    int Play(const std::string& /*filePath*/, float /*volume*/, bool /*loop*/,
             AudioBus /*bus*/) override {
        return 0;
    }
    void Stop(int /*voice*/) override {}
    void SetVolume(int /*voice*/, float /*volume*/) override {}
    void SetPaused(int /*voice*/, bool /*paused*/) override {}
};

}  // namespace engine
