/*
 * Caches clips by resource path and drives the registered players from the engine's frame hooks.
 * LoadClip settles each path once, as a clip or as missing, and LoadFolder goes through it, so
 * both share the cache and the warnings. The player list holds bare pointers: a player must
 * unregister before it is destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {
// The desktop ships WAV files; the web build ships the same sounds as Ogg Vorbis.
const std::vector<std::string> kSoundExtensions{".wav", ".ogg"};
}  // namespace

AudioSystem::AudioSystem() : device_(&silent_) {
    if (Engine::HasCurrent())
        if (Platform* platform = Engine::Get().platform()) device_ = &platform->audio();
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& resourcePath) {
    if (auto it = clips_.find(resourcePath); it != clips_.end()) return it->second;
    // Covers damaged files too: a path that failed once is not looked up again while this system
    // lives.
    if (missing_.count(resourcePath)) return nullptr;
    std::shared_ptr<AudioClip> clip;
    if (const auto file = Resources::Get().Resolve(resourcePath, kSoundExtensions)) {
        clip = AudioClip::FromFile(*file);
        if (!clip) LogWarning("damaged sound file: " + *file);
    } else {
        LogWarning("missing sound: " + resourcePath);
    }
    if (!clip) {
        missing_.insert(resourcePath);
        return nullptr;
    }
    clips_.emplace(resourcePath, clip);
    return clip;
}

std::vector<std::shared_ptr<AudioClip>> AudioSystem::LoadFolder(const std::string& folder) {
    std::vector<std::shared_ptr<AudioClip>> out;
    // Keeps the order of List and leaves out files that do not load, so the result holds no nulls.
    for (const auto& path : Resources::Get().List(folder, kSoundExtensions))
        if (auto clip = LoadClip(path)) out.push_back(std::move(clip));
    return out;
}

void AudioSystem::Register(AudioPlayer* player) {
    players_.push_back(player);
}

void AudioSystem::Unregister(AudioPlayer* player) {
    std::erase(players_, player);
}

void AudioSystem::BeginFrame() {
    const double dt = Engine::Get().clock().unscaledDeltaTime();
    // A sound started by a component later in this frame gets its first step in the next one.
    for (AudioPlayer* p : players_) p->Advance(dt);
}

void AudioSystem::PostUpdate() {
    for (AudioPlayer* p : players_) p->SyncVolume();
}

}  // namespace engine
