#pragma once
// The table "config/rollFillings": the filling tray of each roll dish. A missing or damaged
// table is logged and read as empty; the scene then lays out the built-in trays.
#include <string>
#include <vector>

#include "core/ConfigRecord.h"

namespace stations::roll {

struct RollTray {
    std::string dishName;               // the dish this tray is shown for
    std::string trayName;               // the tray object's name
    std::vector<std::string> fillings;  // its items, top to bottom, named after the filling
};
CONFIG_RECORD(RollTray, dishName, trayName, fillings)

struct RollFillingTable {
    static constexpr const char* kPath = "config/rollFillings";

    std::vector<RollTray> trays;

    // The tray of `dishName`; the first tray for any other dish (the scene started alone).
    [[nodiscard]] const RollTray& TrayOf(const std::string& dishName) const;

    // Reads the table (see above); never empty.
    [[nodiscard]] static RollFillingTable Load(const std::string& path = kPath);
};
CONFIG_RECORD(RollFillingTable, trays)

}  // namespace stations::roll
