#include "minigames/tower/TowerPieces.h"

#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleBurst.h"
#include "minigames/tower/TowerLeapFloor.h"
#include "minigames/tower/TowerNames.h"
#include "presentation/drawing/SceneSprites.h"

namespace minigames::tower {

namespace {

namespace sp = presentation::sprites;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr int kRoomLayer = 2;
constexpr int kFloorLayer = 4;
constexpr int kPickupLayer = 8;

engine::World& World() {
    return engine::Engine::Get().world();
}

using Span = std::pair<float, float>;  // solid part, from x to x (floor-local)

Color Darker(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// The wall's foot is at y. Its box is centred on the object, so the object is raised by half the
// height: y 0 and height 1.5 put it at 0.75.
void Wall(GameObject& piece, float x, float y, float height, Color tint) {
    auto& wall = World().CreateObject("wall", &piece);
    wall.SetTag(kWallTag);
    wall.transform().localPosition = {x, y + height * 0.5f, 0};
    auto& box = wall.AddComponent<engine::BoxCollider2D>();
    box.size = {kWallThickness, height};
    box.friction = 0;
    sp::Shape("wallPicture", &wall, {}, {kWallThickness, height}, Darker(tint, 0.55f), kFloorLayer,
              engine::ShapeKind::Rect);
}

// One floor at piece-local (x, y): its solid spans (floor-local x), the room behind it and,
// when asked, the side walls of the storey above it.
GameObject& Floor(GameObject& piece, float x, float y, const std::vector<Span>& spans, bool iron,
                  Color tint, bool walls = true, float roomLeft = -kHalfWidth,
                  float roomRight = kHalfWidth) {
    // The floor object carries the name that tells iron from ordinary floors but no collider. The
    // solid boxes sit on its children, one per span, which is how a floor can have a hole.
    auto& floor = World().CreateObject(iron ? kIronName : kFloorName, &piece);
    floor.transform().localPosition = {x, y, 0};
    const float roomWidth = roomRight - roomLeft;
    // Raised by half a step so that the room fills the space from this floor's y to the next
    // one's. Equal roomLeft and roomRight give it zero width, as the lift does.
    sp::Shape("room", &floor, {(roomLeft + roomRight) * 0.5f, kFloorStep * 0.5f, 0},
              {roomWidth, kFloorStep}, Color{tint.r, tint.g, tint.b, 0.28f}, kRoomLayer,
              engine::ShapeKind::Rect);
    const Color slab = iron ? Color::Hex(0x90A4AE) : tint;
    for (const auto& [from, to] : spans) {
        auto& part = World().CreateObject("Ground", &floor);
        part.SetTag(kGroundTag);
        // Middle and length come from the span: 0 to 4 gives a box 4 wide at x 2.
        part.transform().localPosition = {(from + to) * 0.5f, 0, 0};
        auto& box = part.AddComponent<engine::BoxCollider2D>();
        box.size = {to - from, kSlabThickness};
        box.friction = 0;
        auto& picture = part.AddComponent<engine::SpriteRenderer>();
        picture.SetShape(engine::ShapeKind::RoundedRect);
        picture.cornerRadius = 0.3f;
        picture.size = {to - from, kSlabThickness};
        picture.color = slab;
        picture.sortingLayer = kFloorLayer;
    }
    // Walls hang on the piece rather than on the floor, so x and y have to be passed on to them.
    if (walls) {
        Wall(piece, x - kWallX, y, kFloorStep, tint);
        Wall(piece, x + kWallX, y, kFloorStep, tint);
    }
    return floor;
}

const std::vector<Span> kWhole = {{-kHalfWidth, kHalfWidth}};
// The holed layouts mirror each other. kGapLeft has to stay below kGapRight, or the two spans
// would overlap and close the hole.
const std::vector<Span> kHoleLeft = {{-kHalfWidth, -kGapRight}, {-kGapLeft, kHalfWidth}};
const std::vector<Span> kHoleRight = {{-kHalfWidth, kGapLeft}, {kGapRight, kHalfWidth}};
const std::vector<Span> kRightHalf = {{0, kHalfWidth}};

void Marker(GameObject& piece, float x) {
    auto& marker = World().CreateObject("CameraFollowing", &piece);
    marker.SetTag(kCameraFollowTag);
    // As high as a runner gets over the deck with a tap, so a jumping runner meets it too.
    marker.transform().localPosition = {x, 1.6f, 0};
    auto& box = marker.AddComponent<engine::BoxCollider2D>();
    box.size = {0.4f, 3.2f};
    box.isTrigger = true;
}

// A bridge: a long deck from the tower to a tower `shift` units to the side, then `storeys`
// floors up over there. The camera follows from the marker just past the old tower's side to
// the one 3.6 inside the new tower, and then settles on the new tower.
void Bridge(GameObject& piece, float shift, int storeys, Color tint) {
    const float left = shift < 0 ? shift - kHalfWidth : -kHalfWidth;
    const float right = shift < 0 ? kHalfWidth : shift + kHalfWidth;
    // The deck is iron: crossing it takes longer than a crumbling floor lasts.
    Floor(piece, 0, 0, {{left, right}}, true, tint, false, left, right);
    // Nothing stands over the deck's ends: their walls reach over the top of a jump, so a tap
    // at the end turns the runner back instead of throwing it out of the tower.
    Wall(piece, left - kWallThickness * 0.5f, 0, kDeckWallHeight, tint);
    Wall(piece, right + kWallThickness * 0.5f, 0, kDeckWallHeight, tint);
    // The first storey over there has no wall on the deck's side (the deck's far end wall
    // stands on its other side): a jump on the way in lands on it instead of turning the
    // runner back along the deck.
    for (int i = 1; i <= storeys; ++i)
        Floor(piece, shift, kFloorStep * static_cast<float>(i), kWhole, false, tint, i > 1);
    // Just past the tower's side, where the runner has to run along the deck.
    Marker(piece, shift < 0 ? -kHalfWidth - 0.6f : kHalfWidth + 0.6f);
    Marker(piece, shift < 0 ? shift + kBridgeEndInside : shift - kBridgeEndInside);
}

}  // namespace

// The y step is 1.5 per level, and a bridge's x step is its shift. Kind 4 has a deck and 3
// storeys, so 4 * 1.5 = 6; kind 5 has 7 levels, so 10.5; kinds 7 and 8 have 8, so 12.
Vec2 PieceStep(int kind) {
    switch (kind) {
        case 0:
        case 1:
        case 2:
        case 3:
            return {0, 1.5f};
        case 4:
            return {-24.9f, 6};
        case 5:
            return {29.3f, 10.5f};
        case 6:
            return {0, 9};
        case 7:
        case 8:
            return {0, 12};
        default:
            return {0, 0};
    }
}

GameObject& MakePiece(int kind, Color tint) {
    auto& piece = World().CreateObject("piece" + std::to_string(kind));
    switch (kind) {
        case 0:
            Floor(piece, 0, 0, kWhole, false, Color::Hex(0xFFC94D));
            break;
        case 1:
            Floor(piece, 0, 0, kWhole, false, tint);
            break;
        case 2:
            Floor(piece, 0, 0, kHoleLeft, false, tint);
            break;
        case 3:
            Floor(piece, 0, 0, kHoleRight, false, tint);
            break;
        case 4:  // to the left: the camera follows; the tower goes on 24.9 to the left
            Bridge(piece, -24.9f, 3, tint);
            break;
        case 5:
            Bridge(piece, 29.3f, 6, tint);
            break;
        case 6:
            for (int i = 0; i < 6; ++i)
                Floor(piece, 0, kFloorStep * static_cast<float>(i), kWhole, true, tint);
            break;
        case 7:
            for (int i = 0; i < 8; ++i)
                Floor(piece, 0, kFloorStep * static_cast<float>(i), i % 2 ? kHoleRight : kHoleLeft,
                      false, tint);
            break;
        case 8: {
            // The lift: the left half of the third floor leaps one or two floors up when the
            // runner lands on it, beside the right halves above; a "Wall2" area half a floor
            // up stops it from leaping again. It never crumbles: with it the runner falls at
            // most two floors beside the right halves.
            for (int i = 0; i < 8; ++i) {
                const float y = kFloorStep * static_cast<float>(i);
                if (i == 2 || i == 3 || i == 4)
                    Floor(piece, 0, y, kRightHalf, false, tint);
                else
                    Floor(piece, 0, y, kWhole, false, tint);
            }
            GameObject& lift =
                Floor(piece, -kHalfWidth * 0.5f, kFloorStep * 2,
                      {{-kHalfWidth * 0.5f, kHalfWidth * 0.5f}}, false, Color::Hex(0x7ED957), false,
                      -kHalfWidth * 0.5f, -kHalfWidth * 0.5f);
            lift.SetName(kIronName);
            for (GameObject* part : lift.children()) {
                if (!part->CompareTag(kGroundTag)) continue;
                part->AddComponent<engine::Rigidbody2D>().SetBodyType(
                    engine::RigidbodyType2D::Kinematic);
                part->AddComponent<TowerLeapFloor>();
            }
            auto& stop = World().CreateObject("Wall2", &piece);
            stop.SetTag(kWall2Tag);
            stop.transform().localPosition = {-kHalfWidth * 0.5f, kFloorStep * 2.5f, 0};
            auto& area = stop.AddComponent<engine::BoxCollider2D>();
            area.size = {kHalfWidth * 0.8f, 0.2f};
            area.isTrigger = true;
            break;
        }
        default:
            break;
    }
    return piece;
}

GameObject& MakeFinish() {
    auto& end = World().CreateObject(kFinishName);
    end.SetTag(kEndTag);
    // Created before the line and the glyphs so that it stays the first child, as the header
    // promises.
    auto& effect = World().CreateObject("effect", &end);
    auto& burst = effect.AddComponent<engine::ParticleBurst>();
    burst.glyph = "🎉";
    burst.count = 24;
    burst.speed = 4;
    burst.lifetime = 1.5f;
    burst.particleSize = 0.5f;
    burst.sortingLayer = 15;
    auto& area = end.AddComponent<engine::BoxCollider2D>();
    area.size = {2 * kHalfWidth, kFloorStep};
    // Lifts the box by half its height, so the trigger fills the storey above the finish's y and
    // does not reach below it.
    area.offset = {0, kFloorStep * 0.5f};
    area.isTrigger = true;
    sp::Shape("finishLine", &end, {0, 0.1f, 0}, {2 * kHalfWidth, 0.25f}, Color::Hex(0xFFFFFF),
              kFloorLayer, engine::ShapeKind::Rect);
    sp::Glyph("trophy", &end, {0, 1.2f, 0}, 1.2f, "🏆", kPickupLayer);
    sp::Glyph("flagL", &end, {-3.6f, 0.9f, 0}, 0.9f, "🚩", kPickupLayer);
    sp::Glyph("flagR", &end, {3.6f, 0.9f, 0}, 0.9f, "🏁", kPickupLayer);
    return end;
}

GameObject& MakeProp(int kind) {
    static constexpr const char* kTags[kPropKinds] = {kUpTag, kDownTag, kBoostTag};
    static constexpr const char* kGlyphs[kPropKinds] = {"🚀", "🌀", "⚡"};
    // An unknown kind falls back to 0 instead of reading outside the tables: -1 and 3 both become
    // 0. The two tables must keep the same order.
    const int k = kind < 0 || kind >= kPropKinds ? 0 : kind;
    auto& prop = World().CreateObject(kTags[k]);
    prop.SetTag(kTags[k]);
    auto& area = prop.AddComponent<engine::BoxCollider2D>();
    area.size = {0.8f, 0.8f};
    // The trigger spans 0.2 to 1.0 above the prop's origin, around the picture, which clears a
    // floor top at 0.15.
    area.offset = {0, 0.6f};
    area.isTrigger = true;
    sp::Glyph("picture", &prop, {0, 0.6f, 0}, 0.8f, kGlyphs[k], kPickupLayer);
    return prop;
}

}  // namespace minigames::tower
