#include "presentation/Ef_DestorySelf.h"

#include "engine/GameObject.h"
#include "engine/Sequence.h"

namespace presentation {

void Ef_DestorySelf::Start() {
    engine::Sequence removal;
    engine::GameObject* self = &gameObject();  // the sequence dies with this object
    removal.Wait(delayDestoryTime).Do([self] { self->Destroy(); });
    gameObject().StartSequence(std::move(removal));
}

}  // namespace presentation
