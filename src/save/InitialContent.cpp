/*
 * Keeps the fish and dishes of a new save as static tables and copies them, in table order, into a
 * record whose other members stay at their defaults.
 */
#include "save/InitialContent.h"

#include <array>

namespace save {

namespace {

constexpr std::array<InitialFish, 5> kFishes{{
    {"金枪鱼", 100},
    {"螃蟹", 100},
    {"虾", 100},
    {"鱿鱼", 100},
    {"三文鱼", 100},
}};

// The vectors keep this table from being constexpr; it is built on the first call and then stays,
// so spans over it remain valid.
const std::vector<InitialDish>& Dishes() {
    static const std::vector<InitialDish> dishes{
        {"虾生寿司", 1, true, {"虾"}},
        {"鱿鱼寿司", 1, false, {"鱿鱼"}},
        {"金枪鱼寿司", 1, false, {"金枪鱼"}},
        {"金枪鱼芒果青瓜卷寿司", 1, false, {"金枪鱼"}},
        {"三文鱼牛油果青瓜卷寿司", 1, true, {"三文鱼"}},
        {"拉面", 1, false, {"螃蟹"}},
        {"烧烤", 1, false, {}},
        {"海胆军舰寿司", 1, false, {}},
        {"鱼子酱军舰寿司", 1, false, {}},
    };
    return dishes;
}

}  // namespace

std::span<const InitialFish> InitialFishes() {
    return kFishes;
}
std::span<const InitialDish> InitialDishes() {
    return Dishes();
}

GameData MakeInitialGameData() {
    GameData data;
    for (const auto& fish : InitialFishes())
        data.listFishes.emplace_back(std::string(fish.name), fish.number);
    // A dish without fish, such as "烧烤", gets an empty listFishes.
    for (const auto& dish : InitialDishes())
        data.playerMenu.emplace_back(
            std::string(dish.name), dish.price, dish.isLock,
            std::vector<std::string>(dish.fishes.begin(), dish.fishes.end()));
    return data;
}

}  // namespace save
