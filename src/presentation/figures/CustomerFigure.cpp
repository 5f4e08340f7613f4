#include "presentation/figures/CustomerFigure.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/drawing/DrawLayers.h"

namespace presentation {

namespace {

using engine::Pose;
using engine::Vec2;
using engine::Vec3;

engine::SpriteRenderer& Part(engine::GameObject& figure, const std::string& name, Vec3 at,
                             Vec2 size, int order) {
    auto& part = engine::Engine::Get().world().CreateObject(name, &figure);
    part.transform().localPosition = at;
    auto& sprite = part.AddComponent<engine::SpriteRenderer>();
    sprite.size = size;
    sprite.sortingLayer = kFigureLayer;
    sprite.sortingOrder = order;
    return sprite;
}

engine::SpriteRenderer& Limb(engine::GameObject& figure, const std::string& name, Vec3 at,
                             Vec2 size, engine::Color color, int order) {
    auto& sprite = Part(figure, name, at, size, order);
    sprite.SetShape(engine::ShapeKind::RoundedRect);
    sprite.cornerRadius = 0.5f;
    sprite.color = color;
    return sprite;
}

engine::Color Darker(engine::Color c) {
    return {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, c.a};
}

void Head(engine::GameObject& figure, const CustomerLook& look, Vec3 at, float size) {
    Part(figure, "head", at, {size, size}, 5).SetGlyph(look.face);
}

}  // namespace

engine::SkeletonAnimation& BuildStandingFigure(engine::GameObject& parent,
                                               const CustomerLook& look) {
    auto& figure = engine::Engine::Get().world().CreateObject("roleBone", &parent);
    const engine::Color limb = Darker(look.body);
    Limb(figure, "legL", {-0.22f, -1.0f, 0}, {0.28f, 0.6f}, limb, 0);
    Limb(figure, "legR", {0.22f, -1.0f, 0}, {0.28f, 0.6f}, limb, 0);
    Limb(figure, "armR", {0.5f, -0.3f, 0}, {0.24f, 0.62f}, limb, 1);
    Limb(figure, "body", {0, -0.35f, 0}, {0.95f, 1.0f}, look.body, 2);
    Limb(figure, "armL", {-0.5f, -0.3f, 0}, {0.24f, 0.62f}, limb, 3);
    Head(figure, look, {0, 0.62f, 0}, 1.3f);
    Part(figure, "drool", {-0.28f, 0.18f, 0}, {0.35f, 0.35f}, 6).SetGlyph("💧");

    auto& skel = figure.AddComponent<engine::SkeletonAnimation>();
    skel.AddClip("Saliva", 1.2f,
                 Pose().Bob("drool", -0.12f).Swing("head", 6).Breathe("body", 0.04f), 0);
    // The drool is wiped away while walking.
    const engine::PartOffset hidden{{}, {}, {1, 1, 1}, 0};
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

engine::SkeletonAnimation& BuildSeatedFigure(engine::GameObject& parent, const CustomerLook& look,
                                             const std::string& noodleClip) {
    auto& figure = engine::Engine::Get().world().CreateObject("roleEat", &parent);
    const engine::Color limb = Darker(look.body);
    Limb(figure, "body", {0, -0.15f, 0}, {1.05f, 1.0f}, look.body, 2);
    Limb(figure, "armL", {-0.55f, -0.1f, 0}, {0.26f, 0.6f}, limb, 3);
    Limb(figure, "armR", {0.55f, -0.1f, 0}, {0.26f, 0.6f}, limb, 3);
    Head(figure, look, {0, 0.8f, 0}, 1.35f);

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

const std::vector<CustomerLook>& CustomerLooks() {
    static const std::vector<CustomerLook> looks{
        {"小狗", "🐶", engine::Color::Hex(0xE0A86A)},
        {"小猴", "🐵", engine::Color::Hex(0xB07A4F)},
        {"小鹿", "🦌", engine::Color::Hex(0xD9925B)},
        {"浣熊", "🦝", engine::Color::Hex(0x9AA0A8)},
        {"小兔", "🐰", engine::Color::Hex(0xF4C6D7)},
    };
    return looks;
}

}  // namespace presentation
