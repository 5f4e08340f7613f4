/*
 * Builds clips from sound file headers alone; a lookup by resource path goes to the running
 * engine's audio system, whose cache calls back into FromFile the first time it meets a path.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavInfo.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
    return Engine::Get().System<AudioSystem>().LoadClip(resourcePath);
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& filePath, std::string name) {
    const auto info = ReadSoundInfo(filePath);
    if (!info) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    // Only the last extension is dropped: "a.b.wav" gives the name "a.b".
    clip->name_ = name.empty() ? std::filesystem::path(filePath).stem().string() : std::move(name);
    clip->filePath_ = filePath;
    clip->lengthSeconds_ = info->lengthSeconds;
    clip->frequency_ = info->sampleRate;
    clip->channels_ = info->channels;
    clip->samples_ = static_cast<long long>(info->frames);
    return clip;
}

}  // namespace engine
