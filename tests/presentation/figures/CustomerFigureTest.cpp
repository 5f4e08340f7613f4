// The drawn customers: every clip of every animal's two figures moves parts the figure has
// (a renamed part would freeze a clip with only a log line), and each animal is drawn in its
// own colours, its body the fur of its head.
#include <gtest/gtest.h>

#include <set>

#include "engine/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/figures/CustomerFigure.h"
#include "support/EngineFixture.h"

namespace {

class CustomerFigureTest : public EngineTest {};

TEST_F(CustomerFigureTest, EveryClipOfEveryAnimalFindsItsParts) {
    for (const presentation::CustomerLook& look : presentation::CustomerLooks()) {
        auto& root = world().CreateObject("customer");
        engine::SkeletonAnimation* figures[] = {
            &presentation::BuildStandingFigure(root, look),
            &presentation::BuildSeatedFigure(root, look, "EatNoodle")};
        for (engine::SkeletonAnimation* figure : figures)
            for (const auto& clip : figure->clips()) {
                ASSERT_TRUE(figure->PlayAnimation(clip.name));
                Seconds(0.3);
            }
        EXPECT_FALSE(engine::Logger::Get().Contains("has no part")) << look.roleName;
        root.Destroy();
        Frames(1);
    }
}

TEST_F(CustomerFigureTest, BodyAndHeadWearTheAnimalsFur) {
    std::set<unsigned> furs;
    for (const presentation::CustomerLook& look : presentation::CustomerLooks()) {
        auto& root = world().CreateObject("customer");
        auto& figure = presentation::BuildStandingFigure(root, look).gameObject();
        for (const char* part : {"face", "body"}) {
            const engine::GameObject* object = figure.FindDescendant(part);
            ASSERT_NE(object, nullptr) << look.roleName << " " << part;
            EXPECT_EQ(object->GetComponent<engine::SpriteRenderer>()->color, look.animal.fur)
                << look.roleName << " " << part;
        }
        furs.insert(static_cast<unsigned>(look.animal.fur.r * 255) << 16 |
                    static_cast<unsigned>(look.animal.fur.g * 255) << 8 |
                    static_cast<unsigned>(look.animal.fur.b * 255));
        root.Destroy();
        Frames(1);
    }
    EXPECT_EQ(furs.size(), presentation::CustomerLooks().size());  // no two animals alike
}

}  // namespace
