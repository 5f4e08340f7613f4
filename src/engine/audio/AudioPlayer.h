#pragma once
// Plays a clip on a scene object (music, effects, voice lines). Its clock runs on unscaled
// time, like real audio: a pause of the game (time scale 0) does not hold a sound back. A
// clip that does not loop finishes after its length; isPlaying() and time() follow that clock
// in every run, windowed or headless. Deactivating the object stops the player.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioBus.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioClip;
class AudioSystem;

class AudioPlayer : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // 0..1; changes reach the device within the frame
    bool loop = false;
    bool mute = false;                 // silent, but the clock runs on
    bool playOnAwake = true;           // plays `clip` when the object starts or is activated again
    AudioBus bus = AudioBus::effects;  // taken when a sound starts
    // Taken when the clip starts: above 1 it sounds higher and ends sooner (its length / pitch).
    float pitch = 1.0f;

    // Starts `clip` from its beginning; ignored without a clip or on an inactive object.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays `oneShot` once beside the current clip at volume * volumeScale; Stop() ends it too.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);

    // The clip is playing (not paused), or a one-shot is.
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool isPaused() const { return playing_ && paused_; }
    // Seconds into the current clip.
    [[nodiscard]] float time() const { return static_cast<float>(time_); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Called by the audio system once a frame with unscaled seconds.
    void Advance(double seconds);
    // Sends volume and mute changes to the device.
    void SyncVolume();

  private:
    struct OneShot {
        int voice = 0;
        double remaining = 0;
        float volumeScale = 1;
    };
    [[nodiscard]] float effectiveVolume() const;
    AudioSystem* system_ = nullptr;  // engine systems outlive every component
    int voice_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool started_ = false;
    double time_ = 0;
    double playingPitch_ = 1;  // the pitch the current clip started at
    float sentVolume_ = -1;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
