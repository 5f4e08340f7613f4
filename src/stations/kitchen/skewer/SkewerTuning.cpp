/*
 * Loads the skewer scene's tuning and repairs it before anyone sees it. Load starts from the
 * defaults in the struct, replaces them as a whole when the table can be read, and sends the
 * result through KeepPlayable on both paths. That last step is needed even without a table,
 * because a default SkewerTuning has an empty food list.
 */
#include "stations/kitchen/skewer/SkewerTuning.h"

#include <algorithm>
#include <exception>

#include "core/ConfigManagerByJson.h"
#include "engine/Log.h"

namespace stations::skewer {

namespace {

std::vector<FoodKind> BuiltInFoods() {
    return {{"蘑菇", "🍄"}, {"青椒", "🫑"}, {"番茄", "🍅"}, {"肉块", "🥩"}, {"虾仁", "🍤"}};
}

// Values that would make the game unplayable fall back to the built-in ones.
void KeepPlayable(SkewerTuning& t) {
    const SkewerTuning d;
    // The tests are negated so that a NaN, which fails a comparison, is replaced too. A roastTime
    // of 0 is accepted, while a foodMass of 0 is not.
    if (!(t.foodMass > 0)) t.foodMass = d.foodMass;
    if (!(t.foodGravityScale > 0)) t.foodGravityScale = d.foodGravityScale;
    if (!(t.maxMoveSpeed >= 0.5f)) t.maxMoveSpeed = d.maxMoveSpeed;
    if (!(t.foodRadius > 0)) t.foodRadius = d.foodRadius;
    if (!(t.attackSpeed > 0)) t.attackSpeed = d.attackSpeed;
    if (!(t.roastTime >= 0)) t.roastTime = d.roastTime;
    std::erase_if(t.foods, [](const FoodKind& k) { return k.glyph.empty(); });
    if (t.foods.empty()) t.foods = BuiltInFoods();
}

}  // namespace

SkewerTuning SkewerTuning::Load(const std::string& path) {
    SkewerTuning tuning;
    try {
        if (auto read = core::ConfigManagerByJson::AnalysisJson<SkewerTuning>(path)) tuning = *read;
    } catch (const std::exception& e) {
        engine::LogWarning(std::string("skewer tuning unreadable, built-in values used: ") +
                           e.what());
    }
    KeepPlayable(tuning);
    return tuning;
}

}  // namespace stations::skewer
