#include "hub/WalkerTemplates.h"

#include "engine/Engine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/PolygonCollider2D.h"
#include "hub/CustomerAnimation.h"
#include "presentation/figures/CustomerFigure.h"
#include "presentation/figures/FigureParts.h"

namespace hub {

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vec2;
using engine::Vec3;
using presentation::parts::Place;

// What tells the animals apart from behind: ears and tail.
struct BackLook {
    ShapeKind earShape = ShapeKind::RoundedRect;
    Vec2 earSize{0.3f, 0.45f};
    Vec2 earPosition{0.45f, 1.5f};  // the right ear; the left one mirrors it
    Vec2 tailSize{0.3f, 0.3f};
    Color tailColor = engine::kWhite;
};

BackLook BackLookOf(const presentation::CustomerLook& look) {
    BackLook back;
    back.tailColor = look.body;
    if (look.roleName == "小猴") {
        back.earShape = ShapeKind::Circle;
        back.earSize = {0.36f, 0.36f};
        back.earPosition = {0.5f, 1.6f};
        back.tailSize = {0.16f, 0.75f};
    } else if (look.roleName == "小鹿") {
        back.earSize = {0.22f, 0.48f};
        back.earPosition = {0.45f, 1.9f};
        back.tailSize = {0.22f, 0.22f};
        back.tailColor = engine::kWhite;
    } else if (look.roleName == "浣熊") {
        back.earShape = ShapeKind::Triangle;
        back.earSize = {0.36f, 0.36f};
        back.earPosition = {0.32f, 1.98f};
        back.tailSize = {0.34f, 0.75f};
        back.tailColor = Color::Hex(0x5B5F66);
    } else if (look.roleName == "小兔") {
        back.earSize = {0.22f, 0.85f};
        back.earPosition = {0.2f, 2.2f};
        back.tailSize = {0.36f, 0.36f};
        back.tailColor = engine::kWhite;
    }
    return back;
}

Color Darker(Color c) {
    return {c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, c.a};
}

// A limb hanging from a pivot (hip or shoulder), so that swinging the pivot swings the limb.
void Limb(engine::GameObject& parent, const std::string& name, Vec3 pivot, Vec2 size, Color color) {
    auto& joint = presentation::parts::Pivot(parent, name, pivot);
    presentation::parts::Shape(Place{joint, name + "Shape", {0, -size.y * 0.5f + 0.06f, 0}}, size,
                               color);
}

engine::SkeletonAnimation& BuildSideView(engine::GameObject& root,
                                         const presentation::CustomerLook& look) {
    auto& view = engine::Engine::Get().world().CreateObject("animation", &root);
    const Color limbs = Darker(look.body);
    // Larger z is further back: the far leg, tail, near leg, body, arm, head.
    Limb(view, "legR", {0.18f, 0.3f, 0.05f}, {0.24f, 0.62f}, Darker(limbs));
    presentation::parts::Shape(Place{view, "tail", {0.5f, 0.55f, 0.045f}}, {0.3f, 0.3f}, look.body,
                               ShapeKind::Circle);
    Limb(view, "legL", {-0.18f, 0.3f, 0.04f}, {0.24f, 0.62f}, limbs);
    presentation::parts::Shape(Place{view, "body", {0, 0.72f, 0.03f}}, {1.05f, 1.05f}, look.body,
                               ShapeKind::Circle);
    Limb(view, "arm", {-0.05f, 0.98f, 0.02f}, {0.22f, 0.55f}, limbs);
    presentation::parts::Glyph(Place{view, "head", {-0.12f, 1.55f, 0}}, 1.2f, look.face);

    auto& skeleton = view.AddComponent<engine::SkeletonAnimation>();
    skeleton.AddClip(CustomerAnimation::kWalkClip, kSideWalkSeconds,
                     engine::Pose()
                         .Swing("legL", 30, 1)
                         .Swing("legR", 30, 1, 0.5f)
                         .Swing("arm", 22, 1, 0.5f)
                         .Bob("body", 0.06f, 2)
                         .Bob("head", 0.08f, 2, 0.1f)
                         .Swing("tail", 15, 2),
                     0);
    skeleton.AddClip("Idle", 1.6f, engine::Pose().Breathe("body", 0.03f).Bob("head", 0.03f), 0);
    skeleton.SetDrawOrder(kWalkerTemplateDrawOrder);
    return skeleton;
}

engine::SkeletonAnimation& BuildBackView(engine::GameObject& root,
                                         const presentation::CustomerLook& look) {
    auto& view = engine::Engine::Get().world().CreateObject("roleWalkBack", &root);
    auto& figure = presentation::parts::Pivot(view, "figure", {});
    const Color limbs = Darker(look.body);
    const BackLook back = BackLookOf(look);
    // Seen from behind the tail is nearest, the ears behind the head.
    Limb(figure, "legL", {-0.22f, 0.3f, 0.05f}, {0.24f, 0.62f}, limbs);
    Limb(figure, "legR", {0.22f, 0.3f, 0.05f}, {0.24f, 0.62f}, limbs);
    presentation::parts::Shape(Place{figure, "body", {0, 0.72f, 0.04f}}, {1.05f, 1.05f}, look.body,
                               ShapeKind::Circle);
    const Vec2 ear = back.earPosition;
    presentation::parts::Shape(Place{figure, "earL", {-ear.x, ear.y, 0.03f}}, back.earSize, limbs,
                               back.earShape);
    presentation::parts::Shape(Place{figure, "earR", {ear.x, ear.y, 0.03f}}, back.earSize, limbs,
                               back.earShape);
    presentation::parts::Shape(Place{figure, "head", {0, 1.55f, 0.02f}}, {0.98f, 0.95f}, look.body,
                               ShapeKind::Circle);
    presentation::parts::Shape(Place{figure, "tail", {0, 0.45f, 0}}, back.tailSize, back.tailColor,
                               ShapeKind::Circle);

    auto& skeleton = view.AddComponent<engine::SkeletonAnimation>();
    engine::PartOffset inside;
    inside.position = {0, 0.55f, 0};
    inside.scale = {0.78f, 0.78f, 1};
    skeleton.AddClip(CustomerAnimation::kWalkClip, kBackWalkSeconds,
                     engine::Pose()
                         .Keys("figure", {{0, {}}, {kBackWalkSeconds, inside}})
                         .Swing("legL", 25, 3)
                         .Swing("legR", 25, 3, 0.5f)
                         .Bob("body", 0.05f, 3)
                         .Swing("tail", 12, 3),
                     1);
    skeleton.SetDrawOrder(kWalkerTemplateDrawOrder);
    return skeleton;
}

}  // namespace

std::string WalkerObjectName(const std::string& roleName) {
    return "Walker_" + roleName;
}

engine::GameObject& BuildWalker(const presentation::CustomerLook& look) {
    auto& world = engine::Engine::Get().world();
    auto& root = world.CreateObject(WalkerObjectName(look.roleName));
    auto& walker = root.AddComponent<CustomerAnimation>();
    walker.roleName = look.roleName;
    walker.animation = &BuildSideView(root, look);
    walker.roleWalkBack = &BuildBackView(root, look);
    walker.roleWalkBack->gameObject().SetActive(false);  // until the door

    // The touch area covers the whole figure, feet to ears, and then some: a child's finger.
    auto& touch = world.CreateObject("objTouch", &root);
    touch.transform().localPosition = {0, 0.9f, 0};
    auto& area = touch.AddComponent<engine::PolygonCollider2D>();
    area.isTrigger = true;
    area.points = {{-0.8f, -1.25f}, {0.8f, -1.25f}, {0.8f, 1.25f}, {-0.8f, 1.25f}};
    walker.objTouch = &touch;
    return root;
}

std::vector<StartSushi::WalkerTemplate> MakeWalkerTemplates() {
    std::vector<StartSushi::WalkerTemplate> templates;
    for (const presentation::CustomerLook& look : presentation::CustomerLooks())
        templates.emplace_back([look]() -> engine::GameObject& { return BuildWalker(look); });
    return templates;
}

}  // namespace hub
