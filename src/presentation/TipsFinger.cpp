/*
 * Shows a tapping finger at a world point. The TipsFinger object carries the position, and its
 * child boneFinger carries the glyph and the "click" motion, offset so that the fingertip meets
 * the point. Create finds or makes the finger, Show moves and starts it, and Close stops and hides
 * the child while the parent object stays active.
 */
#include "presentation/TipsFinger.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/PointerLayers.h"

namespace presentation {

namespace {
constexpr float kFingerSize = 1.6f;  // world units
}

TipsFinger& TipsFinger::Create() {
    TipsFinger* finger = Find();
    if (!finger)
        finger =
            &engine::Engine::Get().world().CreateObject("TipsFinger").AddComponent<TipsFinger>();
    finger->EnsureGraphics();
    return *finger;
}

void TipsFinger::EnsureGraphics() {
    // The picture is built once; later calls from Show or Create end here.
    if (boneFinger) return;
    auto& bone = engine::Engine::Get().world().CreateObject("boneFinger", &gameObject());
    // The fingertip of the glyph sits on the shown point.
    bone.transform().localPosition = {0.15f, -kFingerSize * 0.45f, 0};
    auto& sprite = bone.AddComponent<engine::SpriteRenderer>();
    sprite.SetGlyph("👆");
    sprite.size = {kFingerSize, kFingerSize};
    sprite.sortingLayer = kPointerLayer;
    boneFinger = &bone.AddComponent<PointerAnimation>();
    bone.SetActive(false);
}

bool TipsFinger::isShown() const {
    const PointerAnimation* bone = boneFinger.get();
    return bone && bone->gameObject().activeSelf();
}

void TipsFinger::Show(engine::Vec2 pos) {
    EnsureGraphics();
    gameObject().transform().SetPosition({pos.x, pos.y, 0});
    PointerAnimation& bone = *boneFinger;
    // Read before the child is activated, since afterwards isShown would be true in any case. It
    // lets a finger already tapping be moved without restarting its clip.
    const bool wasShown = isShown();
    bone.gameObject().SetActive(true);
    if (!wasShown || bone.playing() != "click") bone.Play("click", 0);
}

void TipsFinger::Close() {
    if (!isShown()) return;
    boneFinger->Stop();
    boneFinger->gameObject().SetActive(false);
}

}  // namespace presentation
