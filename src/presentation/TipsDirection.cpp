/*
 * Shows tutorial gestures with one scene object that carries two child pictures, the arrows and
 * the hand. Create finds or makes the object; the Show overloads hide one picture, set up the
 * other, then place and turn the parent so that the picture follows. `type` links them to Update,
 * which moves the pointer only while it is `free` and the hand is shown. Close hides the pictures
 * and leaves `type` as it is.
 */
#include "presentation/TipsDirection.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/PointerPicture.h"

namespace presentation {

namespace {
constexpr float kArrowSize = 1.8f;  // world units
constexpr float kHandSize = 1.5f;
constexpr const char* kPointingHand = "👈";  // points along -x at rotation 0
constexpr const char* kTouchingHand = "👆";  // the sliding hand drags with its fingertip
constexpr float kCloseEnough = 0.01f;

// The mirroring is written on each call, so one left by an earlier `right` gesture is cleared by
// the default. A picture without a SpriteRenderer is left alone.
void SetGlyph(PointerAnimation& picture, const char* glyph, bool upsideDown = false) {
    if (auto* sprite = picture.gameObject().GetComponent<engine::SpriteRenderer>()) {
        sprite->SetGlyph(glyph);
        // A hand turned half round would stand on its head: mirrored back, it points the same
        // way and stays upright.
        sprite->flipY = upsideDown;
    }
}
}  // namespace

TipsDirection& TipsDirection::Create() {
    TipsDirection* pointer = Find();
    if (!pointer)
        pointer = &engine::Engine::Get()
                       .world()
                       .CreateObject("TipsDirection")
                       .AddComponent<TipsDirection>();
    // Runs for a found pointer too, since one that was not made here may still lack its pictures.
    pointer->EnsureGraphics();
    return *pointer;
}

void TipsDirection::EnsureGraphics() {
    if (!boneTips) boneTips = &MakePointerPicture(gameObject(), "boneTips", "↕", kArrowSize);
    if (!animator)
        animator = &MakePointerPicture(gameObject(), "animator", kPointingHand, kHandSize);
}

bool TipsDirection::arrowsShown() const {
    const PointerAnimation* arrows = boneTips.get();
    return arrows && arrows->gameObject().activeSelf();
}

bool TipsDirection::handShown() const {
    const PointerAnimation* hand = animator.get();
    return hand && hand->gameObject().activeSelf();
}

void TipsDirection::HideArrows() {
    if (!arrowsShown()) return;
    boneTips->Stop();
    boneTips->gameObject().SetActive(false);
}

void TipsDirection::Show(engine::Vec2 pos1, engine::Vec2 pos2) {
    EnsureGraphics();
    type = TipsDirectionType::free;
    startPos = pos1;
    endPos = pos2;
    HideArrows();
    // The hand itself holds still; the whole pointer slides (Update).
    animator->Stop();
    SetGlyph(*animator, kTouchingHand);
    gameObject().transform().SetPosition({pos1.x, pos1.y, 0});
    // An earlier gesture may have left the pointer turned, for example by 90 degrees after
    // `leftRight`.
    gameObject().transform().SetRotationZ(0);
    animator->gameObject().SetActive(true);
}

// Needs EnsureGraphics first, as boneTips is used unchecked. The shape is drawn anew on each call
// because one sprite serves both the two-way and the turning arrow.
void TipsDirection::ShowArrows(const char* clip, arrows::Arrow arrow) {
    if (handShown()) animator->gameObject().SetActive(false);
    PointerAnimation& arrows = *boneTips;
    if (auto* sprite = arrows.gameObject().GetComponent<engine::SpriteRenderer>())
        presentation::arrows::DrawArrow(*sprite, arrow);
    arrows.gameObject().SetActive(true);
    arrows.Play(clip, kArrowPlayCount);
}

void TipsDirection::ShowHand(bool turnedHalfRound) {
    HideArrows();
    PointerAnimation& hand = *animator;
    SetGlyph(hand, kPointingHand, turnedHalfRound);
    hand.gameObject().SetActive(true);
    // Asking for a hand gesture again while the nudge plays does not restart it, so repeated calls
    // cause no jump.
    if (hand.playing() != "nudge") hand.Play("nudge", 0);
}

// `free` returns before anything changes, because a slide needs two points and belongs to the
// other overload. For the rest, setting `type` also ends a running slide.
void TipsDirection::Show(engine::Vec2 pos, TipsDirectionType gesture) {
    if (gesture == TipsDirectionType::free) return;
    EnsureGraphics();
    type = gesture;
    // The hand glyph points along -x and positive angles turn counterclockwise: -90 makes it point
    // up, 90 down and 180 right. The two-way arrow is drawn upright, so 90 lays it flat.
    float degrees = 0;
    switch (gesture) {
        case TipsDirectionType::upDown:
            ShowArrows("upNdown", arrows::Arrow::twoWay);
            break;
        case TipsDirectionType::leftRight:
            ShowArrows("upNdown", arrows::Arrow::twoWay);
            degrees = 90;
            break;
        case TipsDirectionType::rotate:
            ShowArrows("Clockwise", arrows::Arrow::clockwise);
            break;
        case TipsDirectionType::up:
            ShowHand(false);
            degrees = -90;
            break;
        case TipsDirectionType::down:
            ShowHand(false);
            degrees = 90;
            break;
        case TipsDirectionType::left:
            ShowHand(false);
            break;
        case TipsDirectionType::right:
            ShowHand(true);
            degrees = 180;
            break;
        case TipsDirectionType::free:
            return;
    }
    gameObject().transform().SetPosition({pos.x, pos.y, 0});
    gameObject().transform().SetRotationZ(degrees);
}

void TipsDirection::Close() {
    HideArrows();
    // With the hand hidden Update does nothing, even if `type` is still `free`.
    if (handShown()) {
        animator->Stop();
        animator->gameObject().SetActive(false);
    }
}

void TipsDirection::Update() {
    if (type != TipsDirectionType::free || !handShown()) return;
    engine::Transform& t = gameObject().transform();
    const engine::Vec3 here = t.position();
    const float before = engine::Vec2::Distance(here.xy(), endPos);
    // The end is tested before moving, so the hand is seen at endPos for a frame before it jumps
    // back to startPos.
    if (before < kCloseEnough) {
        t.SetPosition({startPos.x, startPos.y, 0});
        return;
    }
    // At 5 units per second a slide of 4 units takes 0.8 seconds; a frame of 0.02 seconds moves
    // 0.1. MoveTowards stops at the target, so a long frame cannot carry the hand past it.
    const float step = kSlideSpeed * engine::Engine::Get().clock().deltaTime();
    t.SetPosition(engine::MoveTowards({here.x, here.y, 0}, {endPos.x, endPos.y, 0}, step));
}

}  // namespace presentation
