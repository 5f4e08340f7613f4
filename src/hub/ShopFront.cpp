/*
 * Assembles the shop front from flat shapes and glyphs under one root object, placed in world
 * units. Still pieces hang directly on the root and are layered by their order number, higher in
 * front. The moving figures are groups of their own, each with a SkeletonAnimation whose "Idle"
 * clip moves its parts by name. BuildShopFront returns handles to those groups alone, so a caller
 * can reach them without searching the scene.
 */
#include "hub/ShopFront.h"

#include "engine/Engine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/figures/AnimalParts.h"
#include "presentation/figures/CustomerFigure.h"
#include "presentation/figures/FigureParts.h"

namespace hub {

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vec2;
using engine::Vec3;
using presentation::parts::Place;

// All pieces share this layer, so their order numbers decide what covers what.
constexpr int kScenery = presentation::parts::kSceneryLayer;

constexpr Color kWood = Color::Hex(0x8B5A2B);
constexpr Color kDarkWood = Color::Hex(0x6B3E26);
constexpr Color kGlass = Color::Hex(0xDDF3FF);

// Creates a new root on each call, so building twice would give two shop fronts.
engine::GameObject& Root() {
    return engine::Engine::Get().world().CreateObject("ShopFront");
}

// A scenery sprite: a shape.
void Block(engine::GameObject& parent, const char* name, Vec3 position, Vec2 size, Color color,
           int order, ShapeKind shape = ShapeKind::Rect) {
    presentation::parts::Shape(Place{parent, name, position, kScenery, order}, size, color, shape);
}

void Picture(engine::GameObject& parent, const char* name, Vec3 position, float side,
             const char* glyph, int order) {
    presentation::parts::Glyph(Place{parent, name, position, kScenery, order}, side, glyph);
}

// An empty group for a moving figure. Its parts are placed relative to it, so the whole figure
// moves by changing one position.
engine::GameObject& Figure(engine::GameObject& parent, const char* name, Vec3 position) {
    auto& figure = engine::Engine::Get().world().CreateObject(name, &parent);
    figure.transform().localPosition = position;
    return figure;
}

// The chef cat behind the counter of the left window, nodding and breathing.
engine::GameObject& Chef(engine::GameObject& parent) {
    auto& chef = Figure(parent, "Chef", {-3.9f, -1.2f, 0});
    // The body reaches down to y = -1.4 while the counter's top is at -1.15; the counter's higher
    // order hides the lower edge, so the chef seems to stand behind it.
    presentation::parts::Shape(Place{chef, "body", {0, 0.35f, 0.02f}, kScenery, 4}, {1.25f, 1.1f},
                               engine::kWhite, ShapeKind::Circle);
    presentation::parts::AnimalHead(Place{chef, "head", {0, 1.1f, 0.01f}, kScenery, 4},
                                    presentation::ChefCat(), 0.95f);
    presentation::parts::Shape(Place{chef, "hat", {0, 1.78f, 0}, kScenery, 4}, {0.75f, 0.5f},
                               engine::kWhite);
    // The names in the pose must match the part names above; rename them together.
    chef.AddComponent<engine::SkeletonAnimation>().AddClip(
        "Idle", 2.0f,
        engine::Pose().Breathe("body", 0.04f).Bob("head", 0.05f, 1).Swing("hat", 5, 1, 0.25f), 0);
    return chef;
}

// A paper lantern swinging gently on its cord.
engine::GameObject& Lantern(engine::GameObject& parent, const char* name, float x) {
    auto& lantern = Figure(parent, name, {x, 1.25f, 0});
    // The pivot lies at the cord's upper end, at world y = 1.7 over the sign's lower edge, so cord
    // and lantern swing as if hung from the sign.
    auto& swing = presentation::parts::Pivot(lantern, "swing", {0, 0.45f, 0});
    presentation::parts::Shape(Place{swing, "cord", {0, -0.15f, 0.01f}, kScenery, 5},
                               {0.05f, 0.35f}, kDarkWood);
    presentation::parts::Glyph(Place{swing, "lantern", {0, -0.7f, 0}, kScenery, 5}, 0.95f, "🏮");
    lantern.AddComponent<engine::SkeletonAnimation>().AddClip(
        "Idle", 2.4f, engine::Pose().Swing("swing", 7, 1), 0);
    return lantern;
}

// The carp streamer on its pole by the right pillar, fluttering.
engine::GameObject& Flag(engine::GameObject& parent) {
    auto& flag = Figure(parent, "Flag", {6.95f, 1.6f, 0});
    presentation::parts::Shape(Place{flag, "pole", {0, 0, 0.01f}, kScenery, 5}, {0.1f, 2.4f},
                               kDarkWood);
    // The pivot sits on the pole's right edge near its top. The carp is set off by about half its
    // width, so it turns about its mouth end and not its middle.
    auto& cloth = presentation::parts::Pivot(flag, "cloth", {0.05f, 1.0f, 0});
    presentation::parts::Glyph(Place{cloth, "carp", {0.62f, -0.1f, 0}, kScenery, 5}, 1.2f, "🎏");
    flag.AddComponent<engine::SkeletonAnimation>().AddClip(
        "Idle", 1.8f, engine::Pose().Swing("cloth", 8, 2).Squash("carp", 0.06f, 2), 0);
    return flag;
}

// The door curtain, stirring in the breeze.
engine::GameObject& Noren(engine::GameObject& parent) {
    auto& noren = Figure(parent, "Noren", {0, -0.1f, 0});
    // The pivot is level with the curtain's top edge: a curtain 0.9 high centred at -0.45 hangs
    // from it, and only the lower edge sways out.
    auto& cloth = presentation::parts::Pivot(noren, "cloth", {});
    presentation::parts::Shape(Place{cloth, "curtain", {0, -0.45f, 0.01f}, kScenery, 4},
                               {2.3f, 0.9f}, Color::Hex(0x2E4A7D));
    presentation::parts::Glyph(Place{cloth, "mark", {0, -0.45f, 0}, kScenery, 5}, 0.6f, "🍣");
    noren.AddComponent<engine::SkeletonAnimation>().AddClip(
        "Idle", 2.2f, engine::Pose().Swing("cloth", 2.5f, 1), 0);
    return noren;
}

}  // namespace

std::vector<engine::ObjectHandle> BuildShopFront() {
    auto& root = Root();

    // Sky and surroundings; the sky's top corners stay free for buttons.
    Picture(root, "cloudA", {-2.8f, 4.65f, 0}, 1.3f, "☁️", 0);
    Picture(root, "cloudB", {4.4f, 4.8f, 0}, 1.1f, "☁️", 0);
    // A tree 2.6 wide at x = -8.3 spans -9.6 to -7.0, from the view's edge to just outside the
    // pillar; treeR mirrors it.
    Picture(root, "treeL", {-8.3f, -2.2f, 0}, 2.6f, "🌳", 1);
    Picture(root, "treeR", {8.3f, -2.2f, 0}, 2.6f, "🌳", 1);

    // The street the customers walk along, feet on y = -5.
    Block(root, "street", {0, -4.4f, 0}, {19.8f, 2.0f}, Color::Hex(0xF2D7A6), 1);
    // Street and shop meet at y = -3.4; the kerb, one order higher, covers that seam from -3.5 to
    // -3.34.
    Block(root, "kerb", {0, -3.42f, 0}, {19.8f, 0.16f}, Color::Hex(0xC9A57A), 2);

    // The shop.
    Block(root, "shop", {0, -0.2f, 0}, {13.2f, 6.4f}, Color::Hex(0xFFE3B3), 1);
    Block(root, "pillarL", {-6.6f, -0.2f, 0}, {0.4f, 6.4f}, kWood, 2);
    Block(root, "pillarR", {6.6f, -0.2f, 0}, {0.4f, 6.4f}, kWood, 2);
    // The roof's base at y = 3.7 rests on the awning's top edge; move one and the other has to
    // follow.
    Block(root, "roof", {0, 4.35f, 0}, {14.8f, 1.3f}, Color::Hex(0xC0392B), 2, ShapeKind::Triangle);
    Block(root, "awning", {0, 3.3f, 0}, {14.4f, 0.8f}, Color::Hex(0xE94F37), 3);
    Block(root, "sign", {0, 2.2f, 0}, {6.2f, 1.2f}, kDarkWood, 3, ShapeKind::RoundedRect);
    presentation::parts::Label(Place{root, "signText", {0, 2.2f, 0}, kScenery, 4}, {6.0f, 1.1f},
                               0.8f, presentation::LanguageLocalization::Text("游戏名"),
                               Color::Hex(0xFFF4D6));

    // The door, open, on its step at the kerb.
    Block(root, "doorFrame", {0, -1.6f, 0}, {2.6f, 3.6f}, kWood, 2);
    // Shares its bottom edge with the frame at y = -3.4, which leaves a frame of 0.2 at the sides
    // and 0.3 above. The curtain hangs from the door's top at -0.1.
    Block(root, "door", {0, -1.75f, 0}, {2.2f, 3.3f}, Color::Hex(0x4A2C17), 3);
    Block(root, "doorStep", {0, -3.3f, 0}, {2.9f, 0.25f}, Color::Hex(0xB08968), 3,
          ShapeKind::RoundedRect);

    // Left window: the chef's counter.
    Block(root, "windowLFrame", {-3.9f, -0.3f, 0}, {4.1f, 2.9f}, kWood, 2);
    // Same centre as its frame and 0.3 smaller each way, so a border of 0.15 shows all round.
    Block(root, "windowL", {-3.9f, -0.3f, 0}, {3.8f, 2.6f}, kGlass, 3);
    // Order 5 puts the counter in front of the chef's 4, and the food on it comes at 6.
    Block(root, "counter", {-3.9f, -1.45f, 0}, {4.1f, 0.6f}, Color::Hex(0xB5651D), 5);
    Picture(root, "counterSushi", {-4.8f, -0.95f, 0}, 0.7f, "🍣", 6);
    Picture(root, "counterRice", {-3.0f, -0.95f, 0}, 0.7f, "🍙", 6);

    // Right window: the dishes on show.
    Block(root, "windowRFrame", {3.9f, -0.3f, 0}, {4.1f, 2.9f}, kWood, 2);
    Block(root, "windowR", {3.9f, -0.3f, 0}, {3.8f, 2.6f}, kGlass, 3);
    // The shelf's top is at y = -0.825; dishes 0.85 high centred at -0.45 reach just below it, so
    // they seem to stand on it.
    Block(root, "shelf", {3.9f, -0.9f, 0}, {3.6f, 0.15f}, kWood, 4);
    Picture(root, "showSushi", {2.9f, -0.45f, 0}, 0.85f, "🍣", 5);
    Picture(root, "showShrimp", {3.9f, -0.45f, 0}, 0.85f, "🍤", 5);
    Picture(root, "showRice", {4.9f, -0.45f, 0}, 0.85f, "🍙", 5);

    // Handles in a fixed order: chef, left lantern, right lantern, flag, curtain. A new moving
    // figure must be added here too, or the caller will not receive it.
    std::vector<engine::ObjectHandle> figures;
    figures.emplace_back(&Chef(root));
    figures.emplace_back(&Lantern(root, "LanternL", -1.9f));
    figures.emplace_back(&Lantern(root, "LanternR", 1.9f));
    figures.emplace_back(&Flag(root));
    figures.emplace_back(&Noren(root));
    return figures;
}

}  // namespace hub
