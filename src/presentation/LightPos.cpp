#include "presentation/LightPos.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "presentation/PointerLayers.h"

namespace presentation {

void LightPos::Awake() {
    // Kept as the scene's instance however it was made, so that exists() and the closing calls
    // see it (made by Create() alone, the first-run spotlight was never closed).
    RegisterInstance();
    SpotlightOverlay* overlay = gameObject().GetComponent<SpotlightOverlay>();
    if (!overlay) {
        overlay = &gameObject().AddComponent<SpotlightOverlay>();
        overlay->sortingLayer = kSpotlightLayer;
        overlay->SetEnabled(false);
    }
    overlay->maskOffset = {2, 2};
    spriteRenderer = overlay;
}

LightPos& LightPos::Create() {
    if (LightPos* light = Find()) return *light;
    return engine::Engine::Get().world().CreateObject("LightPos").AddComponent<LightPos>();
}

void LightPos::Show(engine::Vec2 pos) {
    SpotlightOverlay* overlay = spriteRenderer.get();
    if (!overlay) return;
    overlay->SetEnabled(true);
    overlay->maskOffset = overlay->OffsetFor(pos);
}

void LightPos::Close() {
    if (SpotlightOverlay* overlay = spriteRenderer.get()) overlay->SetEnabled(false);
}

bool LightPos::isShown() const {
    const SpotlightOverlay* overlay = spriteRenderer.get();
    // An enabled overlay on an inactive object also counts as not shown.
    return overlay && overlay->isActiveAndEnabled();
}

}  // namespace presentation
