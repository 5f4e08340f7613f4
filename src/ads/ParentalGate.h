#pragma once
// The adult's step before anything leaves the game (a store page, mail, a chat, a web page):
// a sum written in words ("十二加七等于几？" / "What is twelve plus seven?"), spoken as a
// request for a grown-up, answered with two digits on a keypad. A child who cannot read the
// words passes by random taps about once in a hundred tries, and every wrong answer brings a
// new sum. The game clock stands still while the gate is up.
//
// Objects: "ParentalGate" (the panel), "GateQuestion", "GateAnswer", keys "GateKey_0" to
// "GateKey_9", "GateClose".
#include <functional>
#include <string>

#include "ads/TimeStop.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace ads {

class ParentalGate : public engine::Component {
  public:
    static constexpr const char* kVoice = "请爸爸妈妈来帮忙";
    static constexpr int kAnswerDigits = 2;

    // Shows the gate in the running scene; `onPassed` runs once the right answer is given.
    // A gate already up keeps its first request (a second one is dropped and logged).
    static void Ask(std::function<void()> onPassed);
    // The gate that is up now, or null.
    [[nodiscard]] static ParentalGate* Open();

    // The sum written in words: {a, b, Chinese text, English text}; a + b has two digits.
    struct Sum {
        int a = 0;
        int b = 0;
        std::string zh;
        std::string en;
    };
    [[nodiscard]] static Sum MakeSum(int a, int b);
    [[nodiscard]] int answer() const { return sum_.a + sum_.b; }
    [[nodiscard]] const std::string& typed() const { return typed_; }

    void PressDigit(int digit);
    // Closes without passing: nothing leaves the game.
    void Close();

    void Update() override;
    void OnDestroy() override;

  private:
    void Build();
    void NewSum();
    void ShowTyped();

    std::function<void()> onPassed_;
    Sum sum_;
    std::string typed_;
    TimeStop time_;
    engine::ObjectHandle question_;
    engine::ObjectHandle typedText_;
};

}  // namespace ads
