/*
 * Swings a button's scale on a sine around the x scale read in Awake, from 0.92 to 1.08 of it, and
 * puts that scale back when disabled.
 */
#include "kit/results/ButtonBounce.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace kit {

void ButtonBounce::Awake() {
    baseScale_ = transform().localScale.x;
}

void ButtonBounce::Update() {
    // Unscaled: the panels may stand over a paused game.
    phaseSeconds_ += engine::Engine::Get().clock().unscaledDeltaTime();
    const float k = std::sin(phaseSeconds_ / kPeriodSeconds * 2 * std::numbers::pi_v<float>);
    const float s = baseScale_ * (1 + kAmplitude * k);
    transform().localScale = {s, s, 1};
}

void ButtonBounce::OnDisable() {
    // The phase is kept, so enabling again resumes the swing where it stopped.
    transform().localScale = {baseScale_, baseScale_, 1};
}

}  // namespace kit
