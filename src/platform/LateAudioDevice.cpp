/*
 * Stands in for the real sound device until Open has made one, then passes calls on to it. Before
 * that, PlayPitched only notes a sound and its start time in early_, and Stop, SetVolume and
 * SetPaused edit the note. Open turns the notes that still matter into real voices, and
 * deviceVoices_ leads from the ids already handed out to the device's own.
 */
#include "platform/LateAudioDevice.h"

#include <chrono>
#include <climits>
#include <vector>

#include "engine/audio/WavInfo.h"

namespace platform {

namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double WavSeconds(const std::string& filePath) {
    const auto info = engine::ReadSoundInfo(filePath);
    return info ? info->lengthSeconds : 0;
}

}  // namespace

LateAudioDevice::LateAudioDevice(Clock clock, LengthOf lengthOf)
    : clock_(clock ? std::move(clock) : Clock(SteadySeconds)),
      lengthOf_(lengthOf ? std::move(lengthOf) : LengthOf(WavSeconds)) {}

LateAudioDevice::~LateAudioDevice() {
    Close();
}

// After an Open, tried_ stays set, so a closed device is not opened again and later plays return
// 0.
void LateAudioDevice::Close() {
    device_.reset();
    deviceVoices_.clear();
}

bool LateAudioDevice::Open(const Opener& open, std::string& error) {
    if (tried_) return device_ != nullptr;
    tried_ = true;
    device_ = open(error);
    std::map<int, Early> early;
    early.swap(early_);
    if (!device_) return false;
    const double now = clock_();
    // A sound started at 10 s, paused from 11 to 14 and met here at 15 has played 2 s. At pitch
    // 1.5 that is 3 s of its file, so a 2.5 s clip is dropped and a 4 s one starts over. An
    // unknown length (0) drops a one-shot too.
    for (const auto& [voice, e] : early) {
        // A one-shot that would be over by now was, as far as the game knows, heard.
        if (!e.loop && e.Played(now) * e.pitch >= lengthOf_(e.filePath)) continue;
        const int id = device_->PlayPitched(e.filePath, e.volume, e.loop, e.bus, e.pitch);
        if (!id) continue;
        deviceVoices_[voice] = id;
        if (e.paused) device_->SetPaused(id, true);
    }
    return true;
}

int LateAudioDevice::DeviceVoice(int voice) const {
    const auto it = deviceVoices_.find(voice);
    return it == deviceVoices_.end() ? 0 : it->second;
}

int LateAudioDevice::Play(const std::string& filePath, float volume, bool loop,
                          engine::AudioBus bus) {
    return PlayPitched(filePath, volume, loop, bus, 1);
}

int LateAudioDevice::PlayPitched(const std::string& filePath, float volume, bool loop,
                                 engine::AudioBus bus, float pitch) {
    if (tried_ && !device_) return 0;
    const int voice = nextVoice_;
    // Wraps to 1, as 0 means that no voice was started.
    nextVoice_ = nextVoice_ == INT_MAX ? 1 : nextVoice_ + 1;
    if (!device_) {
        Early e;
        e.filePath = filePath;
        e.volume = volume;
        e.loop = loop;
        e.bus = bus;
        e.pitch = engine::ClampPitch(pitch);
        e.startedAt = clock_();
        early_[voice] = std::move(e);
        return voice;
    }
    const int id = device_->PlayPitched(filePath, volume, loop, bus, pitch);
    if (!id) return 0;
    deviceVoices_[voice] = id;
    return voice;
}

void LateAudioDevice::Stop(int voice) {
    early_.erase(voice);
    if (const int id = DeviceVoice(voice)) device_->Stop(id);
    deviceVoices_.erase(voice);
}

void LateAudioDevice::SetVolume(int voice, float volume) {
    if (auto it = early_.find(voice); it != early_.end()) it->second.volume = volume;
    if (const int id = DeviceVoice(voice)) device_->SetVolume(id, volume);
}

void LateAudioDevice::SetPaused(int voice, bool paused) {
    // Only a change counts: a second pause would move pausedAt, and a second resume would add the
    // same gap again.
    if (auto it = early_.find(voice); it != early_.end() && it->second.paused != paused) {
        Early& e = it->second;
        const double now = clock_();
        if (paused)
            e.pausedAt = now;
        else
            e.pausedFor += now - e.pausedAt;
        e.paused = paused;
    }
    if (const int id = DeviceVoice(voice)) device_->SetPaused(id, paused);
}

// Before the opening a preload is dropped, not kept for later.
void LateAudioDevice::Preload(const std::string& filePath) {
    if (device_) device_->Preload(filePath);
}

}  // namespace platform
