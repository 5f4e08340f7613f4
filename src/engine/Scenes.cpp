/*
 * Holds one queued scene request and carries it out later: Load only stores the name and callback,
 * and RunPendingLoad empties the world before it calls the builder and then the callback. A second
 * Load before that replaces the first, callback included.
 */
#include "engine/Scenes.h"

#include "engine/Engine.h"

namespace engine {

void Scenes::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

std::vector<std::string> Scenes::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : builders_) out.push_back(name);
    return out;
}

bool Scenes::Load(const std::string& name, LoadedCallback onLoaded) {
    if (!Has(name)) return false;
    pending_ = name;
    pendingCallback_ = std::move(onLoaded);
    return true;
}

bool Scenes::RunPendingLoad() {
    if (pending_.empty()) return false;
    // The request is taken out and cleared before the builder runs, so a Load made by the builder
    // or the callback stays queued for the next call.
    const std::string name = std::move(pending_);
    auto callback = std::move(pendingCallback_);
    pending_.clear();
    pendingCallback_ = {};
    World& world = Engine::Get().world();
    world.DestroySceneObjects();
    world.FlushDestroyed();
    active_ = name;
    ++loadCount_;
    // Each scene asks for its own view shape; one that does not ask is landscape.
    Engine::Get().SetViewOrientation(ViewOrientation::landscape);
    const auto it = builders_.find(name);
    if (it != builders_.end() && it->second) it->second();
    if (callback) callback();
    return true;
}

}  // namespace engine
