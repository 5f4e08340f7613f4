#include "platform/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Log.h"

namespace platform {

namespace {
constexpr int kStartChannels = 32;
constexpr int kMaxChannels = 128;

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("no audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    device->channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kStartChannels)), 0);
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    for (auto& [path, sound] : sounds_) Mix_FreeChunk(sound.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::Sound(const std::string& filePath) {
    if (auto it = sounds_.find(filePath); it != sounds_.end()) {
        it->second.lastUse = ++useCounter_;
        return it->second.chunk;
    }
    if (failed_.count(filePath)) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(filePath.c_str());
    if (!chunk) {
        failed_.insert(filePath);
        engine::LogWarning("cannot play the sound " + filePath + ": " + Mix_GetError());
        return nullptr;
    }
    sounds_[filePath] = {chunk, ++useCounter_};
    loadedBytes_ += chunk->alen;
    EvictSounds();
    return chunk;
}

void MixerAudioDevice::EvictSounds() {
    while (loadedBytes_ > kMaxLoadedBytes && sounds_.size() > 1) {
        auto victim = sounds_.end();
        for (auto it = sounds_.begin(); it != sounds_.end(); ++it) {
            bool playing = false;
            for (int c = 0; c < static_cast<int>(channelVoice_.size()) && !playing; ++c)
                playing = Mix_Playing(c) && Mix_GetChunk(c) == it->second.chunk;
            if (playing || it->second.lastUse == useCounter_) continue;
            if (victim == sounds_.end() || it->second.lastUse < victim->second.lastUse) victim = it;
        }
        if (victim == sounds_.end()) return;
        loadedBytes_ -= victim->second.chunk->alen;
        Mix_FreeChunk(victim->second.chunk);
        sounds_.erase(victim);
    }
}

void MixerAudioDevice::Preload(const std::string& filePath) {
    (void)Sound(filePath);
}

int MixerAudioDevice::Play(const std::string& filePath, float volume, bool loop) {
    Mix_Chunk* chunk = Sound(filePath);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && static_cast<int>(channelVoice_.size()) < kMaxChannels) {
        // Every channel busy: open more rather than drop the sound.
        const int more = std::min(kMaxChannels, static_cast<int>(channelVoice_.size()) * 2);
        channelVoice_.resize(static_cast<std::size_t>(Mix_AllocateChannels(more)), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || channel >= static_cast<int>(channelVoice_.size())) return 0;
    Mix_Volume(channel, MixVolume(volume));
    const int voice = nextVoice_;
    nextVoice_ = nextVoice_ == INT_MAX ? 1 : nextVoice_ + 1;
    if (const int old = channelVoice_[static_cast<std::size_t>(channel)]) voiceChannel_.erase(old);
    channelVoice_[static_cast<std::size_t>(channel)] = voice;
    voiceChannel_[voice] = channel;
    return voice;
}

int MixerAudioDevice::ChannelOf(int voice) const {
    const auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return -1;
    // The channel may since have been given to another voice.
    return channelVoice_[static_cast<std::size_t>(it->second)] == voice ? it->second : -1;
}

void MixerAudioDevice::Stop(int voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        channelVoice_[static_cast<std::size_t>(channel)] = 0;
    }
    voiceChannel_.erase(voice);
}

void MixerAudioDevice::SetVolume(int voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void MixerAudioDevice::SetPaused(int voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

}  // namespace platform
