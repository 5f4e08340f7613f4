#pragma once
// The engine's audio service: clips cached by resource path, the players' clocks advanced
// once a frame from unscaled time, and the device (the platform's, or a silent one when the
// engine runs without a platform). A missing sound is logged once and answered with null.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioClip;
class AudioPlayer;

class AudioSystem : public EngineSystem {
  public:
    AudioSystem();

    // The clip of "Audio/Effect/按钮" (tried as ".wav", then ".ogg"), cached; null when missing.
    [[nodiscard]] std::shared_ptr<AudioClip> LoadClip(const std::string& resourcePath);
    // Every clip in a resource folder, by name order (voice lines at start-up).
    [[nodiscard]] std::vector<std::shared_ptr<AudioClip>> LoadFolder(const std::string& folder);

    [[nodiscard]] AudioDevice& device() { return *device_; }

    void Register(AudioPlayer* player);
    void Unregister(AudioPlayer* player);
    [[nodiscard]] std::size_t playerCount() const { return players_.size(); }

    // Before the components run: the clocks advance by this frame's unscaled time.
    void BeginFrame() override;
    // After the components ran: volume changes go to the device.
    void PostUpdate() override;

  private:
    AudioDevice* device_;
    SilentAudioDevice silent_;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::set<std::string> missing_;
    std::vector<AudioPlayer*> players_;
};

}  // namespace engine
