#pragma once
// Sound through SDL_mixer for windowed runs: every voice (music, effects, voice lines) plays
// on a mixer channel with its own volume; looping clips loop on their channel. Sound data is
// loaded on first use and kept up to a memory bound, least recently used sounds going first.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace platform {

class MixerAudioDevice final : public engine::AudioDevice {
  public:
    static constexpr std::size_t kMaxLoadedBytes = 96u << 20;

    // Null with `error` set when the machine has no usable audio output.
    [[nodiscard]] static std::unique_ptr<MixerAudioDevice> Open(std::string& error);
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;
    ~MixerAudioDevice() override;

    [[nodiscard]] bool silent() const override { return false; }
    int Play(const std::string& filePath, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(int voice, bool paused) override;
    void Preload(const std::string& filePath) override;

  private:
    MixerAudioDevice() = default;
    Mix_Chunk* Sound(const std::string& filePath);
    // Channel the voice still plays on, or -1.
    int ChannelOf(int voice) const;
    void EvictSounds();

    struct LoadedSound {
        Mix_Chunk* chunk = nullptr;
        std::uint64_t lastUse = 0;
    };
    std::unordered_map<std::string, LoadedSound> sounds_;
    std::set<std::string> failed_;
    std::vector<int> channelVoice_;  // voice last started on each channel
    std::unordered_map<int, int> voiceChannel_;
    int nextVoice_ = 1;
    std::uint64_t useCounter_ = 0;
    std::size_t loadedBytes_ = 0;
};

}  // namespace platform
