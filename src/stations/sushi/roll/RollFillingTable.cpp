/*
 * Reads the filling trays from JSON and looks one up by dish, falling back to two built-in trays.
 */
#include "stations/sushi/roll/RollFillingTable.h"

#include <exception>

#include "core/ConfigManagerByJson.h"
#include "engine/Log.h"

namespace stations::roll {

namespace {

// The two roll dishes' trays, for a missing or damaged table.
RollFillingTable BuiltIn() {
    return {{{"金枪鱼芒果青瓜卷寿司", "金枪鱼芒果托盘", {"金枪鱼", "芒果", "青瓜"}},
             {"三文鱼牛油果青瓜卷寿司", "三文鱼牛油果托盘", {"三文鱼", "牛油果", "青瓜"}}}};
}

}  // namespace

const RollTray& RollFillingTable::TrayOf(const std::string& dishName) const {
    for (const RollTray& tray : trays)
        if (tray.dishName == dishName) return tray;
    // Needs a non-empty `trays`, which Load ensures; the reference lives only as long as this
    // table.
    return trays.front();
}

RollFillingTable RollFillingTable::Load(const std::string& path) {
    try {
        if (auto table = core::ConfigManagerByJson::AnalysisJson<RollFillingTable>(path)) {
            // Trays without fillings go first, so a table holding nothing else also falls through
            // to BuiltIn; a falsy parse result gets there too.
            std::erase_if(table->trays, [](const RollTray& t) { return t.fillings.empty(); });
            if (!table->trays.empty()) return *table;
            engine::LogWarning("roll filling table has no tray with fillings; using the built-in");
        }
    } catch (const std::exception& e) {
        engine::LogWarning(std::string("roll filling table unreadable; using the built-in: ") +
                           e.what());
    }
    return BuiltIn();
}

}  // namespace stations::roll
