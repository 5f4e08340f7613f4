#pragma once
// The characters' voice lines: one line at a time on a single player, by name, and chains of
// lines played one after the other. Every line is recorded in Chinese ("Audio/Voices") and in
// English ("Audio/Voices/English"), all loaded once when the service starts; a line plays in
// the game's language (the Chinese recordings are never heard in English), and its caption
// shows while it speaks when captions are on (VoiceCaption). It survives scene changes; a
// second copy destroys itself.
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
    static constexpr const char* kEnglishVoiceFolder = "Audio/Voices/English";
    // `_index` while no chain runs: the next chain starts from its first line.
    static constexpr int kNoChain = 1000;

    // The live service; made on its own object when there is none.
    [[nodiscard]] static VoiceManager& Instance();
    [[nodiscard]] static bool exists();

    // Plays one line in the game's language, cutting off the line playing now. Returns its clip
    // (callers use its length), or null for a name without a recording in that language,
    // which is ignored without a log line.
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
    // Whether the line has a recording in the game's language (or in English / Chinese).
    [[nodiscard]] bool HasVoice(const std::string& voiceName) const;
    [[nodiscard]] bool HasVoice(const std::string& voiceName, bool english) const {
        return (english ? _englishDictionary : _voiceDictionary).count(voiceName) > 0;
    }
    [[nodiscard]] std::size_t voiceCount() const { return _voiceDictionary.size(); }
    // The line that played last, while it may still be speaking ("" after a stop).
    [[nodiscard]] const std::string& currentVoice() const { return current_; }

    void Awake() override;
    void Start() override;

  private:
    static inline engine::Ref<VoiceManager> instance_{};
    std::map<std::string, std::shared_ptr<engine::AudioClip>> _voiceDictionary;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> _englishDictionary;
    std::string current_;
    engine::Ref<engine::AudioPlayer> _voiceSource;
    int _index = 0;
    engine::SequenceHandle chainStep_;
    bool yielded_ = false;
};

}  // namespace presentation
