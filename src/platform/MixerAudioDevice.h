#pragma once
// Sound through SDL_mixer for windowed runs: every voice (music, effects, voice lines) plays
// on a mixer channel; looping clips loop on their channel. SDL_mixer would add the channels up
// in 16 bits and clip wherever they pile up, so each channel instead hands its samples to the
// float bus mix (engine/audio/BusMixer.h) at its own gain and adds silence itself; the mix
// writes the limited sum after the last channel. Sound data is loaded on first use and kept up
// to a memory bound, least recently used sounds going first.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/BusMixer.h"

struct Mix_Chunk;

namespace platform {

class MixerAudioDevice final : public engine::AudioDevice {
  public:
    // Mixed at the rate and in the one channel every sound of the game is made in (the asset
    // generator's), so that sound data is kept as it is in its files, not four times as big;
    // SDL turns the mix into what the machine plays.
    static constexpr int kMixRate = 22050;
    static constexpr int kMixChannels = 1;
    static constexpr int kChunkFrames = 512;  // about 23 ms a block
    // Sound data kept loaded at most (every sound of the game is about 18 MB).
    static constexpr std::size_t kMaxLoadedBytes = 32u << 20;
    static constexpr int kMaxChannels = 128;

    // Null with `error` set when the machine has no usable audio output.
    [[nodiscard]] static std::unique_ptr<MixerAudioDevice> Open(std::string& error);
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;
    ~MixerAudioDevice() override;

    [[nodiscard]] bool silent() const override { return false; }
    int Play(const std::string& filePath, float volume, bool loop, engine::AudioBus bus) override;
    // The pitch in steps of kPitchStep, each step's copy of the sound made once and kept as
    // the sounds are.
    int PlayPitched(const std::string& filePath, float volume, bool loop, engine::AudioBus bus,
                    float pitch) override;
    static constexpr float kPitchStep = 0.05f;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(int voice, bool paused) override;
    void Preload(const std::string& filePath) override;

  private:
    MixerAudioDevice() = default;
    Mix_Chunk* Sound(const std::string& filePath);
    // `filePath` at `steps` x kPitchStep; the sound itself at 20 steps.
    Mix_Chunk* PitchedSound(const std::string& filePath, int steps);
    void Keep(const std::string& key, Mix_Chunk* chunk);
    // Channel the voice still plays on, or -1.
    int ChannelOf(int voice) const;
    void EvictSounds();
    // A channel that plays nothing, more being opened when all are busy; -1 when none is left.
    int FreeChannel();

    // Run on the audio thread, with the mixer's lock held.
    static void ChannelToBus(int channel, void* stream, int len, void* device);
    static void FinishBlock(void* device, std::uint8_t* stream, int len);

    // What the audio thread needs of a channel. The gain and bus are set by the game thread
    // (before the channel starts, or as a volume change); the offset only by the audio thread.
    struct ChannelMix {
        std::atomic<float> gain{0.0f};
        std::atomic<int> bus{0};
        std::size_t offsetFrames = 0;  // how much of the current block this channel filled
    };
    std::array<ChannelMix, kMaxChannels> channelMix_;
    std::unique_ptr<engine::BusMixer> mix_;  // null when the output is not 16-bit
    std::size_t frameBytes_ = 4;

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
