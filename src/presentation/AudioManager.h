#pragma once
// Background music (one looping track at a time) and sound effects, each looked up by name
// under "Audio/BGM/" or "Audio/Effect/" and cached. Three channels (music, effects, voices)
// each have a normal volume and a mute flag; the mute state lives only in the stored volumes
// ("BGMVolume", "EffectVolume", "VoiceVolume": the normal volume, or 0 when muted), so it
// carries over to the next run. Survives scene changes; a second copy destroys itself.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "presentation/AudioData.h"

namespace engine {
class AudioClip;
class AudioPlayer;
}  // namespace engine

namespace presentation {

class AudioManager : public core::Singleton<AudioManager> {
  public:
    static constexpr float defaultBGMVolume = 0.5f;
    static constexpr float defaultEffectVolume = 1.0f;
    static constexpr float defaultVoiceVolume = 1.0f;
    static constexpr const char* kBGMFolder = "Audio/BGM/";
    static constexpr const char* kEffectFolder = "Audio/Effect/";
    static constexpr const char* kVoiceFolder = "Audio/Voices/";

    // Keeps the voice channel muted whatever the toggle says (scene data).
    bool muteVoiceForever = false;

    // Starts `bgmName` from the beginning, looping, on the one music player. A name without a
    // sound is logged and leaves the current music playing; the result is then null.
    engine::AudioPlayer* PlayBGM(const std::string& bgmName);
    // Plays an effect on a free pooled player (the pool grows when none is free). A one-shot
    // frees its player after the clip's length of game time. Null for a missing sound.
    // `pitch` above 1 plays it higher and shorter (engine::AudioPlayer::pitch).
    engine::AudioPlayer* PlayEffect(const std::string& effectName, bool loop = false,
                                    float pitch = 1.0f);
    // As PlayEffect, on the voice pool, never looping.
    engine::AudioPlayer* PlayVoice(const std::string& voiceName);
    // Stops the first effect player named `effectName`; false when there is none.
    bool StopEffect(const std::string& effectName);
    void StopAllEffectAndVoice();

    void MuteBGM();
    void RecoverBGM();
    void MuteEffect();
    void RecoverEffect();
    void MuteVoice();
    void RecoverVoice();
    // Toggles: recover when muted, mute otherwise.
    void OnClickBGM();
    void OnClickEffect();
    void OnClickVoice();

    [[nodiscard]] bool IsMuteBGM() const { return muteBGM; }
    [[nodiscard]] bool IsMuteEffect() const { return muteEffect; }
    [[nodiscard]] bool IsMuteVoice() const { return muteVoice; }

    [[nodiscard]] engine::GameObject* bgmObject() const { return objBGM.get(); }
    [[nodiscard]] const std::vector<AudioData>& effectPool() const { return listEffectPool; }
    [[nodiscard]] const std::vector<AudioData>& voicePool() const { return listVoicePool; }

    void Awake() override;
    void Start() override;

  private:
    [[nodiscard]] std::shared_ptr<engine::AudioClip> FindClip(const std::string& folder,
                                                              const std::string& name);
    engine::AudioPlayer* PlayPooled(std::vector<AudioData>& pool, engine::AudioBus bus,
                                    const std::shared_ptr<engine::AudioClip>& clip, float volume,
                                    bool loop, float pitch = 1.0f);
    static void SetPoolVolume(std::vector<AudioData>& pool, float volume);

    std::map<std::string, std::shared_ptr<engine::AudioClip>> dicAudio;
    engine::ObjectHandle objBGM;
    std::vector<AudioData> listEffectPool;
    std::vector<AudioData> listVoicePool;
    bool muteBGM = false;
    bool muteEffect = false;
    bool muteVoice = false;
    bool initialised_ = false;
};

}  // namespace presentation
