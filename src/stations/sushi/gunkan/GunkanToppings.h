#pragma once
// The table "config/gunkanToppings": what each gunkan dish is topped with (the look of tub,
// scoop and piece) and the scoop's two animations for it. A dish not in the table (the
// station started on its own) gets the fallback dish's topping; a missing or damaged table is
// logged and the built-in sea urchin is used.
#include <map>
#include <string>

#include "core/ConfigRecord.h"

namespace stations::gunkan {

enum class ToppingLook { urchin, caviar };

struct GunkanTopping {
    std::string look = "urchin";  // "urchin" or "caviar"
    std::string scoopFill = "FillUrchin";
    std::string scoopPour = "UnfillUrchin";

    // The look named by `look`; sea urchin for an unknown name.
    [[nodiscard]] ToppingLook Look() const;
};
CONFIG_RECORD(GunkanTopping, look, scoopFill, scoopPour)

struct GunkanToppingTable {
    static constexpr const char* kPath = "config/gunkanToppings";

    std::string fallbackDish;
    std::map<std::string, GunkanTopping> dishes;

    // The topping of `dishName` (see above).
    [[nodiscard]] GunkanTopping For(const std::string& dishName) const;

    [[nodiscard]] static GunkanToppingTable Load(const std::string& path = kPath);
};
CONFIG_RECORD(GunkanToppingTable, fallbackDish, dishes)

}  // namespace stations::gunkan
