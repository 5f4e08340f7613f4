/*
 * Builds the food and the hands out of plain sprites and gives them short pose clips. A portion is
 * a figure with one named part, "rice" or "topping", that its press clips squash by offsets from
 * the finished shape, so an empty offset means fully pressed. Each press starts where the one
 * before it ended, which keeps the shape from jumping between pinches. A finished piece reuses the
 * same portions, set to the end of their last press, instead of having pictures of its own.
 */
#include "stations/sushi/pinching/PinchingFigures.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Pose.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/drawing/SceneSprites.h"
#include "presentation/figures/PartDrawOrder.h"
#include "stations/sushi/pinching/Sushi.h"
#include "stations/sushi/pinching/SushiController.h"
#include "stations/sushi/pinching/SushiGroup.h"

namespace stations::pinching {

namespace {

using engine::Color;
using engine::PartOffset;
using engine::Pose;
using engine::Vec3;

// Shared by portions and hands: a portion is deepest at 0.45 * 0.45 = 0.2025 s, a hand at 0.35 *
// 0.45 = 0.1575 s.
constexpr float kPressDip = 0.45f;  // fraction of a press at its deepest
constexpr float kRiceWidth = 2.2f;
constexpr float kRiceHeight = 1.0f;
constexpr float kToppingLift = 0.38f;  // the topping lies on the rice

// Turns about z only, as the figures are flat; what is left out stays at unit scale and no turn.
PartOffset Offset(Vec3 position, Vec3 scale = {1, 1, 1}, float degrees = 0) {
    PartOffset o;
    o.position = position;
    o.scale = scale;
    o.euler = {0, 0, degrees};
    return o;
}

// One press: from the shape before it, squashed at the deepest point, to the shape after it.
Pose PressPose(const std::string& part, const PartOffset& from, const PartOffset& deepest,
               const PartOffset& to) {
    // The clip made from this pose must last kPressSeconds too, or the final key would not fall on
    // its end.
    return Pose().Keys(part,
                       {{0, from}, {kPressSeconds * kPressDip, deepest}, {kPressSeconds, to}});
}

using presentation::sprites::Object;

// Shape and Glyph both go through here, so their sprites share the food layer and each carries a
// PartDrawOrder beside its renderer.
engine::SpriteRenderer& Sprite(engine::GameObject& object, int order) {
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.sortingLayer = kFoodLayer;
    sprite.sortingOrder = order;
    object.AddComponent<presentation::PartDrawOrder>();
    return sprite;
}

// The order given here ranks a sprite within its figure. The corner radius is set for every kind
// of shape, whether or not it has round corners.
engine::SpriteRenderer& Shape(const std::string& name, engine::GameObject& parent, Vec3 at,
                              engine::Vec2 size, Color color, int order,
                              engine::ShapeKind shape = engine::ShapeKind::RoundedRect) {
    auto& sprite = Sprite(Object(name, &parent, at), order);
    sprite.SetShape(shape);
    sprite.size = size;
    sprite.color = color;
    sprite.cornerRadius = 0.45f;
    return sprite;
}

engine::SpriteRenderer& Glyph(const std::string& name, engine::GameObject& parent, Vec3 at,
                              float size, const std::string& glyph, int order) {
    auto& sprite = Sprite(Object(name, &parent, at), order);
    sprite.SetGlyph(glyph);
    sprite.size = {size, size};
    return sprite;
}

// Portion sprites are made at order 0; the figure's draw order then lifts them all.
void MakeRice(engine::GameObject& figure) {
    // The press poses find this part by the name "rice"; rename it there as well. Body and grains
    // hang under it, so one offset squashes them together.
    auto& rice = Object("rice", &figure);
    Shape("body", rice, {}, {kRiceWidth, kRiceHeight}, Color::Hex(0xFFFDF6), 0);
    // A few grains, so that the squashing shows.
    const Color grain = Color::Hex(0xEDE6D6);
    Shape("grain1", rice, {-0.55f, 0.12f, 0}, {0.22f, 0.12f}, grain, 0);
    Shape("grain2", rice, {0.35f, -0.18f, 0}, {0.22f, 0.12f}, grain, 0);
    Shape("grain3", rice, {0.7f, 0.2f, 0}, {0.22f, 0.12f}, grain, 0);
}

// The part itself carries the lift, so the press offsets count from the place on the rice and end
// at none. Its name has to match the one in BuildToppingPortion.
void MakeTopping(engine::GameObject& figure, Topping topping) {
    auto& part = Object("topping", &figure, {0, kToppingLift, 0});
    switch (topping) {
        case Topping::shrimp: {
            // A cooked shrimp opened flat: pale flesh banded in orange, its red tail fanned
            // at the right end.
            auto& tail = Shape("tail", part, {1.32f, 0.02f, 0.01f}, {0.62f, 0.7f},
                               Color::Hex(0xE8452C), 0, engine::ShapeKind::Polygon);
            // The point at x 0.3 between the two corners at 0.5 cuts the notch that makes the fan.
            tail.points = {{-0.5f, 0}, {0.5f, 0.5f}, {0.3f, 0}, {0.5f, -0.5f}};
            Shape("edge", part, {}, {2.5f, 0.8f}, Color::Hex(0xF08A5D), 0);
            Shape("flesh", part, {0, 0.02f, 0}, {2.42f, 0.7f}, Color::Hex(0xFFF1E4), 0);
            // Centres run from -0.92 to 0.92 in steps of 0.46, inside the flesh, which reaches
            // 1.21 to either side.
            for (int i = 0; i < 5; ++i) {
                auto& band = Shape("band" + std::to_string(i + 1), part,
                                   {-0.92f + 0.46f * static_cast<float>(i), 0.02f, 0}, {0.2f, 0.6f},
                                   Color::Hex(0xFF8A5B), 0, engine::ShapeKind::Rect);
                band.gameObject().transform().localEulerAngles = {0, 0, -18};
            }
            break;
        }
        case Topping::squid: {
            // A white piece of the cut squid body, scored criss-cross.
            Shape("edge", part, {}, {2.56f, 0.78f}, Color::Hex(0xE2C9B0), 0);
            Shape("slice", part, {}, {2.5f, 0.72f}, Color::Hex(0xFBF4EA), 0);
            // Scores stand at x -0.9, -0.3, 0.3 and 0.9, leaning 30 and -30 degrees in turn.
            for (int i = 0; i < 4; ++i) {
                auto& s = Shape("score" + std::to_string(i + 1), part,
                                {-0.9f + 0.6f * static_cast<float>(i), 0, 0}, {0.06f, 0.6f},
                                Color::Hex(0xE6D6C3), 0, engine::ShapeKind::Rect);
                s.gameObject().transform().localEulerAngles = {0, 0, i % 2 ? -30.0f : 30.0f};
            }
            break;
        }
        case Topping::tuna: {
            Shape("slice", part, {}, {2.5f, 0.72f}, Color::Hex(0xE0475B), 0);
            // At 0.35 opacity the red of the slice shows through the stripes.
            const Color stripe = Color::Hex(0xFFFFFF, 0.35f);
            for (int i = 0; i < 3; ++i) {
                auto& s = Shape("stripe" + std::to_string(i + 1), part,
                                {-0.7f + 0.7f * static_cast<float>(i), 0, 0}, {0.1f, 0.6f}, stripe,
                                0, engine::ShapeKind::Rect);
                s.gameObject().transform().localEulerAngles = {0, 0, 25};
            }
            break;
        }
    }
}

// Needs at least one press, because the first clip's name is read below without a check. Clips are
// named from "Press1" and listed in playing order, so the number of poses passed in settles how
// many clips the portion has.
Sushi& MakePortion(engine::GameObject& figure, const std::vector<Pose>& presses) {
    auto& body = figure.AddComponent<engine::SkeletonAnimation>();
    auto& sushi = figure.AddComponent<Sushi>();
    sushi.boneSushi = &body;
    for (std::size_t i = 0; i < presses.size(); ++i) {
        const std::string clip = "Press" + std::to_string(i + 1);
        body.AddClip(clip, kPressSeconds, presses[i]);
        sushi.animationsName.push_back(clip);
    }
    // Raises the whole figure at once, which is why its sprites can all be made at order 0.
    body.SetDrawOrder(kPortionOrder);
    // Before its first pinch the portion shows the shape the first press starts from.
    body.SetPoseAt(sushi.animationsName.front(), 0);
    return sushi;
}

}  // namespace

// The match is exact and minds upper and lower case, so "Shrimp" or an empty name gives no
// topping.
std::optional<Topping> ToppingNamed(const std::string& name) {
    if (name == "shrimp") return Topping::shrimp;
    if (name == "squid") return Topping::squid;
    if (name == "tuna") return Topping::tuna;
    return std::nullopt;
}

// A name that is not one of the three also ends up as shrimp, so a caller who must tell the
// difference has to use ToppingNamed.
Topping ToppingOf(const kit::DishFacts& facts) {
    return ToppingNamed(facts.topping).value_or(Topping::shrimp);
}

// Shrimp leaves the switch for the return at the end, which also serves as the answer for a value
// outside the enum.
const char* ToppingGlyph(Topping topping) {
    switch (topping) {
        case Topping::squid:
            return "🦑";
        case Topping::tuna:
            return "🐟";
        case Topping::shrimp:
            break;
    }
    return "🦐";
}

engine::GameObject& BuildRicePortion() {
    auto& figure = Object("米饭团", nullptr);
    MakeRice(figure);
    // A round lump pressed into a block in three pinches.
    const PartOffset lump = Offset({0, 0.12f, 0}, {0.55f, 1.45f, 1});
    // Used twice, as the end of the first press and the start of the second, and `most` likewise
    // joins the second to the third. The lump is 2.2 * 0.55 = 1.21 wide and 1.45 high, and the
    // last press ends at the full 2.2 by 1.0.
    const PartOffset half = Offset({}, {0.75f, 1.25f, 1});
    const PartOffset most = Offset({}, {0.9f, 1.1f, 1});
    MakePortion(figure, {PressPose("rice", lump, Offset({0, -0.05f, 0}, {0.92f, 0.95f, 1}), half),
                         PressPose("rice", half, Offset({0, -0.05f, 0}, {1.05f, 0.85f, 1}), most),
                         PressPose("rice", most, Offset({0, -0.05f, 0}, {1.15f, 0.8f, 1}), {})});
    return figure;
}

engine::GameObject& BuildToppingPortion(Topping topping) {
    auto& figure = Object("配料", nullptr);
    MakeTopping(figure, topping);
    // Laid on loosely, then pressed flat onto the rice in two pinches.
    const PartOffset loose = Offset({0, 0.7f, 0}, {1.05f, 1.05f, 1}, 18);
    // Joins the two presses: the topping comes down from 0.7 to 0.28 above its place while its
    // tilt goes from 18 to 8 degrees, and the second press takes both to zero.
    const PartOffset half = Offset({0, 0.28f, 0}, {1, 1, 1}, 8);
    MakePortion(figure,
                {PressPose("topping", loose, Offset({0, 0.02f, 0}, {1.08f, 0.85f, 1}, 6), half),
                 PressPose("topping", half, Offset({0, -0.05f, 0}, {1.08f, 0.88f, 1}), {})});
    return figure;
}

engine::GameObject& BuildSushiPiece() {
    auto& piece = Object("寿司块", nullptr);
    piece.AddComponent<SushiGroup>();
    return piece;
}

// With a null parent the piece stays at the world origin. The portions are real Sushi objects, so
// code that searches for portions will find these as well.
engine::GameObject& BuildFinishedPiece(Topping topping, engine::GameObject* parent) {
    auto& piece = BuildSushiPiece();
    if (parent) piece.SetParent(parent, false);
    // Rice has to come first: the topping is picked out below as the second child.
    for (engine::GameObject* portion : {&BuildRicePortion(), &BuildToppingPortion(topping)}) {
        portion->SetParent(&piece, false);
        Sushi* sushi = portion->GetComponent<Sushi>();
        // Marks the portion as fully pinched, so that its count agrees with the finished shape it
        // is posed in.
        sushi->pinchCount = sushi->pinchesNeeded();
        // The last press ends on the finished shape.
        sushi->boneSushi->SetPoseAt(sushi->animationsName.back(), kPressSeconds);
    }
    // The topping lies over the rice, as after pinching.
    if (piece.children().size() > 1)
        if (Sushi* top = piece.children()[1]->GetComponent<Sushi>())
            top->boneSushi->SetDrawOrder(top->boneSushi->drawOrder() + 1);
    return piece;
}

// The two hands differ in picture, tilt and press offset but share the part name "palm" and the
// clip names, so the same calls can drive either one.
engine::GameObject& BuildHand(const std::string& name, bool right, Vec3 at) {
    auto& hand = Object(name, nullptr, at);
    auto& palm = Glyph("palm", hand, {}, 2.5f, right ? "✋" : "🤚", kHandOrder);
    palm.gameObject().transform().localEulerAngles = {0, 0, right ? 35.0f : -35.0f};
    auto& bone = hand.AddComponent<engine::SkeletonAnimation>();
    // The right hand presses down onto the portion, the left one holds it from below.
    const PartOffset press = right ? Offset({-0.35f, -0.55f, 0}, {1.05f, 0.92f, 1})
                                   : Offset({0.25f, 0.2f, 0}, {1.03f, 0.97f, 1});
    // Starts and ends at rest, so the clip can be played again or followed by the idle one without
    // a jump in the palm's place.
    bone.AddClip(
        SushiController::kStartClip, kHandPressSeconds,
        Pose().Keys("palm",
                    {{0, {}}, {kHandPressSeconds * kPressDip, press}, {kHandPressSeconds, {}}}));
    // Moves the same part by a small bob, 0.06 units, so a waiting hand does not look frozen.
    bone.AddClip(SushiController::kIdleClip, 1.2f, Pose().Bob("palm", 0.06f, 1), 0);
    return hand;
}

}  // namespace stations::pinching
