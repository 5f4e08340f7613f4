/*
 * Looks up recorded lines by name in two maps and plays them on one audio player, singly or as a
 * chain. Awake fills the maps and prepares the player, so it has to run before a line can be
 * found. The single-line PlayVoices picks the map by language, restarts the player and drives the
 * caption. The list overload plays the line at _index through it, then schedules itself again
 * after the clip's length. Both share _index, chainStep_ and current_ with the stop methods, which
 * reset them.
 */
#include "presentation/VoiceManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/VoiceCaption.h"
#include "save/PreferenceKeys.h"

namespace presentation {

VoiceManager& VoiceManager::Instance() {
    // A service whose object is pending destruction counts as gone, so callers are not handed one
    // that is about to vanish.
    if (VoiceManager* alive = instance_.get(); alive && !alive->gameObject().destroyPending())
        return *alive;
    auto& object = engine::Engine::Get().world().CreateObject("VoiceManager");
    return object.AddComponent<VoiceManager>();
}

bool VoiceManager::exists() {
    VoiceManager* alive = instance_.get();
    return alive && !alive->gameObject().destroyPending();
}

void VoiceManager::Awake() {
    if (exists() && instance_.get() != this) {
        // Until the object is really destroyed, yielded_ makes both PlayVoices overloads return at
        // once, and this copy never loads any clips.
        yielded_ = true;
        gameObject().Destroy();
        return;
    }
    instance_ = this;
    gameObject().KeepAcrossScenes();
    engine::AudioPlayer* player = gameObject().GetComponent<engine::AudioPlayer>();
    if (!player) player = &gameObject().AddComponent<engine::AudioPlayer>();
    player->playOnAwake = false;
    player->loop = false;
    player->bus = engine::AudioBus::voices;
    _voiceSource = player;
    auto& audio = engine::Engine::Get().System<engine::AudioSystem>();
    // emplace keeps the first clip when two share a name.
    for (auto& clip : audio.LoadFolder(kVoiceFolder)) _voiceDictionary.emplace(clip->name(), clip);
    for (auto& clip : audio.LoadFolder(kEnglishVoiceFolder))
        _englishDictionary.emplace(clip->name(), clip);
    ApplyChannelVolume();
}

bool VoiceManager::HasVoice(const std::string& voiceName) const {
    return HasVoice(voiceName, !LanguageLocalization::IsChinese);
}

void VoiceManager::Start() {
    if (auto* player = voiceSource()) {
        player->playOnAwake = false;
        player->loop = false;
    }
}

engine::AudioPlayer* VoiceManager::voiceSource() const {
    return _voiceSource.get();
}

void VoiceManager::ApplyChannelVolume() {
    if (auto* player = voiceSource()) {
        // The stored setting is clamped, then scales `volume`: 0.5 with a volume of 0.8 plays at
        // 0.4.
        const float channel = std::clamp(save::GetPref(save::PrefKeys::VoiceVolume), 0.0f, 1.0f);
        player->volume = volume * channel;
    }
}

std::shared_ptr<engine::AudioClip> VoiceManager::PlayVoices(const std::string& voiceName) {
    if (yielded_) return nullptr;
    // The language picks the recording: an English run never hears a Chinese line, and a line
    // missing in English stays silent rather than fall back to Chinese.
    const auto& lines = LanguageLocalization::IsChinese ? _voiceDictionary : _englishDictionary;
    const auto it = lines.find(voiceName);
    if (it == lines.end()) return nullptr;
    if (auto* player = voiceSource()) {
        ApplyChannelVolume();
        player->clip = it->second;
        player->Play();  // restarts the player: the line playing now is cut off
    }
    current_ = voiceName;
    if (VoiceCaption::Enabled())
        VoiceCaption::Instance().Say(voiceName, it->second->length());
    else if (VoiceCaption::exists())
        VoiceCaption::Instance().Hide();
    return it->second;
}

void VoiceManager::PlayVoices(const std::vector<std::string>& voiceNames) {
    if (yielded_ || voiceNames.empty()) return;
    if (_index == kNoChain) _index = 0;
    // With three lines _index runs 0, 1, 2; the call made with 3 ends up here, raises the flag and
    // puts _index back to kNoChain.
    if (_index < 0 || static_cast<std::size_t>(_index) >= voiceNames.size()) {
        IsFinishEffect = true;
        StopDelayCallVoices();
        return;
    }
    // An unknown line ends the chain here; the next chain call starts again at this line.
    const auto clip = PlayVoices(voiceNames[static_cast<std::size_t>(_index)]);
    if (!clip) return;
    IsFinishEffect = false;
    // A step still pending from an earlier chain would advance _index a second time, so it is
    // dropped before the new one starts.
    chainStep_.Stop();
    engine::Sequence step;
    // The list is captured by copy because the step runs after the caller's vector may be gone.
    step.Wait(clip->length()).Do([this, voiceNames] {
        ++_index;
        PlayVoices(voiceNames);
    });
    chainStep_ = gameObject().StartSequence(std::move(step));
}

void VoiceManager::StopDelayCallVoices() {
    StopVoice();
    _index = kNoChain;
    chainStep_.Stop();
}

void VoiceManager::StopVoice() {
    if (auto* player = voiceSource()) {
        player->Stop();
        player->clip = nullptr;
    }
    current_.clear();
    if (VoiceCaption::exists()) VoiceCaption::Instance().Hide();
}

void VoiceManager::ChangeVoiceMuteState(bool state) {
    if (auto* player = voiceSource()) player->mute = state;
}

}  // namespace presentation
