/*
 * Builds the title's walking customers out of animal parts. MakeWalkerTemplates wraps each
 * customer look in a function that calls BuildWalker, and StartSushi calls one of these for every
 * spawn. BuildWalker makes the root, hangs a side view, a back view and a touch area under it and
 * stores links to them in the CustomerAnimation, which therefore needs no search by name. Both
 * views have a skeleton of their own with a clip under the same walk name, so the clip is chosen
 * by choosing the view.
 */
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
using presentation::parts::Place;

// The side view faces left (a negative x scale on the root turns it): its face looks ahead.
constexpr float kLookAhead = -1;

// Part positions are relative to the root on the ground line, and the face looks towards negative
// x. The legs stand 0.18 to either side of the middle, and the far one gets a shaded limb colour
// so that the two can be told apart as they cross.
engine::SkeletonAnimation& BuildSideView(engine::GameObject& root,
                                         const presentation::CustomerLook& look) {
    auto& view = engine::Engine::Get().world().CreateObject("animation", &root);
    const presentation::AnimalColors& animal = look.animal;
    const Color limbs = presentation::parts::LimbColor(animal);
    // Larger z is further back: the far leg, tail, near leg, body, arm, head.
    presentation::parts::AnimalLimb(Place{view, "legR", {0.18f, 0.3f, 0.05f}}, animal,
                                    {0.24f, 0.62f}, presentation::parts::Shade(limbs));
    presentation::parts::AnimalTail(Place{view, "tail", {0.42f, 0.5f, 0.045f}}, animal);
    presentation::parts::AnimalLimb(Place{view, "legL", {-0.18f, 0.3f, 0.04f}}, animal,
                                    {0.24f, 0.62f}, limbs);
    presentation::parts::AnimalBody(Place{view, "body", {0, 0.72f, 0.03f}}, animal, {1.0f, 1.0f},
                                    kLookAhead);
    presentation::parts::AnimalLimb(Place{view, "arm", {-0.3f, 0.98f, 0.02f}}, animal,
                                    {0.22f, 0.5f}, limbs);
    presentation::parts::AnimalHead(Place{view, "head", {-0.12f, 1.6f, 0}}, animal, 1.0f,
                                    presentation::parts::HeadView::Front, kLookAhead);

    auto& skeleton = view.AddComponent<engine::SkeletonAnimation>();
    // The poses find their parts by the names given in the Places above; a part renamed there must
    // be renamed here as well.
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
    // The same number as the starting value of StartSushi::layer, so a walker from the right,
    // raised to 5 or more, is drawn over those that keep this order.
    skeleton.SetDrawOrder(kWalkerTemplateDrawOrder);
    return skeleton;
}

// All parts hang under one pivot, "figure", so that the walk can lift and shrink the whole animal
// with a single track while legs, body and tail keep their own movement inside it.
engine::SkeletonAnimation& BuildBackView(engine::GameObject& root,
                                         const presentation::CustomerLook& look) {
    auto& view = engine::Engine::Get().world().CreateObject("roleWalkBack", &root);
    auto& figure = presentation::parts::Pivot(view, "figure", {});
    const presentation::AnimalColors& animal = look.animal;
    const Color limbs = presentation::parts::LimbColor(animal);
    // Seen from behind the tail is nearest, the ears behind the head.
    presentation::parts::AnimalLimb(Place{figure, "legL", {-0.22f, 0.3f, 0.05f}}, animal,
                                    {0.24f, 0.62f}, limbs);
    presentation::parts::AnimalLimb(Place{figure, "legR", {0.22f, 0.3f, 0.05f}}, animal,
                                    {0.24f, 0.62f}, limbs);
    presentation::parts::Shape(Place{figure, "body", {0, 0.72f, 0.04f}}, {1.0f, 1.0f}, animal.fur,
                               ShapeKind::Circle);
    presentation::parts::AnimalHead(Place{figure, "head", {0, 1.6f, 0.02f}}, animal, 1.0f,
                                    presentation::parts::HeadView::Back);
    presentation::parts::AnimalTail(Place{figure, "tail", {0.05f, 0.45f, 0}}, animal);

    auto& skeleton = view.AddComponent<engine::SkeletonAnimation>();
    engine::PartOffset inside;
    inside.position = {0, 0.55f, 0};
    inside.scale = {0.78f, 0.78f, 1};
    // The last key lies at the clip's full length, so the shrinking takes the whole 1.2 s; both
    // use kBackWalkSeconds and must stay equal. At the end a point at height y is at 0.55 + 0.78 *
    // y: the head goes from 1.6 to about 1.8, the body's centre from 0.72 to about 1.11.
    skeleton.AddClip(CustomerAnimation::kWalkClip, kBackWalkSeconds,
                     engine::Pose()
                         .Keys("figure", {{0, {}}, {kBackWalkSeconds, inside}})
                         .Swing("legL", 25, 3)
                         .Swing("legR", 25, 3, 0.5f)
                         .Bob("body", 0.05f, 3)
                         .Swing("tail", 12, 3),
                     1);
    // CreateWalkAlong raises only the side view's order, not this one.
    skeleton.SetDrawOrder(kWalkerTemplateDrawOrder);
    return skeleton;
}

}  // namespace

std::string WalkerObjectName(const std::string& roleName) {
    return "Walker_" + roleName;
}

// The walker comes without a parent, facing left; the caller places it and sets its facing through
// the root's x scale.
engine::GameObject& BuildWalker(const presentation::CustomerLook& look) {
    auto& world = engine::Engine::Get().world();
    auto& root = world.CreateObject(WalkerObjectName(look.roleName));
    auto& walker = root.AddComponent<CustomerAnimation>();
    walker.roleName = look.roleName;
    walker.animation = &BuildSideView(root, look);
    walker.roleWalkBack = &BuildBackView(root, look);
    // Both views stand on the same spot, so with both active the customer would be drawn twice.
    walker.roleWalkBack->gameObject().SetActive(false);  // until the door

    // The touch area covers the whole figure, feet to ears, and then some: a child's finger.
    auto& touch = world.CreateObject("objTouch", &root);
    touch.transform().localPosition = {0, 0.9f, 0};
    auto& area = touch.AddComponent<engine::PolygonCollider2D>();
    area.isTrigger = true;
    // With the centre at 0.9 the area runs from 0.35 below the ground line to 2.15 above it. It is
    // symmetric in x, so mirroring the root does not shift it.
    area.points = {{-0.8f, -1.25f}, {0.8f, -1.25f}, {0.8f, 1.25f}, {-0.8f, 1.25f}};
    walker.objTouch = &touch;
    return root;
}

std::vector<StartSushi::WalkerTemplate> MakeWalkerTemplates() {
    std::vector<StartSushi::WalkerTemplate> templates;
    // The look is captured by value, so a template does not depend on the loop's reference, and
    // each call builds another walker, even while one of the same look is on the street.
    for (const presentation::CustomerLook& look : presentation::CustomerLooks())
        templates.emplace_back([look]() -> engine::GameObject& { return BuildWalker(look); });
    return templates;
}

}  // namespace hub
