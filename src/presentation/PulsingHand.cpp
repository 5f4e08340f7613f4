/*
 * Shows a hand that swells and shrinks until the next press, then brings it back after a spell
 * without presses. OnTipsPlay shows the picture and starts the pulse; Update waits for the press
 * that hides it, counts `_time` down and calls OnTipsPlay again. Pulse keeps itself going through
 * tween callbacks and ends once `_tipsbool` is false.
 */
#include "presentation/PulsingHand.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "presentation/PointerLayers.h"

namespace presentation {

engine::GameObject* PulsingHand::hand() const {
    const auto& children = gameObject().children();
    return children.empty() ? nullptr : children.front();
}

PulsingHand& PulsingHand::Create(engine::Vec2 position, engine::GameObject* parent) {
    auto& world = engine::Engine::Get().world();
    auto& object = world.CreateObject("PromptingHand1", parent);
    object.transform().SetPosition({position.x, position.y, 0});
    auto& prompt = object.AddComponent<PulsingHand>();
    auto& picture = world.CreateObject("Hand", &object);
    auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
    sprite.SetGlyph(prompt._sprite);
    sprite.size = {1.6f, 1.6f};
    sprite.sortingLayer = kPointerLayer;
    // 0.7 is the small end of the pulse, so the first swell runs from 0.7 to 1.
    picture.transform().localScale = {0.7f, 0.7f, 1};
    picture.SetActive(false);
    return prompt;
}

void PulsingHand::OnTipsPlay() {
    _time = _waittime;
    if (engine::GameObject* picture = hand()) picture->SetActive(true);
    _tipsbool = true;
    _onclickbool = true;
    // A pulse still finishing from the last showing sees `_tipsbool` true again and carries on; a
    // second one would compete with it for the scale.
    if (!pulsing_) Pulse();
    _isplay = true;
}

void PulsingHand::Pulse() {
    engine::GameObject* picture = hand();
    if (!_tipsbool || !picture) {
        pulsing_ = false;
        return;
    }
    pulsing_ = true;
    // The callbacks run later, when the component or its picture may be gone, so both are held by
    // references that can be tested. One cycle takes 0.3 + 0.5 = 0.8 seconds.
    engine::Ref<PulsingHand> self(this);
    engine::ObjectHandle target(picture);
    engine::Tween::Scale(*picture, 1.0f, 0.3f).SetEase(_ease).OnComplete([self, target] {
        if (!self) return;
        if (!self->_tipsbool || !target) {
            self->pulsing_ = false;
            return;
        }
        engine::Tween::Scale(*target.get(), 0.7f, 0.5f).SetEase(self->_ease).OnComplete([self] {
            if (self) self->Pulse();
        });
    });
}

void PulsingHand::Update() {
    engine::Engine& engineRef = engine::Engine::Get();
    // Presses made while the clock is stopped, as on the pause panel, neither hide the hand nor
    // restart the wait.
    if (engineRef.clock().timeScale() == 0 || !_isplay) return;
    const bool pressed = engineRef.input().GetPointerDown();
    if (_onclickbool) {
        if (pressed) {
            _tipsbool = false;
            _onclickbool = false;
            if (engine::GameObject* picture = hand()) picture->SetActive(false);
        }
        // The countdown rests while the hand is shown, so after the hiding press it starts from
        // the full `_waittime`.
        return;
    }
    _time -= engineRef.clock().deltaTime();
    // With a wait of 3 seconds, a press after 2 puts the remaining 1 back to 3.
    if (pressed) _time = _waittime;
    if (_time <= 0 || (pressed && _waittime <= 0)) OnTipsPlay();
}

}  // namespace presentation
