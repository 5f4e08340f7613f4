/*
 * Assembles customer figures as trees of named parts and gives each tree a SkeletonAnimation with
 * its clips. A builder creates the figure object under the caller's parent, hangs the parts on it
 * through At, then adds clips whose poses address those parts by the same names, so renaming a
 * part means renaming it in the poses too. The parts share one layer and one sorting order, which
 * leaves z to decide what covers what. The looks and the chef's colours are tables built on first
 * use and handed out by reference.
 */
#include "presentation/figures/CustomerFigure.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/drawing/DrawLayers.h"

namespace presentation {

namespace {

using engine::Pose;
using engine::Vec2;
using engine::Vec3;
using parts::Place;

// Every part of a customer shares one sorting order; its parts are stacked by z.
constexpr int kCustomerOrder = 3;

// Place keeps `figure` as a reference, so the result is good only while that object lives; the
// builders use it at once as a temporary argument.
Place At(engine::GameObject& figure, const std::string& name, Vec3 at) {
    return Place{figure, name, at, kFigureLayer, kCustomerOrder};
}

constexpr float kHeadWidth = 1.1f;
// A standing customer faces left: its face turns a little that way.
constexpr float kLookLeft = -0.6f;

}  // namespace

engine::SkeletonAnimation& BuildStandingFigure(engine::GameObject& parent,
                                               const CustomerLook& look) {
    auto& figure = engine::Engine::Get().world().CreateObject("roleBone", &parent);
    const AnimalColors& animal = look.animal;
    const engine::Color limb = parts::LimbColor(animal);
    // Back to front: tail, legs, far arm, body, near arm, head, drool.
    parts::AnimalTail(At(figure, "tail", {0.38f, -0.72f, 0.06f}), animal);
    parts::AnimalLimb(At(figure, "legL", {-0.22f, -0.72f, 0.05f}), animal, {0.28f, 0.62f}, limb);
    parts::AnimalLimb(At(figure, "legR", {0.22f, -0.72f, 0.05f}), animal, {0.28f, 0.62f}, limb);
    // This arm lies at z 0.04, behind the body's 0.03, while armL at 0.02 lies in front of it. A
    // new part needs a z between those of the parts it should separate.
    parts::AnimalLimb(At(figure, "armR", {0.48f, 0.0f, 0.04f}), animal, {0.24f, 0.62f}, limb);
    parts::AnimalBody(At(figure, "body", {0, -0.35f, 0.03f}), animal, {0.95f, 1.0f}, kLookLeft);
    parts::AnimalLimb(At(figure, "armL", {-0.48f, 0.0f, 0.02f}), animal, {0.24f, 0.62f}, limb);
    parts::AnimalHead(At(figure, "head", {0, 0.62f, 0.01f}), animal, kHeadWidth,
                      parts::HeadView::Front, kLookLeft);
    parts::Glyph(At(figure, "drool", {-0.14f, 0.22f, 0}), 0.3f, "💧");

    auto& skel = figure.AddComponent<engine::SkeletonAnimation>();
    skel.AddClip("Saliva", 1.2f,
                 Pose().Bob("drool", -0.12f).Swing("head", 6).Breathe("body", 0.04f), 0);
    // The drool is wiped away while walking.
    const engine::PartOffset hidden{{}, {}, {1, 1, 1}, 0};
    // legR and armL carry the 0.5 offset while legL and armR go without it, so each arm moves with
    // the opposite leg. The drool has the same hidden offset at 0 and at 0.6, the clip's full
    // length, and so stays hidden throughout; if the length changes, the second key must change
    // with it.
    skel.AddClip("Walk", 0.6f,
                 Pose()
                     .Bob("body", 0.08f, 2)
                     .Bob("head", 0.1f, 2)
                     .Swing("legL", 25)
                     .Swing("legR", 25, 1, 0.5f)
                     .Swing("armL", 20, 1, 0.5f)
                     .Swing("armR", 20)
                     .Keys("drool", {{0, hidden}, {0.6f, hidden}}),
                 0);
    return skel;
}

// The caller names the noodle clip, so the code that plays it and the clip added here share one
// string. This figure has no legs, tail or drool: its poses can address just the body, the head
// and the two arms.
engine::SkeletonAnimation& BuildSeatedFigure(engine::GameObject& parent, const CustomerLook& look,
                                             const std::string& noodleClip) {
    auto& figure = engine::Engine::Get().world().CreateObject("roleEat", &parent);
    const AnimalColors& animal = look.animal;
    const engine::Color limb = parts::LimbColor(animal);
    parts::AnimalBody(At(figure, "body", {0, -0.15f, 0.03f}), animal, {1.05f, 1.0f});
    // Both arms lie at z 0.02, before the body's 0.03, unlike the standing figure, whose armR is
    // behind the body.
    parts::AnimalLimb(At(figure, "armL", {-0.55f, 0.17f, 0.02f}), animal, {0.26f, 0.6f}, limb);
    parts::AnimalLimb(At(figure, "armR", {0.55f, 0.17f, 0.02f}), animal, {0.26f, 0.6f}, limb);
    parts::AnimalHead(At(figure, "head", {0, 0.8f, 0.01f}), animal, 1.15f);

    auto& skel = figure.AddComponent<engine::SkeletonAnimation>();
    skel.AddClip("Idle", 1.6f, Pose().Breathe("body", 0.03f).Bob("head", 0.04f), 0);
    skel.AddClip("Eat", figure::kEatSeconds,
                 Pose().Squash("head", 0.12f, 3).Swing("armR", 35, 2).Bob("head", -0.05f, 3));
    skel.AddClip(noodleClip, 1.0f,
                 Pose().Bob("head", -0.1f, 2).Swing("armR", 30, 2).Swing("armL", 30, 2, 0.5f), 3);
    skel.AddClip("Delicious", figure::kRatingSeconds,
                 Pose().Bob("head", 0.3f, 2).Swing("armL", 45, 2).Swing("armR", 45, 2, 0.5f));
    skel.AddClip("Terrible", figure::kRatingSeconds,
                 Pose().Sway("head", 0.15f, 3).Squash("body", 0.1f, 1).Swing("armL", 10, 3));
    return skel;
}

// The list is built on the first call and then shared, so references into it stay valid until the
// program ends. The header promises the order of the entries; rearranging them changes which
// animal an index gives.
const std::vector<CustomerLook>& CustomerLooks() {
    using engine::Color;
    static const std::vector<CustomerLook> looks{
        {"小狗",
         {AnimalKind::Dog, Color::Hex(0xE9B97F), Color::Hex(0xFFF3E0), Color::Hex(0x8B5A3C)}},
        {"小猴",
         {AnimalKind::Monkey, Color::Hex(0xA0693F), Color::Hex(0xF7D3AE), Color::Hex(0x7A4A2A)}},
        {"小鹿",
         {AnimalKind::Deer, Color::Hex(0xD08C4F), Color::Hex(0xFBEBD3), Color::Hex(0x6E4326)}},
        {"浣熊",
         {AnimalKind::Raccoon, Color::Hex(0x9EA3AB), Color::Hex(0xF4F4F2), Color::Hex(0x4B4F58)}},
        {"小兔",
         {AnimalKind::Rabbit, Color::Hex(0xF3EEEE), Color::Hex(0xFFFFFF), Color::Hex(0xF2A0B8)}},
    };
    return looks;
}

const AnimalColors& ChefCat() {
    static const AnimalColors cat{AnimalKind::Cat, engine::Color::Hex(0xF6B94C),
                                  engine::Color::Hex(0xFFF1DA), engine::Color::Hex(0xD9822B)};
    return cat;
}

}  // namespace presentation
