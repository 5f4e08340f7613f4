#include "presentation/SelfDestroyingEffect.h"

#include "engine/GameObject.h"
#include "engine/Sequence.h"

namespace presentation {

void SelfDestroyingEffect::Start() {
    engine::Sequence removal;
    engine::GameObject* self = &gameObject();  // the sequence dies with this object
    removal.Wait(delayDestroyTime).Do([self] { self->Destroy(); });
    gameObject().StartSequence(std::move(removal));
}

}  // namespace presentation
