/*
 * Makes a pointer's glyph sprite as an inactive child and returns its motion component, through
 * which the caller reaches the object. The local position is left to the caller, to be set before
 * the first Play records it as rest.
 */
#include "presentation/PointerPicture.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/PointerLayers.h"

namespace presentation {

PointerAnimation& MakePointerPicture(engine::GameObject& parent, const char* name,
                                     const char* glyph, float size) {
    auto& object = engine::Engine::Get().world().CreateObject(name, &parent);
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.SetGlyph(glyph);
    sprite.size = {size, size};
    sprite.sortingLayer = kPointerLayer;
    auto& motion = object.AddComponent<PointerAnimation>();
    object.SetActive(false);
    return motion;
}

}  // namespace presentation
