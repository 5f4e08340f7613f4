#pragma once
// A sound known by its file: name, format and length in seconds (from the file's header, so
// headless runs know lengths too). Clips are shared and cached by resource path in the
// AudioSystem; the sound data itself is loaded by the device when first played.
#include <memory>
#include <string>

namespace engine {

class AudioClip {
  public:
    // The clip of a resource path such as "Audio/Effect/按钮" from the audio system's cache;
    // null (and one warning per path) when there is no such sound.
    [[nodiscard]] static std::shared_ptr<AudioClip> Load(const std::string& resourcePath);
    // A clip read straight from a WAV or Ogg Vorbis file; null when the file is missing or damaged.
    [[nodiscard]] static std::shared_ptr<AudioClip> FromFile(const std::string& filePath,
                                                             std::string name = {});

    // Bare name without folder or extension ("按钮").
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::string& filePath() const { return filePath_; }
    [[nodiscard]] float length() const { return static_cast<float>(lengthSeconds_); }
    [[nodiscard]] double lengthSeconds() const { return lengthSeconds_; }
    [[nodiscard]] int frequency() const { return frequency_; }
    [[nodiscard]] int channels() const { return channels_; }
    [[nodiscard]] long long samples() const { return samples_; }

  private:
    std::string name_;
    std::string filePath_;
    double lengthSeconds_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    long long samples_ = 0;
};

}  // namespace engine
