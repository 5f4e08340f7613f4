/*
 * Keeps a clock for the main clip and a countdown for each one-shot, and mirrors both to device
 * voices where there are any. Awake registers the player; the audio system then calls Advance and
 * SyncVolume in turn every frame. The clocks alone decide when a sound is over, and the device is
 * told to stop its voice at that point. Voice 0 means the device plays nothing for that sound, yet
 * its clock runs as usual.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

namespace {
// Clock steps are float frame times; this keeps 30 steps of 1/60 s from missing 0.5 s.
constexpr double kEndTolerance = 1e-6;
}  // namespace

void AudioPlayer::Awake() {
    if (!Engine::HasCurrent()) return;
    system_ = &Engine::Get().System<AudioSystem>();
    system_->Register(this);
}

void AudioPlayer::Start() {
    started_ = true;
    if (playOnAwake && clip && !playing_) Play();
}

void AudioPlayer::OnEnable() {
    // An OnEnable that comes before Start does nothing and leaves the first play to Start; later
    // activations play the clip from its beginning here.
    if (started_ && playOnAwake && clip && !playing_) Play();
}

void AudioPlayer::OnDisable() {
    Stop();
}

void AudioPlayer::OnDestroy() {
    // Stop reaches the device through system_, so it must run before the pointer is cleared.
    Stop();
    if (system_) system_->Unregister(this);
    system_ = nullptr;
}

float AudioPlayer::effectiveVolume() const {
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioPlayer::Play() {
    // A player on an inactive object stays silent (it would never be stopped by deactivation).
    if (!clip || !isActiveAndEnabled()) return;
    if (system_ && voice_) system_->device().Stop(voice_);
    // Held for the whole play, so that a later change of `pitch` cannot pull the clock away from
    // the rate the device was given.
    playingPitch_ = ClampPitch(pitch);
    voice_ = system_ ? system_->device().PlayPitched(clip->filePath(), effectiveVolume(), loop, bus,
                                                     static_cast<float>(playingPitch_))
                     : 0;
    sentVolume_ = effectiveVolume();
    playing_ = true;
    paused_ = false;
    time_ = 0;
}

void AudioPlayer::Stop() {
    if (system_) {
        if (voice_) system_->device().Stop(voice_);
        for (const auto& s : oneShots_)
            if (s.voice) system_->device().Stop(s.voice);
    }
    voice_ = 0;
    oneShots_.clear();
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioPlayer::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (system_ && voice_) system_->device().SetPaused(voice_, true);
}

void AudioPlayer::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    if (system_ && voice_) system_->device().SetPaused(voice_, false);
}

void AudioPlayer::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    OneShot s;
    s.volumeScale = std::max(0.0f, volumeScale);
    s.remaining = oneShot->lengthSeconds();
    // volumeScale may be above 1, so the product is capped: volume 0.5 at scale 3 gives 1.5 and is
    // sent as 1.
    s.voice = system_ ? system_->device().Play(oneShot->filePath(),
                                               std::min(1.0f, effectiveVolume() * s.volumeScale),
                                               false, bus)
                      : 0;
    oneShots_.push_back(s);
}

bool AudioPlayer::isPlaying() const {
    return (playing_ && !paused_) || !oneShots_.empty();
}

void AudioPlayer::Advance(double seconds) {
    if (playing_ && !paused_ && clip) {
        // The clock counts seconds of the clip, not of real time: at pitch 2 a 3 s clip ends after
        // 1.5 s.
        time_ += seconds * playingPitch_;
        const double length = clip->lengthSeconds();
        if (time_ + kEndTolerance >= length) {
            if (loop && length > 0) {
                // Keeps the overshoot so loops do not drift: 2.1 s into a 2 s clip becomes 0.1. A
                // clip of length 0 ends even when looping, as there is nothing to divide by.
                time_ = std::fmod(time_, length);
            } else {
                if (system_ && voice_) system_->device().Stop(voice_);
                voice_ = 0;
                playing_ = false;
                time_ = 0;
            }
        }
    }
    // One-shots start at normal pitch and ignore Pause, so they count down in plain seconds.
    for (auto& s : oneShots_) s.remaining -= seconds;
    std::erase_if(oneShots_, [this](const OneShot& s) {
        if (s.remaining > kEndTolerance) return false;
        if (system_ && s.voice) system_->device().Stop(s.voice);
        return true;
    });
}

void AudioPlayer::SyncVolume() {
    const float v = effectiveVolume();
    if (v == sentVolume_ || !system_) return;
    sentVolume_ = v;
    if (voice_) system_->device().SetVolume(voice_, v);
    for (const auto& s : oneShots_)
        if (s.voice) system_->device().SetVolume(s.voice, std::min(1.0f, v * s.volumeScale));
}

}  // namespace engine
