/*
 * Shows a tapping finger at a world point. Create finds or makes the scene's finger object, Show
 * moves that object and starts the tapping on its child picture, and Close stops and hides the
 * picture while the object stays for the next Show.
 */
#include "presentation/TipsFinger.h"

#include "engine/Engine.h"
#include "presentation/PointerPicture.h"

namespace presentation {

TipsFinger& TipsFinger::Create() {
    TipsFinger* finger = Find();
    if (!finger)
        finger =
            &engine::Engine::Get().world().CreateObject("TipsFinger").AddComponent<TipsFinger>();
    finger->EnsureGraphics();
    return *finger;
}

void TipsFinger::EnsureGraphics() {
    if (boneFinger) return;
    boneFinger = &MakePointerPicture(gameObject(), "boneFinger", "👆", kFingerSize);
    // The fingertip of the glyph sits on the shown point.
    boneFinger->transform().localPosition = FingertipBelow(kFingerSize);
}

bool TipsFinger::isShown() const {
    const PointerAnimation* bone = boneFinger.get();
    return bone && bone->gameObject().activeSelf();
}

void TipsFinger::Show(engine::Vec2 pos) {
    EnsureGraphics();
    gameObject().transform().SetPosition({pos.x, pos.y, 0});
    PointerAnimation& bone = *boneFinger;
    const bool wasShown = isShown();
    bone.gameObject().SetActive(true);
    // The clip starts only after a hidden spell or another clip, so a caller may pass a new
    // position every frame without the tap starting over.
    if (!wasShown || bone.playing() != "click") bone.Play("click", 0);
}

void TipsFinger::Close() {
    if (!isShown()) return;
    boneFinger->Stop();
    boneFinger->gameObject().SetActive(false);
}

}  // namespace presentation
