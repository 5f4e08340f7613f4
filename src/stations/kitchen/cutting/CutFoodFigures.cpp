/*
 * Finds the drawing function registered under a food's name and runs it on the body and skeleton
 * the caller has made. A name without an entry yields nothing and leaves both untouched;
 * BuildCutFood then destroys the food it had begun.
 */
#include "stations/kitchen/cutting/CutFoodFigures.h"

#include <functional>
#include <map>

#include "stations/kitchen/cutting/FoodLooks.h"

namespace stations::cutting {

namespace {

using Look = std::function<FoodArea(engine::GameObject&, engine::SkeletonAnimation&)>;

const std::map<std::string, Look>& Looks() {
    // Built on the first call and kept, so it needs no set order among globals. The keys must
    // equal the table's food names byte for byte.
    static const std::map<std::string, Look> looks = {
        {"鱿鱼", BuildSquidLook},
        {"金枪鱼", BuildTunaLook},
        {"金枪鱼条",
         [](engine::GameObject& body, engine::SkeletonAnimation& skeleton) {
             // Both stick foods share one drawing and differ only in these two colours.
             return BuildFishStickLook(body, skeleton, engine::Color::Hex(0xDD3F55),
                                       engine::Color::Hex(0xFFFFFF, 0.3f));
         }},
        {"三文鱼",
         [](engine::GameObject& body, engine::SkeletonAnimation& skeleton) {
             return BuildFishStickLook(body, skeleton, engine::Color::Hex(0xF7844E),
                                       engine::Color::Hex(0xFFF1E6, 0.7f));
         }},
        {"青瓜", BuildCucumberLook},
        {"芒果", BuildMangoLook},
        {"牛油果", BuildAvocadoLook},
    };
    return looks;
}

}  // namespace

std::optional<FoodArea> BuildFoodLook(const std::string& food, engine::GameObject& body,
                                      engine::SkeletonAnimation& skeleton) {
    const auto it = Looks().find(food);
    if (it == Looks().end()) return std::nullopt;
    return it->second(body, skeleton);
}

}  // namespace stations::cutting
