// The design view's shape: a scene asks for portrait, every load starts in landscape again,
// and the camera, the canvases and the frame follow the shape.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/View.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "support/EngineFixture.h"

namespace {

using engine::View;
using engine::ViewOrientation;

class ViewTest : public EngineTest {};

TEST_F(ViewTest, APortraitSceneSeesAPortraitViewAndTheNextSceneIsLandscapeAgain) {
    eng().scenes().Register("tall", [] {
        View::SetOrientation(ViewOrientation::portrait);
        auto& cam = engine::Engine::Get().world().CreateObject("cam");
        cam.SetTag("MainCamera");
        cam.AddComponent<engine::Camera>().orthographicSize = 10;
    });
    eng().scenes().Register("wide", [] {});
    eng().scenes().Load("tall");
    Frames(1);
    EXPECT_EQ(View::sizePixels(), (engine::Vec2{1080, 1920}));
    const engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->halfWidth(), 10.0f * 1080 / 1920);
    // The centre of the screen is the camera's point; the top edge is 10 units up.
    const engine::Vec2 top = cam->ScreenToWorld({540, 0});
    EXPECT_NEAR(top.y, 10.0f, 1e-4f);
    EXPECT_NEAR(cam->WorldToScreen({2, 3}).x,
                cam->WorldToScreen({0, 3}).x + 2 / cam->unitsPerPixel(), 1e-3f);
    EXPECT_EQ(engine::Canvas::ScreenToCanvas({540, 960}), (engine::Vec2{0, 0}));
    engine::DrawList frame;
    eng().BuildDrawList(frame);
    EXPECT_EQ(frame.viewPixels, (engine::Vec2{1080, 1920}));
    eng().scenes().Load("wide");
    Frames(1);
    EXPECT_EQ(View::orientation(), ViewOrientation::landscape);
    EXPECT_EQ(View::sizePixels(), (engine::Vec2{1920, 1080}));
}

}  // namespace
