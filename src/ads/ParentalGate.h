#pragma once
// The adult's step before anything leaves the game (a store page, mail, a chat, a web page):
// five digits written out in words ("请依次按下：七 三 零 九 五" / "Press in order: seven, three,
// zero, nine, five"), spoken as a request for a grown-up, entered in that order on a keypad of
// numerals. A wrong answer closes the gate and opens nothing, so a child who cannot read the
// words and taps keys at random passes one gate in 100,000 however long it taps; a grown-up
// who reads either language passes at once. The game clock stands still while the gate is up.
//
// Objects: "ParentalGate" (the panel), "GateQuestion", "GateAnswer", keys "GateKey_0" to
// "GateKey_9", "GateClose".
#include <functional>
#include <string>
#include <string_view>

#include "ads/TimeStop.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ads {

class ParentalGate : public engine::Component {
  public:
    static constexpr const char* kVoice = "请爸爸妈妈来帮忙";
    static constexpr int kCodeDigits = 5;

    // Shows the gate in the running scene with a fresh code; `onPassed` runs once the code is
    // entered. A gate already up keeps its first request (a second one is dropped and logged).
    static void Ask(std::function<void()> onPassed);
    // The gate that is up now, or null.
    [[nodiscard]] static ParentalGate* Open();

    // The code and how it is asked for in each language.
    struct Code {
        std::string digits;  // kCodeDigits characters '0'..'9'
        std::string zh;
        std::string en;
    };
    // `digits`: characters '0'..'9' only.
    [[nodiscard]] static Code MakeCode(std::string_view digits);
    [[nodiscard]] const std::string& code() const { return code_.digits; }
    [[nodiscard]] const std::string& typed() const { return typed_; }

    // One key of the keypad; the last digit of a wrong answer closes the gate.
    void PressDigit(int digit);
    // Closes without passing: nothing leaves the game.
    void Close();

    void OnDestroy() override;

  private:
    void Build();
    void NewCode();
    void ShowTyped();
    // Ends the gate without running the request.
    void Shut();

    std::function<void()> onPassed_;
    Code code_;
    std::string typed_;
    TimeStop time_;
    engine::ObjectHandle question_;
    engine::ObjectHandle typedText_;
};

}  // namespace ads
