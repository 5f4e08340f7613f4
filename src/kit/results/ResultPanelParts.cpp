/*
 * Builds the common body of the result panels and hands back pointers to its pieces. Layers rise
 * from the dimming mask (900) through the card (901) and buttons (902) to the burst (905), leaving
 * 903 for the pictures and captions that each panel adds. The root is hidden at the end, and the
 * panels show it when a result arrives.
 */
#include "kit/results/ResultPanelParts.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "kit/results/ButtonBounce.h"
#include "presentation/GameUI.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/ShownObjects.h"
#include "presentation/drawing/CameraOverlay.h"
#include "presentation/drawing/SceneSprites.h"
#include "presentation/drawing/WorldButton.h"

namespace kit {

namespace {

namespace sp = presentation::sprites;
using engine::Color;

constexpr float kViewWidth = 19.2f;
constexpr float kViewHeight = 10.8f;
constexpr float kPlateY = 0.3f;
// Worked out: 0.3 - 3.05 = -2.75. A button 2.2 high ends at -3.85, and the card, 8.8 high around
// 0.3, ends at -4.1.
constexpr float kButtonsY = kPlateY - 3.05f;  // their lower edge 0.25 inside the card's

}  // namespace

ResultPanelParts BuildResultPanelParts(engine::GameObject& root, std::function<void()> onNext,
                                       std::function<void()> onBack) {
    ResultPanelParts parts;
    auto& world = engine::Engine::Get().world();
    root.AddComponent<presentation::CameraOverlay>().depth =
        presentation::CameraOverlay::kFrontDepth - 2;
    parts.root = &root;

    // Twice the view in each direction, so it reaches 9.6 units past the left and right edges and
    // 5.4 past the top and bottom. The collider below has the same size, so dimmed area and
    // blocked area match.
    auto& mask = sp::Shape("Mask", &root, {}, {kViewWidth * 2, kViewHeight * 2},
                           Color::Hex(0x000000, 0.5f), kResultPanelLayer, engine::ShapeKind::Rect);
    // The panel takes every tap while it is up, so nothing under it reacts.
    auto& blocker = mask.gameObject().AddComponent<engine::BoxCollider2D>();
    blocker.size = {kViewWidth * 2, kViewHeight * 2};
    blocker.isTrigger = true;

    // The card holds the picture, the caption and both buttons (the buttons used to hang below
    // its edge).
    auto& plate = sp::Shape("Plate", &root, {0, kPlateY, 0}, {10.5f, 8.8f}, Color::Hex(0xFFF1DC),
                            kResultPanelLayer + 1);
    plate.cornerRadius = 0.12f;
    parts.plate = &plate.gameObject();

    auto& burstObject = world.CreateObject("ps", &root);
    burstObject.transform().localPosition = {0, 2.5f, 0};
    auto& burst = burstObject.AddComponent<engine::ParticleBurst>();
    burst.count = 40;
    burst.speed = 6;
    burst.lifetime = 1.6f;
    burst.gravity = 6;
    burst.spreadDegrees = 140;
    burst.particleSize = 0.5f;
    burst.glyph = "🎉";
    burst.sortingLayer = kResultPanelLayer + 5;
    // Needed because the fishing panel sets the time scale to 0 before it plays the burst.
    burst.unscaledTime = true;
    parts.burst = &burst;

    const bool zh = presentation::LanguageLocalization::IsChinese;
    auto& next =
        sp::Button("objNext", &root, {-2.6f, kButtonsY, 0}, {3.2f, 2.2f}, Color::Hex(0x7BC96F), "🔄",
                   zh ? "再玩一次" : "Again", kResultPanelLayer + 2, std::move(onNext));
    next.gameObject().AddComponent<ButtonBounce>();
    parts.next = &next.gameObject();
    auto& back =
        sp::Button("objBack", &root, {2.6f, kButtonsY, 0}, {3.2f, 2.2f}, Color::Hex(0xFF9F43), "🏠",
                   zh ? "返回" : "Back", kResultPanelLayer + 2, std::move(onBack));
    // Play again is the suggested button at first. The return button has its bounce ready but off,
    // so a panel can switch it on later, as ArcadeResultPanel does.
    back.gameObject().AddComponent<ButtonBounce>().SetEnabled(false);
    parts.back = &back.gameObject();

    // What a panel adds under the root or card after this call stays hidden with it until objUI is
    // shown.
    root.SetActive(false);
    return parts;
}

void HidePauseButton() {
    // Scenes without a GameUI are fine: nothing is found and nothing happens.
    if (auto* ui = engine::Engine::Get().world().FindFirstOfType<presentation::GameUI>())
        presentation::SetShown(ui->objPauseButton, false);
}

}  // namespace kit
