/*
 * Plays sound files on SDL_mixer channels and, when the output is 16-bit, takes each channel's
 * samples away from SDL_mixer to sum them in its own bus mix. A play finds or loads the chunk,
 * picks an idle channel, sets that channel's gain and bus, and only then starts it. From there the
 * audio thread calls ChannelToBus for each piece of a channel and FinishBlock once the block's
 * channels are done. Voice ids are tied to channels by two maps that must agree, since channels
 * are reused while callers may still hold old ids.
 */
#include "platform/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/audio/PitchShift.h"

namespace platform {

namespace {
constexpr int kStartChannels = 32;

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

// Each failure undoes what was set up before it, so a null result leaves no audio subsystem held
// by this call.
std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudioDevice(kMixRate, AUDIO_S16SYS, kMixChannels, kChunkFrames, nullptr, 0) != 0) {
        error = std::string("no audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    device->channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kStartChannels)), 0);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0 && format == AUDIO_S16SYS &&
        frequency > 0 && channels > 0) {
        // The mix and the frame size must be in place before the callback is set, as the audio
        // thread may call it at once and divides by frameBytes_. For one channel of 16-bit samples
        // a frame is 2 bytes. The raw pointer stays good when the unique_ptr is returned, since
        // the object itself does not move.
        device->mix_ = std::make_unique<engine::BusMixer>(frequency, channels);
        device->frameBytes_ = sizeof(std::int16_t) * static_cast<std::size_t>(channels);
        Mix_SetPostMix(&MixerAudioDevice::FinishBlock, device.get());
    } else {
        // The channels are then summed by SDL_mixer itself, which clips where they pile up.
        engine::LogWarning("the sound output is not 16-bit; sounds are mixed without a limiter");
    }
    return device;
}

// Channels are halted and the callback removed first, so the audio thread no longer reads the
// chunks freed next or the mix, which goes with the members after this body.
MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    for (auto& [path, sound] : sounds_) Mix_FreeChunk(sound.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::Sound(const std::string& filePath) {
    if (auto it = sounds_.find(filePath); it != sounds_.end()) {
        it->second.lastUse = ++useCounter_;
        return it->second.chunk;
    }
    // A file that failed once is not tried again, which also keeps the warning to one per file.
    if (failed_.count(filePath)) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(filePath.c_str());
    if (!chunk) {
        failed_.insert(filePath);
        engine::LogWarning("cannot play the sound " + filePath + ": " + Mix_GetError());
        return nullptr;
    }
    Keep(filePath, chunk);
    return chunk;
}

// Takes ownership of the chunk. The key must not be in sounds_ yet, or the chunk it held would be
// lost and its bytes counted for good. The new entry gets the highest use count, which shields it
// from the eviction that follows.
void MixerAudioDevice::Keep(const std::string& key, Mix_Chunk* chunk) {
    sounds_[key] = {chunk, ++useCounter_};
    loadedBytes_ += chunk->alen;
    EvictSounds();
}

// Steps are whole multiples of kPitchStep: pitch 1.13 is 22.6 steps, rounded to 23, and plays at
// 1.15 from the key ending in "#pitch23". When no shifted copy can be made, the plain sound is
// returned, so it is heard at its own pitch rather than not at all.
Mix_Chunk* MixerAudioDevice::PitchedSound(const std::string& filePath, int steps) {
    const int unpitched = static_cast<int>(std::lround(1.0f / kPitchStep));
    if (steps == unpitched) return Sound(filePath);
    const std::string key = filePath + "#pitch" + std::to_string(steps);
    if (auto it = sounds_.find(key); it != sounds_.end()) {
        it->second.lastUse = ++useCounter_;
        return it->second.chunk;
    }
    Mix_Chunk* source = Sound(filePath);
    if (!source) return nullptr;
    const std::size_t channels = frameBytes_ / sizeof(std::int16_t);
    const std::vector<std::int16_t> shifted = engine::PitchShifted(
        reinterpret_cast<const std::int16_t*>(source->abuf), source->alen / frameBytes_, channels,
        static_cast<float>(steps) * kPitchStep);
    if (shifted.empty()) return source;
    // Owned the way Mix_FreeChunk frees it: the chunk and its samples from SDL_malloc.
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    auto* samples = static_cast<Uint8*>(SDL_malloc(shifted.size() * sizeof(std::int16_t)));
    if (!chunk || !samples) {
        SDL_free(chunk);
        SDL_free(samples);
        return source;
    }
    std::memcpy(samples, shifted.data(), shifted.size() * sizeof(std::int16_t));
    // Tells Mix_FreeChunk to free the samples along with the chunk.
    chunk->allocated = 1;
    chunk->abuf = samples;
    chunk->alen = static_cast<Uint32>(shifted.size() * sizeof(std::int16_t));
    // Read before Keep, which may evict the source: it is no longer the latest use by then.
    chunk->volume = source->volume;
    Keep(key, chunk);
    return chunk;
}

// Frees the least recently used sound until the total fits. Sounds on a playing channel are passed
// over, and so is the latest one used, which a caller is about to play. If nothing else is left
// the bound is exceeded for now, and a single sound larger than the bound stays.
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

// With every channel busy the count doubles from 32 to 64 and then 128, where it ends, as
// channelMix_ has a fixed kMaxChannels entries.
int MixerAudioDevice::FreeChannel() {
    int channel = Mix_GroupAvailable(-1);
    const int open = static_cast<int>(channelVoice_.size());
    if (channel < 0 && open < kMaxChannels) {
        // Every channel busy: open more rather than drop the sound.
        const int more = std::min(kMaxChannels, open * 2);
        channelVoice_.resize(static_cast<std::size_t>(Mix_AllocateChannels(more)), 0);
        channel = Mix_GroupAvailable(-1);
    }
    return channel >= 0 && channel < static_cast<int>(channelVoice_.size()) ? channel : -1;
}

int MixerAudioDevice::Play(const std::string& filePath, float volume, bool loop,
                           engine::AudioBus bus) {
    return PlayPitched(filePath, volume, loop, bus, 1);
}

int MixerAudioDevice::PlayPitched(const std::string& filePath, float volume, bool loop,
                                  engine::AudioBus bus, float pitch) {
    // Only 16-bit output (the bus mix) has its samples' layout known here.
    const int steps = mix_ ? static_cast<int>(std::lround(engine::ClampPitch(pitch) / kPitchStep))
                           : static_cast<int>(std::lround(1.0f / kPitchStep));
    Mix_Chunk* chunk = PitchedSound(filePath, steps);
    if (!chunk) return 0;
    const int channel = FreeChannel();
    if (channel < 0) return 0;
    ChannelMix& mix = channelMix_[static_cast<std::size_t>(channel)];
    // Stored before the start, or the first block would sound with the gain and bus of the
    // channel's previous voice.
    mix.gain.store(std::clamp(volume, 0.0f, 1.0f));
    mix.bus.store(static_cast<int>(bus));
    if (mix_) {
        // Set on the idle channel before it starts, so its first block already goes to the bus
        // (SDL_mixer drops a channel's effects when it stops). Never twice on one channel.
        Mix_UnregisterEffect(channel, &MixerAudioDevice::ChannelToBus);
        Mix_RegisterEffect(channel, &MixerAudioDevice::ChannelToBus, nullptr, this);
    } else {
        Mix_Volume(channel, MixVolume(volume));
    }
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) {
        if (mix_) Mix_UnregisterEffect(channel, &MixerAudioDevice::ChannelToBus);
        return 0;
    }
    const int voice = nextVoice_;
    nextVoice_ = nextVoice_ == INT_MAX ? 1 : nextVoice_ + 1;
    // Voice 7 has ended on channel 3 and voice 9 now takes it: the entry of 7 goes, so a late
    // Stop(7) cannot silence 9.
    if (const int old = channelVoice_[static_cast<std::size_t>(channel)]) voiceChannel_.erase(old);
    channelVoice_[static_cast<std::size_t>(channel)] = voice;
    voiceChannel_[voice] = channel;
    return voice;
}

// A clip that has run out keeps its channel here until Stop or the channel's next voice, so a
// valid result does not prove that it still sounds.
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
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    // With the bus mix, the audio thread picks this up at the channel's next piece.
    channelMix_[static_cast<std::size_t>(channel)].gain.store(std::clamp(volume, 0.0f, 1.0f));
    if (!mix_) Mix_Volume(channel, MixVolume(volume));
}

void MixerAudioDevice::SetPaused(int voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void MixerAudioDevice::ChannelToBus(int channel, void* stream, int len, void* device) {
    auto* self = static_cast<MixerAudioDevice*>(device);
    if (channel < 0 || channel >= kMaxChannels || len <= 0 || !self->mix_) return;
    ChannelMix& mix = self->channelMix_[static_cast<std::size_t>(channel)];
    // A channel's pieces of one block follow each other from the block's start (a looping
    // clip gives several), so the offset says where this piece goes.
    const std::size_t frames = static_cast<std::size_t>(len) / self->frameBytes_;
    // Relaxed loads are enough, as gain and bus are separate values and no other data depends on
    // seeing them in order. In a block of 512 frames, a loop with 300 left adds those at offset 0
    // and its next 212 at offset 300.
    self->mix_->Add(static_cast<engine::AudioBus>(mix.bus.load(std::memory_order_relaxed)),
                    static_cast<const std::int16_t*>(stream), frames, mix.offsetFrames,
                    mix.gain.load(std::memory_order_relaxed));
    mix.offsetFrames += frames;
    // Cleared only after Add has read it, so the channel brings silence to SDL_mixer's own sum.
    std::memset(stream, 0, static_cast<std::size_t>(len));
}

void MixerAudioDevice::FinishBlock(void* device, std::uint8_t* stream, int len) {
    auto* self = static_cast<MixerAudioDevice*>(device);
    if (len <= 0) return;
    self->mix_->Finish(reinterpret_cast<std::int16_t*>(stream),
                       static_cast<std::size_t>(len) / self->frameBytes_);
    // Every channel starts the next block at 0 again, also one that stopped partway; otherwise its
    // next piece would land behind the frames already filled.
    for (ChannelMix& mix : self->channelMix_) mix.offsetFrames = 0;
}

}  // namespace platform
