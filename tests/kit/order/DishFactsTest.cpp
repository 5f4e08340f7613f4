// The per-dish facts of the dish table: read with their defaults, and present for every dish
// whose stations need them.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "kit/order/ScrollDishTable.h"
#include "presentation/SceneNames.h"
#include "save/InitialContent.h"

namespace {

using kit::DishFacts;
using kit::EatenAs;
using kit::PieceKind;
using kit::ScrollDishTable;

// The table is parsed from text here, so the defaults are tested without depending on the shipped
// dishes.
TEST(DishFactsTest, FactsLeftOutOrUnknownTakeTheirDefaults) {
    const auto table = nlohmann::json::parse(R"({
        "adBreakAfterPhases": [1, 3],
        "dishes": [
          {"dishName": "面", "facts": {"eatenAs": "noodles", "pieces": 1}},
          {"dishName": "卷", "facts": {"pieceKind": "roll", "plateScale": 1.0, "topping": "tuna"}},
          {"dishName": "怪", "facts": {"eatenAs": "drunk", "pieceKind": "cake"}},
          {"dishName": "空"}
        ]})")
                           .get<kit::ScrollDishTable>();
    // The facts expected for one dish, with each default written out.
    struct Case {
        const char* dish;
        kit::EatenAs eatenAs;
        int pieces;
        kit::PieceKind kind;
        float plateScale;
        const char* topping;
    };
    // The first two rows set some facts and leave the others to their defaults: 面 gives no kind,
    // scale or topping, and 卷 gives no piece count and so gets 3. 空 has no facts at all, and the
    // last name is not in the table.
    const Case cases[] = {
        {"面", kit::EatenAs::noodles, 1, kit::PieceKind::none, 0, ""},
        {"卷", kit::EatenAs::pieces, 3, kit::PieceKind::roll, 1.0f, "tuna"},
        {"怪", kit::EatenAs::pieces, 3, kit::PieceKind::none, 0,
         ""},  // unknown words: the first kind
        {"空", kit::EatenAs::pieces, 3, kit::PieceKind::none, 0, ""},
        {"不在表里", kit::EatenAs::pieces, 3, kit::PieceKind::none, 0, ""},
    };
    for (const Case& c : cases) {
        // FactsOf has to answer for a name the table does not hold too, with plain defaults rather
        // than a failure.
        const kit::DishFacts facts = table.FactsOf(c.dish);
        EXPECT_EQ(facts.eatenAs, c.eatenAs) << c.dish;
        EXPECT_EQ(facts.pieces, c.pieces) << c.dish;
        EXPECT_EQ(facts.pieceKind, c.kind) << c.dish;
        EXPECT_FLOAT_EQ(facts.plateScale, c.plateScale) << c.dish;
        EXPECT_EQ(facts.topping, c.topping) << c.dish;
    }
    // Goes one step past both ends of the list [1, 3], so 0, 2 and 4 must say no.
    for (int done = 0; done <= 4; ++done)
        EXPECT_EQ(table.IsAdBreakAfter(done), done == 1 || done == 3) << done;
}

TEST(DishFactsTest, EveryShippedDishHasTheFactsItsStationsNeed) {
    const kit::ScrollDishTable table = kit::ScrollDishTable::Load();
    // Checked in one direction only: the table may hold more dishes than a new save starts with,
    // but never fewer.
    for (const save::InitialDish& dish : save::InitialDishes())
        EXPECT_NE(table.Find(std::string(dish.name)), nullptr) << dish.name;
    ASSERT_FALSE(table.adBreakAfterPhases.empty());
    for (const kit::ScrollDishData& dish : table.dishes) {
        SCOPED_TRACE(dish.dishName);
        // True if one of the dish's phases is played in the given scene. The conditions below hang
        // on it, so a dish that skips a station is free to leave out its facts.
        auto passesThrough = [&](const char* scene) {
            return std::any_of(dish.phaseData.begin(), dish.phaseData.end(),
                               [&](const auto& phase) { return phase.gameName == scene; });
        };
        const kit::DishFacts& facts = dish.facts;
        EXPECT_GE(facts.pieces, 1);
        if (passesThrough(presentation::SceneNames::kPlating)) {
            // Plated pieces are eaten one by one and drawn by their kind and scale.
            EXPECT_EQ(facts.eatenAs, kit::EatenAs::pieces);
            // none and 0 are the defaults, so these two lines catch a plated dish whose facts were
            // left out of the table.
            EXPECT_NE(facts.pieceKind, kit::PieceKind::none);
            EXPECT_GT(facts.plateScale, 0);
        }
        if (passesThrough(presentation::SceneNames::kPinching)) {
            EXPECT_EQ(facts.pieceKind, kit::PieceKind::nigiri);
            // An omitted topping reads as an empty string and would go unnoticed without this
            // check.
            EXPECT_FALSE(facts.topping.empty());
        }
    }
}

}  // namespace
