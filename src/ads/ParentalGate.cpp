/*
 * Puts a question between a request and its callback. Ask creates the one gate, keeps the callback
 * in it, builds the keypad, draws a code and stops the clock; PressDigit collects the answer and,
 * at the fifth digit, runs the callback or drops it. Both PressDigit and Close end the gate
 * through Shut, and OnDestroy covers a gate removed from outside. g_open points to the current
 * gate, so that a second one is refused while it is up.
 */
#include "ads/ParentalGate.h"

#include <array>

#include "ads/PanelBuild.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/AudioManager.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/UIBuild.h"
#include "presentation/VoiceManager.h"

namespace ads {

namespace {

namespace ui = presentation::ui;

engine::Ref<ParentalGate> g_open;

// Indexed by the digit itself, so the order of the words must stay zero to nine.
constexpr std::array<const char*, 10> kZhDigits = {"零", "一", "二", "三", "四",
                                                   "五", "六", "七", "八", "九"};
constexpr std::array<const char*, 10> kEnDigits = {"zero", "one", "two",   "three", "four",
                                                   "five", "six", "seven", "eight", "nine"};

void SetText(const engine::ObjectHandle& handle, const std::string& text) {
    if (engine::GameObject* o = handle.get())
        if (auto* t = o->GetComponent<engine::Text>()) t->text = text;
}

}  // namespace

// For "73" the texts become "请依次按下：七 三" and "Press in order: seven, three". The words are looked
// up with digit - '0', so any other character would index outside the tables.
ParentalGate::Code ParentalGate::MakeCode(std::string_view digits) {
    Code c;
    c.digits = std::string(digits);
    c.zh = "请依次按下：";
    c.en = "Press in order:";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const auto d = static_cast<std::size_t>(digits[i] - '0');
        c.zh += (i == 0 ? "" : " ") + std::string(kZhDigits[d]);
        c.en += (i == 0 ? " " : ", ") + std::string(kEnDigits[d]);
    }
    return c;
}

// A gate already shut but not yet removed counts as none, so a new request is accepted straight
// away.
ParentalGate* ParentalGate::Open() {
    ParentalGate* gate = g_open.get();
    return gate && !gate->gameObject().destroyPending() ? gate : nullptr;
}

void ParentalGate::Ask(std::function<void()> onPassed) {
    if (Open()) {
        engine::LogWarning("家长确认已打开，新的请求不处理");
        return;
    }
    auto& object = engine::Engine::Get().world().CreateObject("ParentalGateRoot");
    auto& gate = object.AddComponent<ParentalGate>();
    gate.onPassed_ = std::move(onPassed);
    g_open = &gate;
    gate.Build();
    gate.NewCode();
    gate.time_.Stop();
    presentation::VoiceManager::Instance().PlayVoices(kVoice);
    engine::Log("家长确认: 请大人回答");
}

void ParentalGate::Build() {
    const Modal m = MakeModal("ParentalGateCanvas", kGateOrder, {1400, 900}, &gameObject());
    m.mask->SetName("ParentalGate");
    engine::GameObject& plate = *m.plate;
    ui::MakeLabel("GateTitle", plate, {1200, 90}, {0, 370}, Lines("家长确认", "For grown-ups"), 60,
                  engine::Color::Hex(0xB03A00));
    question_ = &ui::MakeLabel("GateQuestion", plate, {1300, 170}, {0, 235}, "", 58).gameObject();
    typedText_ = &ui::MakeLabel("GateAnswer", plate, {800, 110}, {0, 100}, "", 80).gameObject();
    engine::Ref<ParentalGate> self(this);
    for (int d = 0; d < 10; ++d) {
        // Two rows of five: key 7 is in column 2, so x is -520 + 520 = 0, and it lies in the lower
        // row at -250.
        const float x = -520.0f + 260.0f * static_cast<float>(d % 5);
        const float y = d < 5 ? -60.0f : -250.0f;
        ui::MakeButton("GateKey_" + std::to_string(d), plate, {170, 160}, {x, y}, "", "",
                       [self, d] {
                           if (self) self->PressDigit(d);
                       });
        // The numeral is hung on the key just made, which is found by name, so both names must
        // match.
        ui::MakeLabel("Digit", *plate.FindChild("GateKey_" + std::to_string(d)), {160, 150}, {},
                      std::to_string(d), 80, engine::Color::Hex(0xFFFFFF));
    }
    ui::MakeButton(
        "GateClose", plate, {150, 150}, {600, 370}, "✖️", "",
        [self] {
            if (self) self->Close();
        },
        engine::Color::Hex(0xC9C1B6));
    m.mask->SetActive(true);
}

void ParentalGate::NewCode() {
    // Every digit drawn alone: no way of tapping is likelier than another to hit the code.
    std::string digits;
    for (int i = 0; i < kCodeDigits; ++i)
        digits += static_cast<char>('0' + core::Random::Range(0, 10));
    code_ = MakeCode(digits);
    typed_.clear();
    // Both languages: the grown-up reading it may read either.
    SetText(question_, code_.zh + "\n" + code_.en);
    ShowTyped();
}

void ParentalGate::ShowTyped() {
    // Typed "73" is shown as "7 3 _ _ _".
    std::string shown = typed_;
    while (shown.size() < static_cast<std::size_t>(kCodeDigits)) shown += "_";
    std::string spaced;
    for (char c : shown) spaced += (spaced.empty() ? "" : " ") + std::string(1, c);
    SetText(typedText_, spaced);
}

void ParentalGate::PressDigit(int digit) {
    if (digit < 0 || digit > 9 || gameObject().destroyPending()) return;
    presentation::AudioManager::Instance().PlayEffect("按钮");
    typed_ += static_cast<char>('0' + digit);
    ShowTyped();
    // Judged only when complete: a wrong first digit gives no sign until the fifth.
    if (typed_.size() < static_cast<std::size_t>(kCodeDigits)) return;
    if (typed_ != code_.digits) {
        // One try per gate: a wrong answer ends it, and asking again shows another code.
        presentation::AudioManager::Instance().PlayEffect("点击错误");
        engine::Log("家长确认: 答案不对，链接不打开");
        Shut();
        return;
    }
    engine::Log("家长确认: 通过");
    // Taken out before Shut, which clears onPassed_, and run after it, so the gate has let go of
    // the clock when the callback starts and no longer blocks a new one.
    std::function<void()> passed = std::move(onPassed_);
    Shut();
    if (passed) passed();
}

void ParentalGate::Close() {
    if (gameObject().destroyPending()) return;
    presentation::AudioManager::Instance().PlayEffect("按钮");
    engine::Log("家长确认: 关闭，链接不打开");
    Shut();
}

void ParentalGate::Shut() {
    onPassed_ = nullptr;
    time_.Resume();
    // From here the object is pending destruction, and PressDigit and Close test for that, so no
    // later tap counts.
    gameObject().Destroy();
}

void ParentalGate::OnDestroy() {
    // A scene change takes the gate with it: the clock must not stay stopped.
    time_.Resume();
    // A newer gate may have taken g_open while this one was pending; that one must not be cleared.
    if (g_open.get() == this) g_open = engine::Ref<ParentalGate>{};
}

}  // namespace ads
