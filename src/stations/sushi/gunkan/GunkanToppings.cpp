/*
 * Looks up a dish's topping in the loaded table and falls back step by step: the dish itself, then
 * the fallback dish, then the built-in defaults.
 */
#include "stations/sushi/gunkan/GunkanToppings.h"

#include <exception>

#include "core/ConfigManagerByJson.h"
#include "engine/Log.h"

namespace stations::gunkan {

ToppingLook GunkanTopping::Look() const {
    return look == "caviar" ? ToppingLook::caviar : ToppingLook::urchin;
}

GunkanTopping GunkanToppingTable::For(const std::string& dishName) const {
    if (auto it = dishes.find(dishName); it != dishes.end()) return it->second;
    if (auto it = dishes.find(fallbackDish); it != dishes.end()) return it->second;
    return {};
}

GunkanToppingTable GunkanToppingTable::Load(const std::string& path) {
    try {
        if (auto table = core::ConfigManagerByJson::AnalysisJson<GunkanToppingTable>(path))
            return *table;
    } catch (const std::exception& e) {
        engine::LogWarning(std::string("gunkan topping table unreadable, sea urchin for all: ") +
                           e.what());
    }
    // Reached after an exception and also when no table came back; with no dishes in it, For gives
    // the default GunkanTopping for every name.
    return {};
}

}  // namespace stations::gunkan
