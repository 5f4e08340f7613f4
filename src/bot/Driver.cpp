/*
 * Links a driver to an engine's DriverSystem; the destructor touches engine_ only while that same
 * engine is still the current one.
 */
#include "bot/Driver.h"

#include "bot/DriverSystem.h"
#include "engine/Engine.h"

namespace bot {

Driver::~Driver() {
    if (!engine_ || !engine::Engine::HasCurrent() || &engine::Engine::Get() != engine_) return;
    if (auto* system = engine_->FindSystem<DriverSystem>()) system->Detach(*this);
}

void Driver::AttachTo(engine::Engine& engine) {
    engine_ = &engine;
    engine.System<DriverSystem>().Attach(*this);
}

}  // namespace bot
