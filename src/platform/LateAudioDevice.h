#pragma once
// The sound device of a window, opened once the first frame is on screen: asking the machine
// for sound can take a tenth of a second (each sound system is tried in turn, and one without
// any answers last), and the title should not wait for that. Sounds started before the device
// opens are started then, from their beginning, if they still sound by then (the title's music,
// a loop, a voice line not yet over); the others are dropped as if already heard. Voice ids
// stay the same across the opening. Until it opens, and for good when the machine has no sound,
// it plays nothing.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace platform {

class LateAudioDevice final : public engine::AudioDevice {
  public:
    using Opener = std::function<std::unique_ptr<engine::AudioDevice>(std::string& error)>;
    // Seconds since some fixed point; and the length in seconds of a sound file (0 unknown).
    using Clock = std::function<double()>;
    using LengthOf = std::function<double(const std::string& filePath)>;

    // Defaults: the steady clock and the length from the file's WAV header.
    explicit LateAudioDevice(Clock clock = {}, LengthOf lengthOf = {});
    ~LateAudioDevice() override;

    // Opens the real device with `open`, once; later calls do nothing. False (and `error` set)
    // when there is no sound: the device then stays silent.
    bool Open(const Opener& open, std::string& error);
    [[nodiscard]] bool tried() const { return tried_; }
    // Closes the real device (before the rest of the platform goes).
    void Close();

    [[nodiscard]] bool silent() const override { return tried_ && !device_; }
    int Play(const std::string& filePath, float volume, bool loop, engine::AudioBus bus) override;
    int PlayPitched(const std::string& filePath, float volume, bool loop, engine::AudioBus bus,
                    float pitch) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(int voice, bool paused) override;
    void Preload(const std::string& filePath) override;

  private:
    // A sound asked for before the device opened.
    struct Early {
        std::string filePath;
        float volume = 1;
        bool loop = false;
        engine::AudioBus bus = engine::AudioBus::effects;
        float pitch = 1;
        bool paused = false;
        double startedAt = 0;
        double pausedAt = 0;   // while paused
        double pausedFor = 0;  // seconds paused before
        // Seconds it has sounded by `now`.
        [[nodiscard]] double Played(double now) const {
            return (paused ? pausedAt : now) - startedAt - pausedFor;
        }
    };
    [[nodiscard]] int DeviceVoice(int voice) const;

    Clock clock_;
    LengthOf lengthOf_;
    std::unique_ptr<engine::AudioDevice> device_;
    bool tried_ = false;
    std::map<int, Early> early_;
    std::map<int, int> deviceVoices_;  // our voice id -> the device's
    int nextVoice_ = 1;
};

}  // namespace platform
