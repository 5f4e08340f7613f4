/*
 * Starts two timers on the beam's object, one that destroys it and one that fades its line, if it
 * has one.
 */
#include "minigames/dodge/DodgeGameLine.h"

#include "engine/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"

namespace minigames::dodge {

void DodgeGameLine::Start() {
    engine::ObjectHandle self(&gameObject());
    gameObject().StartSequence(engine::Sequence().Wait(time).Do([self] {
        if (engine::GameObject* o = self.get()) o->Destroy();
    }));
    if (auto* line = gameObject().GetComponent<engine::LineRenderer>()) {
        engine::Ref<engine::LineRenderer> ref(line);
        // The fade takes 0.5 s, so with the default life of 0.1 s the beam goes a fifth of the way
        // into it.
        engine::Tween::To(
            gameObject(), [ref] { return ref ? ref->color.a : 0.0f; },
            [ref](float a) {
                if (ref) ref->color.a = a;
            },
            0.0f, 0.5f);
    }
}

}  // namespace minigames::dodge
