// The picture of each finished dish, painted from the pieces its stations make, and the
// places that show it: the menu card, the places on the serving plate.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "kit/carried/DishPicture.h"
#include "kit/carried/SushiContainers.h"
#include "kit/carried/SushiContainersBuilder.h"
#include "kit/order/GameManager.h"
#include "kit/order/ScrollDishTable.h"
#include "restaurant/MenuBook.h"
#include "stations/StationFixture.h"
#include "stations/sushi/plating/PlatingNames.h"

namespace {

// What a picture shows, stamp by stamp, as text (so that two pictures can be compared).
std::string Signature(const engine::RenderTarget& picture) {
    std::ostringstream out;
    out.precision(3);
    for (const engine::DrawItem& s : picture.stamps())
        out << static_cast<int>(s.kind) << s.text << static_cast<int>(s.shape) << ' ' << s.color.r
            << ',' << s.color.g << ',' << s.color.b << ',' << s.color.a << ' ' << s.transform.tx
            << ',' << s.transform.ty << ' ' << s.size.x << 'x' << s.size.y << ';';
    return out.str();
}

std::string SignatureOfSprite(const engine::GameObject* object) {
    const auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite || sprite->kind != engine::SpriteRenderer::Kind::RenderTarget ||
        !sprite->renderTarget)
        return "(no picture)";
    return Signature(*sprite->renderTarget);
}

// Round stamps of a colour `match` accepts.
template <class Match>
int RoundStamps(const engine::RenderTarget& picture, Match match) {
    int n = 0;
    for (const engine::DrawItem& s : picture.stamps())
        if (s.kind == engine::DrawKind::Shape && s.shape == engine::ShapeKind::Circle &&
            match(s.color))
            ++n;
    return n;
}

class DishPictureTest : public StationTest {};

TEST_F(DishPictureTest, EveryDishHasAPictureOfItsOwnAndNoneShowsAStandIn) {
    const kit::ScrollDishTable table = kit::ScrollDishTable::Load();
    ASSERT_EQ(table.dishes.size(), 9u);
    std::set<std::string> seen[2];  // by view
    for (const kit::ScrollDishData& dish : table.dishes) {
        SCOPED_TRACE(dish.dishName);
        for (const kit::DishView view : {kit::DishView::serving, kit::DishView::piece}) {
            const presentation::Snapshot shot = kit::PaintDishPicture(dish.dishName, view);
            ASSERT_TRUE(shot.picture);
            EXPECT_GT(shot.picture->stampCount(), 5u);  // drawn from parts, not one emoji
            EXPECT_TRUE(seen[static_cast<int>(view)].insert(Signature(*shot.picture)).second)
                << "the same as another dish's";
            for (const engine::DrawItem& s : shot.picture->stamps())
                for (const char* wrong : {"🌰", "🫐"}) EXPECT_NE(s.text, wrong);
        }
        for (const char* wrong : {"🌰", "🫐"}) EXPECT_NE(dish.icon, wrong);
    }
    // Sea urchin is orange lobes with no dark pearls; caviar is many small dark glossy pearls.
    const auto dark = [](engine::Color c) { return c.r + c.g + c.b < 0.6f; };
    const auto orange = [](engine::Color c) { return c.r > 0.9f && c.g > 0.5f && c.b < 0.45f; };
    const auto urchin = kit::PaintDishPicture("海胆军舰寿司", kit::DishView::piece);
    const auto caviar = kit::PaintDishPicture("鱼子酱军舰寿司", kit::DishView::piece);
    EXPECT_GE(RoundStamps(*urchin.picture, orange), 5);
    EXPECT_EQ(RoundStamps(*urchin.picture, dark), 0);
    EXPECT_GE(RoundStamps(*caviar.picture, dark), 12);
    EXPECT_EQ(RoundStamps(*caviar.picture, orange), 0);
    // The pieces it was painted from are gone with the frame.
    Frames(1);
    EXPECT_EQ(engine::Engine::Get().world().FindIncludingInactive("菜品画稿"), nullptr);
}

TEST_F(DishPictureTest, TheMenuCardAndThePlacesOnThePlateShowTheDishsOwnPicture) {
    const kit::ScrollDishTable table = kit::ScrollDishTable::Load();
    Load(presentation::SceneNames::kRestaurant);
    restaurant::BuildMenuBook(table);
    auto& world = engine::Engine::Get().world();
    for (const kit::ScrollDishData& dish : table.dishes) {
        SCOPED_TRACE(dish.dishName);
        const engine::GameObject* card = world.FindIncludingInactive("Dish_" + dish.dishName);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(SignatureOfSprite(card->FindChild("Icon")),
                  Signature(*kit::PaintDishPicture(dish.dishName).picture));
    }
    for (const kit::ScrollDishData& dish : table.dishes) {
        int platingPhase = 0;
        for (std::size_t i = 0; i < dish.phaseData.size(); ++i)
            if (dish.phaseData[i].gameName == presentation::SceneNames::kPlating)
                platingPhase = static_cast<int>(i) + 1;
        if (platingPhase == 0) continue;
        SCOPED_TRACE(dish.dishName);
        ChooseDish(dish.dishName, platingPhase);
        Load(presentation::SceneNames::kPlating);
        const std::string piece =
            Signature(*kit::PaintDishPicture(dish.dishName, kit::DishView::piece).picture);
        for (int i = 1; i <= stations::plating::PlatingNames::kPieces; ++i) {
            const engine::GameObject* place =
                world.FindIncludingInactive(stations::plating::PlatingNames::Place(i));
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(SignatureOfSprite(place->FindChild("hint")), piece) << "place " << i;
        }
    }
}

TEST_F(DishPictureTest, TheServingPanelShowsTheFinishedDishInPlaceOfAnEmptyPlate) {
    // The food carried from the stations before, as in a whole order.
    Load(presentation::SceneNames::kTitle);
    kit::BuildSushiContainers({.slots = 3});
    ChooseDish("鱿鱼寿司", 3);  // at its last station, the plating
    Load(presentation::SceneNames::kPlating);
    kit::GameManager& manager = kit::GameManager::Instance();
    manager.GameFinished();
    engine::GameObject* serve = manager.objServe.get();
    ASSERT_NE(serve, nullptr);
    // The panel comes after the station's closing zoom.
    EXPECT_TRUE(RunUntil([&] { return serve->activeInHierarchy(); }, 3));
    EXPECT_EQ(SignatureOfSprite(serve->FindChild(kit::GameManager::kServedDishName)),
              Signature(*kit::PaintDishPicture("鱿鱼寿司").picture));
    EXPECT_FALSE(serve->FindChild(kit::GameManager::kServePlateName)->activeSelf());
    kit::SushiContainers::RemoveInstance();
}

}  // namespace
