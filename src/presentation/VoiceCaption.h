#pragma once
// The caption strip: the words of the voice line being spoken, in the game's language, in big
// letters on a soft strip along the top edge of the screen (between the pause button and the
// coin counter, clear of the play area). It lies above every scene's panels and below the
// loading cover, lets every touch pass through, and survives scene changes. Shown or hidden by
// the captions switch of the settings panel; until a parent chooses, captions show in English
// and whenever the voices are muted (a child who cannot hear the words can still be read to).
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace presentation {

class VoiceCaption : public engine::Component {
  public:
    static constexpr int kSortingOrder = 29000;  // below the scene loader's cover (30000)
    static constexpr float kFontPixels = 60;
    static constexpr float kMinFontPixels = 36;
    // After the line ends the words stay a little, for the grown-up reading them out.
    static constexpr float kLingerSeconds = 0.8f;
    static constexpr float kTopMarginPixels = 14;
    static constexpr float kMaxWidthPixels = 1180;

    // The live strip; made on its own object when there is none.
    [[nodiscard]] static VoiceCaption& Instance();
    [[nodiscard]] static bool exists();

    // Whether captions show: the parent's choice when made, else in English or with the voice
    // channel muted.
    [[nodiscard]] static bool Enabled();
    // Stores the parent's choice; hides a shown caption when switched off.
    static void SetEnabled(bool on);

    // Shows the caption of voice line `voiceName` for `seconds` of real time (the line's
    // length; lines play on in a paused game) and kLingerSeconds more. A line without a
    // caption hides the strip.
    void Say(const std::string& voiceName, float seconds);
    void Hide();

    [[nodiscard]] bool shown() const;
    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] float fontPixels() const { return fontPixels_; }

    void Update() override;

  private:
    void Build();
    void Layout();

    engine::ObjectHandle strip_;
    engine::ObjectHandle plate_;
    engine::ObjectHandle label_;
    std::string text_;
    float fontPixels_ = kFontPixels;
    float secondsLeft_ = 0;
};

// `text` broken into at most `maxLines` lines of at most `widthPixels` at `fontPixels` (the
// font shrunk, down to `minFontPixels`, when it does not fit): English at spaces, Chinese
// between any two characters. Returns the lines joined by '\n' and sets `fontPixels` to the
// size used.
std::string WrapCaption(const std::string& text, float widthPixels, float& fontPixels,
                        float minFontPixels, int maxLines = 2);

}  // namespace presentation
