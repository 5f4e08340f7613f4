#pragma once
// A note at the top of the screen, in Chinese and English, that tells a parent something about
// the game's files: that progress cannot be saved right now (shown once per run, the first
// time a save or preference write fails, or the browser's storage refuses or is full), or that
// another copy of the game is using the save.
// It lies above every scene and the loading cover, shows for kShowSeconds of real time (it
// also counts while the game is paused), fades out, and lets every touch pass through.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace presentation {

class SaveNotice : public engine::Component {
  public:
    static constexpr float kShowSeconds = 8.0f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr int kSortingOrder = 30100;  // above the scene loader's cover

    // The notice object, kept across scene changes; it watches the data service and the
    // preference store from now on.
    static SaveNotice& Create();

    // Shows the title and the text of `key` ("<key>" and "<key>说明" in both language tables).
    void Show(const std::string& key, float seconds = kShowSeconds);
    [[nodiscard]] bool shown() const;
    [[nodiscard]] bool announcedSaveFailure() const { return announced_; }

    void Update() override;

  private:
    void Build();

    engine::ObjectHandle panel_;
    engine::ObjectHandle title_;
    engine::ObjectHandle body_;
    float secondsLeft_ = 0;
    bool announced_ = false;
};

}  // namespace presentation
