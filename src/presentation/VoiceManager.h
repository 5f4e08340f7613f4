#pragma once
// The characters' voice lines: one line at a time on a single player, by name, and chains of
// lines played one after the other. Every line of "Audio/Voices" is loaded once when the
// service starts. It survives scene changes; a second copy destroys itself.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"

namespace engine {
class AudioClip;
class AudioPlayer;
}  // namespace engine

namespace presentation {

class VoiceManager : public engine::Component {
  public:
    static constexpr const char* kVoiceFolder = "Audio/Voices";
    // `_index` while no chain runs: the next chain starts from its first line.
    static constexpr int kNoChain = 1000;

    // The live service; made on its own object when there is none.
    [[nodiscard]] static VoiceManager& Instance();
    [[nodiscard]] static bool exists();

    // Plays one line, cutting off the line playing now. Returns its clip (callers use its
    // length), or null for an unknown name, which is ignored without a log line.
    std::shared_ptr<engine::AudioClip> PlayVoices(const std::string& voiceName);
    // Plays the lines one after the other on game time; sets IsFinishEffect at the end. A
    // chain started while another runs takes over its pending step.
    void PlayVoices(const std::vector<std::string>& voiceNames);
    // Stops the player and any chain; the next chain starts from its first line.
    void StopDelayCallVoices();
    // Stops the line playing now; a running chain goes on when its wait ends.
    void StopVoice();
    // Mutes (true) or unmutes the voice player; muted lines still take their time.
    void ChangeVoiceMuteState(bool state);
    // Brings the player's volume in line with the voice channel of the sound settings.
    void ApplyChannelVolume();

    bool IsFinishEffect = false;
    float volume = 1.0f;  // the player's volume while the voice channel is heard

    [[nodiscard]] int index() const { return _index; }
    [[nodiscard]] engine::AudioPlayer* voiceSource() const;
    [[nodiscard]] bool HasVoice(const std::string& voiceName) const {
        return _voiceDictionary.count(voiceName) > 0;
    }
    [[nodiscard]] std::size_t voiceCount() const { return _voiceDictionary.size(); }

    void Awake() override;
    void Start() override;

  private:
    static inline engine::Ref<VoiceManager> instance_{};
    std::map<std::string, std::shared_ptr<engine::AudioClip>> _voiceDictionary;
    engine::Ref<engine::AudioPlayer> _voiceSource;
    int _index = 0;
    engine::SequenceHandle chainStep_;
    bool yielded_ = false;
};

}  // namespace presentation
