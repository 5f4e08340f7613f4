/*
 * Plays music, effects and voices by name, and keeps each channel's mute state in step with its
 * stored volume. A play call finds its clip in the shared cache or loads it, then uses either the
 * single music object or a player from a pool, with the volume read from the preferences. The mute
 * and recover calls change the live players and the preference together, so sounds already playing
 * and later ones agree. Awake must run first, since it creates the preferences and derives the
 * mute flags from them.
 */
#include "presentation/AudioManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "presentation/VoiceManager.h"
#include "save/PreferenceKeys.h"

namespace presentation {

namespace {

engine::AudioPlayer& AddQuietPlayer(engine::GameObject& object, engine::AudioBus bus) {
    auto& player = object.AddComponent<engine::AudioPlayer>();
    player.playOnAwake = false;
    player.bus = bus;
    return player;
}

}  // namespace

void AudioManager::Awake() {
    // A duplicate stops here with initialised_ still false, so its Start leaves the voice channel
    // alone.
    if (!ClaimPersistentInstance()) return;
    initialised_ = true;
    // A channel is muted when its stored volume is not its normal volume.
    save::CreatePrefIfMissing(save::PrefKeys::BGMVolume);
    // A stored 0 differs from 0.5, so music comes up muted; so it would for another value, such as
    // 0.3.
    muteBGM = save::GetPref(save::PrefKeys::BGMVolume) != defaultBGMVolume;
    save::CreatePrefIfMissing(save::PrefKeys::EffectVolume);
    muteEffect = save::GetPref(save::PrefKeys::EffectVolume) != defaultEffectVolume;
    save::CreatePrefIfMissing(save::PrefKeys::VoiceVolume);
    muteVoice = save::GetPref(save::PrefKeys::VoiceVolume) != defaultVoiceVolume;
}

void AudioManager::Start() {
    // muteVoiceForever is scene data, set after the component was added.
    if (initialised_ && muteVoiceForever) MuteVoice();
}

std::shared_ptr<engine::AudioClip> AudioManager::FindClip(const std::string& folder,
                                                          const std::string& name) {
    // One cache for every folder, keyed by the bare name: the first clip of a name wins.
    if (const auto it = dicAudio.find(name); it != dicAudio.end()) return it->second;
    auto clip = engine::AudioClip::Load(folder + name);
    // A failed load is not cached, so the next request for the name tries the file and warns
    // again.
    if (!clip) {
        engine::LogWarning("找不到音频文件" + name);
        return nullptr;
    }
    dicAudio.emplace(name, clip);
    return clip;
}

engine::AudioPlayer* AudioManager::PlayBGM(const std::string& bgmName) {
    const auto clip = FindClip(kBGMFolder, bgmName);
    if (!clip) return nullptr;
    if (!objBGM) {
        auto& object = engine::Engine::Get().world().CreateObject(bgmName);
        object.KeepAcrossScenes();
        AddQuietPlayer(object, engine::AudioBus::music);
        objBGM = &object;
    }
    engine::GameObject& object = *objBGM.get();
    object.SetName(bgmName);
    auto* player = object.GetComponent<engine::AudioPlayer>();
    if (!player) player = &AddQuietPlayer(object, engine::AudioBus::music);
    player->clip = clip;
    player->loop = true;
    player->playOnAwake = false;
    // A muted channel gives 0 here, yet the track is still started, so RecoverBGM can make it
    // audible partway through.
    player->volume = save::GetPref(save::PrefKeys::BGMVolume);
    player->Play();
    engine::Log(clip->name());
    return player;
}

// `clip` must not be null; both callers return early when FindClip finds nothing.
engine::AudioPlayer* AudioManager::PlayPooled(std::vector<AudioData>& pool, engine::AudioBus bus,
                                              const std::shared_ptr<engine::AudioClip>& clip,
                                              float volume, bool loop, float pitch) {
    engine::Log(clip->name());
    // Dead entries go before the search, because erasing shifts the elements that `data` points
    // to.
    std::erase_if(pool, [](const AudioData& d) { return !d.alive(); });
    AudioData* data = nullptr;
    for (auto& d : pool) {
        if (d.free()) {
            data = &d;
            break;
        }
    }
    if (!data) {
        auto& object = engine::Engine::Get().world().CreateObject(clip->name());
        object.KeepAcrossScenes();
        pool.push_back({engine::ObjectHandle(&object), engine::Ref(&AddQuietPlayer(object, bus))});
        // Taken after the push, which may move the vector's storage.
        data = &pool.back();
    }
    engine::GameObject& object = *data->obj.get();
    engine::AudioPlayer& player = *data->audio;
    // Activating takes the player out of the free set, so a later call cannot pick it until it is
    // deactivated.
    object.SetActive(true);
    object.SetName(clip->name());
    player.clip = clip;
    player.playOnAwake = false;
    player.volume = volume;
    player.loop = loop;
    player.pitch = pitch;
    player.Play();
    // A looping effect gets no timed release; it keeps its player until StopEffect or
    // StopAllEffectAndVoice deactivates the object.
    if (!loop) {
        // Deactivating stops the player and frees it; the wait runs on game time.
        engine::ObjectHandle handle(&object);
        engine::Sequence release;
        // Higher pitch ends sooner: a 3 second clip at a clamped pitch of 1.5 is released after 2
        // seconds. The handle gives null if the object has gone by then.
        release.Wait(clip->length() / engine::ClampPitch(pitch)).Do([handle] {
            if (auto* o = handle.get()) o->SetActive(false);
        });
        object.StartSequence(std::move(release));
    }
    return &player;
}

engine::AudioPlayer* AudioManager::PlayEffect(const std::string& effectName, bool loop,
                                              float pitch) {
    const auto clip = FindClip(kEffectFolder, effectName);
    if (!clip) return nullptr;
    return PlayPooled(listEffectPool, engine::AudioBus::effects, clip,
                      save::GetPref(save::PrefKeys::EffectVolume), loop, pitch);
}

engine::AudioPlayer* AudioManager::PlayVoice(const std::string& voiceName) {
    const auto clip = FindClip(kVoiceFolder, voiceName);
    if (!clip) return nullptr;
    return PlayPooled(listVoicePool, engine::AudioBus::voices, clip,
                      save::GetPref(save::PrefKeys::VoiceVolume), false);
}

bool AudioManager::StopEffect(const std::string& effectName) {
    for (auto& d : listEffectPool) {
        if (!d.alive() || d.obj->name() != effectName) continue;
        d.audio->Stop();
        d.obj->SetActive(false);
        return true;
    }
    return false;
}

void AudioManager::StopAllEffectAndVoice() {
    // Pointers, because a braced list of the vectors themselves would hold copies. Music is left
    // playing.
    for (auto* pool : {&listEffectPool, &listVoicePool}) {
        for (auto& d : *pool) {
            if (!d.alive()) continue;
            d.audio->Stop();
            d.obj->SetActive(false);
        }
    }
}

// Reaches idle players as well, though PlayPooled sets the volume afresh on reuse.
void AudioManager::SetPoolVolume(std::vector<AudioData>& pool, float volume) {
    for (auto& d : pool)
        if (d.alive()) d.audio->volume = volume;
}

void AudioManager::MuteBGM() {
    if (muteBGM) return;
    muteBGM = true;
    if (auto* o = objBGM.get())
        if (auto* player = o->GetComponent<engine::AudioPlayer>()) player->volume = 0;
    save::SetPref(save::PrefKeys::BGMVolume, 0.0f);
}

void AudioManager::RecoverBGM() {
    muteBGM = false;
    if (auto* o = objBGM.get())
        if (auto* player = o->GetComponent<engine::AudioPlayer>())
            player->volume = defaultBGMVolume;
    save::SetPref(save::PrefKeys::BGMVolume, defaultBGMVolume);
}

void AudioManager::MuteEffect() {
    if (muteEffect) return;
    muteEffect = true;
    SetPoolVolume(listEffectPool, 0);
    save::SetPref(save::PrefKeys::EffectVolume, 0.0f);
}

void AudioManager::RecoverEffect() {
    muteEffect = false;
    SetPoolVolume(listEffectPool, defaultEffectVolume);
    save::SetPref(save::PrefKeys::EffectVolume, defaultEffectVolume);
}

void AudioManager::MuteVoice() {
    if (muteVoice) return;
    muteVoice = true;
    SetPoolVolume(listVoicePool, 0);
    save::SetPref(save::PrefKeys::VoiceVolume, 0.0f);
    // The characters' lines follow the voice channel too.
    if (VoiceManager::exists()) VoiceManager::Instance().ApplyChannelVolume();
}

void AudioManager::RecoverVoice() {
    muteVoice = false;
    SetPoolVolume(listVoicePool, defaultVoiceVolume);
    save::SetPref(save::PrefKeys::VoiceVolume, defaultVoiceVolume);
    if (VoiceManager::exists()) VoiceManager::Instance().ApplyChannelVolume();
}

void AudioManager::OnClickBGM() {
    if (muteBGM)
        RecoverBGM();
    else
        MuteBGM();
}

void AudioManager::OnClickEffect() {
    if (muteEffect)
        RecoverEffect();
    else
        MuteEffect();
}

void AudioManager::OnClickVoice() {
    if (muteVoice)
        RecoverVoice();
    else
        MuteVoice();
    // While forced, a click on the muted channel recovers it for a moment and this mutes it again;
    // on an unmuted one MuteVoice has already run and returns at once.
    if (muteVoiceForever) MuteVoice();
}

}  // namespace presentation
