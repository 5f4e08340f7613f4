/*
 * Draws and equips the station's figures: piece, tub, scoop and cucumber slice, put together from
 * coloured shapes under named child objects. The animation clips address the parts by those names,
 * so the names used in the builders and in the clips have to agree. Shapes are made at draw order
 * 0 and the figure's own draw order then lifts them together, while small z offsets decide what
 * covers what inside a figure, the smaller z lying in front. Piece and tub are returned hidden,
 * the finished piece, the scoop and the slice active.
 */
#include "stations/sushi/gunkan/GunkanFigures.h"

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Pose.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "presentation/drawing/DrawLayers.h"
#include "presentation/drawing/SceneSprites.h"
#include "stations/sushi/gunkan/Cucumber.h"
#include "stations/sushi/gunkan/GunkanNames.h"

namespace stations::gunkan {

namespace {

namespace sp = presentation::sprites;
using engine::Color;
using engine::PartOffset;
using engine::Pose;
using engine::PoseKey;
using engine::ShapeKind;
using engine::Vec2;
using engine::Vec3;

constexpr int kFoodLayer = presentation::kFoodLayer;
constexpr float kPi = 3.14159265f;

constexpr Color kRice = Color::Hex(0xFFFDF6);
constexpr Color kRiceEdge = Color::Hex(0xE6DCCB);
constexpr Color kGrain = Color::Hex(0xEEE6D6);
constexpr Color kNori = Color::Hex(0x294A33);
constexpr Color kNoriEdge = Color::Hex(0x4C7A58);
constexpr Color kNoriSeam = Color::Hex(0x1D3826);
constexpr Color kUrchin = Color::Hex(0xF6A33A);
constexpr Color kUrchinLight = Color::Hex(0xFFC96B);
constexpr Color kCaviar = Color::Hex(0x202433);
constexpr Color kCaviarShine = Color::Hex(0xD0D8EA);  // a bright glint: glossy pearls
constexpr Color kCucumberSkin = Color::Hex(0x3D8B37);
constexpr Color kCucumberFlesh = Color::Hex(0xC5E693);
constexpr Color kCucumberCore = Color::Hex(0xE7F6C8);
constexpr Color kSteel = Color::Hex(0xD5DAE1);
constexpr Color kSteelDark = Color::Hex(0xA9B2BF);

engine::World& World() {
    return engine::Engine::Get().world();
}

// Makes a named node that draws nothing itself. Shapes hung under it move, turn and scale with it,
// which is how one clip entry can animate a whole group.
engine::GameObject& Part(const std::string& name, engine::GameObject* parent, Vec3 at,
                         float degrees = 0) {
    auto& object = World().CreateObject(name, parent);
    object.transform().localPosition = at;
    object.transform().localEulerAngles = {0, 0, degrees};
    return object;
}

// A picture of a figure: at draw order 0 on `layer`; the figure's draw order then lifts it.
engine::SpriteRenderer& Shape(const std::string& name, engine::GameObject& parent, Vec3 at,
                              Vec2 size, Color color, ShapeKind shape = ShapeKind::Circle,
                              float degrees = 0, int layer = kFoodLayer) {
    auto& sprite = sp::Shape(name, &parent, at, size, color, layer, shape, 0);
    // Set afterwards because the call above takes no angle; it turns the shape about its own
    // centre.
    sprite.gameObject().transform().localEulerAngles = {0, 0, degrees};
    return sprite;
}

// One lobe of sea urchin: an orange tongue with a lighter ridge.
void Lobe(engine::GameObject& parent, Vec3 at, Vec2 size, float degrees) {
    // The node carries the tilt, so the ridge, given in the lobe's own frame, stays on the upper
    // side of the body at any angle.
    auto& lobe = Part("lobe", &parent, at, degrees);
    Shape("body", lobe, {}, size, kUrchin);
    Shape("ridge", lobe, {0, size.y * 0.12f, -0.001f}, {size.x * 0.7f, size.y * 0.35f},
          kUrchinLight);
}

// One grain of caviar with its glint.
void Bead(engine::GameObject& parent, Vec3 at, float diameter) {
    // Glint size and offset are fractions of the diameter, so beads of all sizes look alike: at
    // 0.4 the glint is 0.12 wide and sits 0.06 to the left and 0.072 up.
    auto& bead = Part("bead", &parent, at);
    Shape("body", bead, {}, {diameter, diameter}, kCaviar);
    Shape("glint", bead, {-diameter * 0.15f, diameter * 0.18f, -0.001f},
          {diameter * 0.3f, diameter * 0.3f}, kCaviarShine);
}

// A row of beads from x0 to x1 at height y (a little uneven, as grains lie).
void BeadRow(engine::GameObject& parent, float x0, float x1, float y, int count, float diameter,
             float z) {
    for (int i = 0; i < count; ++i) {
        // Runs from 0 at the first bead to 1 at the last. A single bead goes to the middle, which
        // also avoids dividing by zero.
        const float k = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
        const float wobble = (i % 2 == 0 ? 0.03f : -0.03f);
        // Beads may overlap: seven between -0.95 and 0.95 stand about 0.32 apart at a diameter of
        // 0.4. Each lies 0.002 nearer than the one before, more than the 0.001 by which a glint
        // rises above its body, so a bead covers its left neighbour together with that one's
        // glint.
        Bead(parent, {x0 + (x1 - x0) * k, y + wobble, z - 0.002f * static_cast<float>(i)},
             diameter);
    }
}

// The first (lower) and second (upper) helping of topping on a piece.
void BuildHelping(engine::GameObject& group, ToppingLook look, bool upper) {
    if (look == ToppingLook::urchin) {
        // Three lobes below and two above, fanned outwards; the one at -0.01 overlaps its
        // neighbours from the front.
        if (!upper) {
            Lobe(group, {-0.58f, 0, 0}, {0.95f, 0.55f}, 22);
            Lobe(group, {0.02f, 0.05f, -0.01f}, {0.95f, 0.55f}, -4);
            Lobe(group, {0.6f, 0, 0}, {0.95f, 0.55f}, -24);
        } else {
            Lobe(group, {-0.3f, 0.02f, 0}, {0.9f, 0.52f}, 14);
            Lobe(group, {0.32f, 0.02f, -0.01f}, {0.9f, 0.52f}, -14);
        }
        return;
    }
    if (!upper) {
        BeadRow(group, -0.95f, 0.95f, 0, 7, 0.4f, 0);
    } else {
        BeadRow(group, -0.75f, 0.75f, 0, 6, 0.38f, 0);
        // The six beads below reach z = -0.010 and their glints -0.011, so -0.02 puts this upper
        // row in front of all of them.
        BeadRow(group, -0.4f, 0.4f, 0.26f, 3, 0.36f, -0.02f);
    }
}

// An upright cucumber slice tucked into the piece.
void BuildTuckedSlice(engine::GameObject& slice) {
    // Three ovals, each smaller and nearer than the last; what is left of the skin is a rim of
    // about 0.06 at the sides and 0.075 at the ends.
    Shape("skin", slice, {}, {0.62f, 1.15f}, kCucumberSkin);
    Shape("flesh", slice, {0, 0, -0.001f}, {0.5f, 1.0f}, kCucumberFlesh);
    Shape("core", slice, {0, 0, -0.002f}, {0.22f, 0.6f}, kCucumberCore);
}

// Hides by scale and not by the active flag, so that the same clip entry can grow the part again.
void Hide(PartOffset& o) {
    o.scale = {0, 0, 0};
}

// Grows from nothing with a little overshoot; p 0 .. 1.
void PopIn(PartOffset& o, float p) {
    // Rises to 1.12 at p = 0.7, then settles to 1. At p = 0.35 the scale is 0.56, at 0.85 it is
    // 1.06; both halves give 1.12 at 0.7, so there is no jump. The z scale stays 1.
    const float s = p < 0.7f ? 1.12f * (p / 0.7f) : 1.12f - 0.12f * ((p - 0.7f) / 0.3f);
    o.scale = {s, s, 1};
}

// Each clip describes the whole piece at its stage, not just the change: parts still to come are
// hidden explicitly, and a part that a clip does not name stands as it was built. A new part
// therefore has to be hidden in all clips that play before it arrives.
void AddPieceClips(engine::SkeletonAnimation& body) {
    const auto hide = [](PartOffset& o, float) { Hide(o); };
    const auto pop = [](PartOffset& o, float p) { PopIn(o, p); };
    body.AddClip(kPieceIdle, 1.6f,
                 Pose()
                     .Breathe("rice", 0.02f)
                     .Custom("topping1", hide)
                     .Custom("topping2", hide)
                     .Custom("cucumber1", hide)
                     .Custom("cucumber2", hide),
                 0);
    // The first helping grows in while the three later parts stay hidden.
    body.AddClip(kFill1, 0.5f,
                 Pose()
                     .Custom("topping1", pop)
                     .Custom("topping2", hide)
                     .Custom("cucumber1", hide)
                     .Custom("cucumber2", hide));
    // The first helping is left out here, which shows it at full size under the second one.
    body.AddClip(
        kFill2, 0.5f,
        Pose().Custom("topping2", pop).Custom("cucumber1", hide).Custom("cucumber2", hide));
    // The first slice is in place from the first moment (the clip may rest at its start).
    body.AddClip(
        kFill3, 0.4f,
        Pose()
            .Custom("cucumber1",
                    [](PartOffset& o, float p) { o.euler.z = 6 * std::sin(2 * kPi * p) * (1 - p); })
            .Custom("cucumber2", hide));
    // Only the last slice is named; both helpings and the first slice stand in place.
    body.AddClip(kFill4, 0.4f, Pose().Custom("cucumber2", pop));
}

void AddScoopClips(engine::SkeletonAnimation& bone) {
    const auto hide = [](PartOffset& o, float) { Hide(o); };
    // The bowl is empty at rest, so the topping's node is hidden although it is always there.
    bone.AddClip(kScoopIdle, 2.0f, Pose().Swing("spoon", 2).Custom("content", hide), 0);

    // Taking: down into the tub, the topping appears in the bowl, back up.
    PartOffset down;
    // Shared by spoon and topping: the depth of the dip and a slight clockwise tilt of 8 degrees.
    down.position = {0, -kDipDepth, 0};
    down.euler = {0, 0, -8};
    PartOffset downFull = down;
    PartOffset empty;
    empty.scale = {0, 0, 0};
    // Already at the bottom but still invisible. From here the topping only has to grow, and does
    // not slide down into view.
    PartOffset downEmpty = down;
    downEmpty.scale = {0, 0, 0};
    // Spoon and topping are separate parts, so the topping's keys repeat the spoon's way down and
    // up at the same times; change one and the topping leaves the bowl. The spoon rests at the
    // bottom from 0.3 to 0.6, and within that pause the topping grows, from 0.42 to 0.55. At 1.0
    // both are back at rest, with the bowl full.
    const Pose take = Pose()
                          .Keys("spoon", {{0, {}}, {0.3f, down}, {0.6f, down}, {1.0f, {}}})
                          .Keys("content", {{0, empty},
                                            {0.3f, downEmpty},
                                            {0.42f, downEmpty},
                                            {0.55f, downFull},
                                            {0.6f, downFull},
                                            {1.0f, {}}});
    // Pouring: the bowl tips, the topping slides out and drops onto the piece.
    PartOffset tipped;
    // A negative angle turns clockwise, which lowers the right side of the bowl.
    tipped.euler = {0, 0, -38};
    PartOffset sliding;
    sliding.position = {0.35f, -0.05f, 0};
    PartOffset dropped;
    dropped.position = {kPourDrop.x, kPourDrop.y, 0};
    dropped.scale = {0.7f, 0.7f, 1};
    // Keeps the place of the drop and changes only the scale, so the topping vanishes where it
    // landed.
    PartOffset gone = dropped;
    gone.scale = {0, 0, 0};
    // The topping slides to the rim while the spoon tips, falls to kPourDrop between 0.3 and 0.7
    // while shrinking to 0.7, and is gone by 0.75. The spoon stays tipped until then and levels
    // out by 1.0, so it never swings back with topping still in view.
    const Pose pour =
        Pose()
            .Keys("spoon", {{0, {}}, {0.3f, tipped}, {0.75f, tipped}, {1.0f, {}}})
            .Keys("content", {{0, {}}, {0.3f, sliding}, {0.7f, dropped}, {0.75f, gone}});
    // Both toppings move alike; the clips differ in name alone, and the look of the content comes
    // from BuildScoop.
    for (const char* clip : {kFillUrchin, kFillCaviar}) bone.AddClip(clip, 1.0f, take);
    for (const char* clip : {kUnfillUrchin, kUnfillCaviar}) bone.AddClip(clip, 1.0f, pour);
}

// Hands the same object back, so that a builder can hide its figure in its return statement.
engine::GameObject& Hidden(engine::GameObject& object) {
    object.SetActive(false);
    return object;
}

}  // namespace

ToppingLook LookOf(const std::string& topping) {
    // Any name other than "caviar", an empty one included, gives urchin.
    return topping == "caviar" ? ToppingLook::caviar : ToppingLook::urchin;
}

// The names returned here and in ScoopPourClip are those registered by AddScoopClips; a new look
// needs its clips there too.
const char* ScoopFillClip(ToppingLook look) {
    return look == ToppingLook::caviar ? kFillCaviar : kFillUrchin;
}

const char* ScoopPourClip(ToppingLook look) {
    return look == ToppingLook::caviar ? kUnfillCaviar : kUnfillUrchin;
}

engine::GameObject& BuildPiece(ToppingLook look, int index) {
    // The index goes into the name alone; all pieces are built at the same place.
    auto& piece = Part(kPiecePrefix + std::to_string(index), nullptr, kPieceAt);
    piece.SetTag(kPieceTag);
    // The rice shows above the nori band; the topping sits on the rice, partly behind the
    // band's top edge; the slices stand behind the topping.
    auto& rice = Part("rice", &piece, {0, 0.5f, 0.3f});
    // A slightly larger oval behind the rice, which leaves an outline 0.05 wide.
    Shape("edge", rice, {0, 0, 0.01f}, {2.8f, 1.6f}, kRiceEdge);
    Shape("body", rice, {}, {2.7f, 1.5f}, kRice);
    for (const Vec3 at :
         {Vec3{-0.7f, 0.3f, -0.01f}, Vec3{0.3f, 0.45f, -0.01f}, Vec3{0.85f, 0.2f, -0.01f}})
        Shape("grain", rice, at, {0.3f, 0.14f}, kGrain);
    // Depth runs from back to front: rice 0.3, slices 0.2, first helping 0.1, second 0.05, band 0.
    // The offsets inside a helping stay below 0.03, so the groups never mix and even the second
    // helping remains behind the band.
    auto& helping1 = Part("topping1", &piece, {0, kToppingOffset.y - 0.55f, 0.1f});
    BuildHelping(helping1, look, false);
    auto& helping2 = Part("topping2", &piece, {0, kToppingOffset.y - 0.2f, 0.05f});
    BuildHelping(helping2, look, true);
    // The slices mirror each other: 28 degrees leans the left one to the left, -28 the right one
    // to the right.
    BuildTuckedSlice(Part("cucumber1", &piece, {-0.95f, 1.3f, 0.2f}, 28));
    BuildTuckedSlice(Part("cucumber2", &piece, {0.95f, 1.3f, 0.2f}, -28));
    auto& band = Part("band", &piece, {0, -0.35f, 0});
    Shape("sheet", band, {}, {2.9f, 1.8f}, kNori, ShapeKind::RoundedRect);
    Shape("edge", band, {0, 0.82f, -0.001f}, {2.7f, 0.1f}, kNoriEdge, ShapeKind::RoundedRect);
    Shape("seam", band, {-0.8f, 0, -0.001f}, {0.05f, 1.6f}, kNoriSeam, ShapeKind::Rect);

    auto& area = piece.AddComponent<engine::PolygonCollider2D>();
    const float hx = kPieceAreaSize.x / 2, hy = kPieceAreaSize.y / 2, cut = 0.5f, y = 0.1f;
    // A rectangle centred 0.1 above the piece's origin with its corners cut by 0.5, listed
    // counterclockwise from the lower left. Width and height must both exceed 1, or the cuts would
    // cross.
    area.points = {{-hx + cut, y - hy}, {hx - cut, y - hy}, {hx, y - hy + cut},
                   {hx, y + hy - cut},  {hx - cut, y + hy}, {-hx + cut, y + hy},
                   {-hx, y + hy - cut}, {-hx, y - hy + cut}};
    // A trigger, so scoop and slices can pass over the piece; Cucumber::Meet recognises it by its
    // tag.
    area.isTrigger = true;

    auto& body = piece.AddComponent<engine::SkeletonAnimation>();
    AddPieceClips(body);
    body.SetDrawOrder(kPieceOrder);
    // Until it first plays, it shows no topping yet.
    body.SetPoseAt(kPieceIdle, 0);
    return Hidden(piece);
}

// Takes an ordinary piece and strips what makes it part of the game: the tag is emptied and the
// colliders are switched off, so it is a picture that nothing can meet.
engine::GameObject& BuildFinishedPiece(ToppingLook look, engine::GameObject* parent) {
    engine::GameObject& piece = BuildPiece(look, 1);
    piece.SetParent(parent, false);
    // Drops the counter position that BuildPiece gave it; the figure then sits exactly at its
    // parent's origin.
    piece.transform().localPosition = {};
    piece.SetTag("");
    // The argument includes inactive objects, which is needed here because BuildPiece returns the
    // piece hidden.
    for (engine::Collider2D* area : piece.GetComponentsInChildren<engine::Collider2D>(true))
        area->SetEnabled(false);
    // The last slice's clip at its end shows everything in place.
    piece.GetComponent<engine::SkeletonAnimation>()->SetPoseAt(kFill4, 1.0f);
    piece.SetActive(true);
    return piece;
}

engine::GameObject& BuildTub(ToppingLook look, int index) {
    auto& tub = Part(kTubPrefix + std::to_string(index), nullptr, kTubAt);
    tub.SetTag(kTubTag);
    const int layer = kCounterLayer;
    // What lies in this node moves with the tub's clips; the tray or tin around it hangs under the
    // tub itself and stays still.
    auto& content = Part("content", &tub, {0, 0.05f, -0.01f});
    if (look == ToppingLook::urchin) {
        // A little wooden tray of sea urchin.
        Shape("tray", tub, {0, -0.25f, 0}, {3.8f, 1.5f}, Color::Hex(0xB9783F),
              ShapeKind::RoundedRect, 0, layer);
        Shape("inside", tub, {0, -0.05f, -0.005f}, {3.4f, 1.0f}, Color::Hex(0xD9A066),
              ShapeKind::RoundedRect, 0, layer);
        // Five lobes in front and four behind. The second row starts 0.32 further right, about
        // half a step, and 0.24 higher, so its lobes sit in the gaps of the first: -1.3 to 1.3
        // below, -0.98 to 0.97 above.
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 5 - row; ++i) {
                const float x = -1.3f + 0.65f * static_cast<float>(i) + 0.32f * row;
                auto& lobe = Part("lobe", &content, {x, 0.24f * row, -0.01f * row},
                                  12 - 6 * static_cast<float>(i));
                Shape("body", lobe, {}, {0.8f, 0.55f}, kUrchin, ShapeKind::Circle, 0, layer);
                Shape("ridge", lobe, {0, 0.07f, -0.001f}, {0.55f, 0.18f}, kUrchinLight,
                      ShapeKind::Circle, 0, layer);
            }
        // At z = -0.05 it lies in front of all the lobes, whose nearest parts reach about -0.02,
        // and hides their lower edges.
        Shape("lip", tub, {0, -0.78f, -0.05f}, {3.8f, 0.45f}, Color::Hex(0xA0632F),
              ShapeKind::RoundedRect, 0, layer);
    } else {
        // A round tin of caviar with a gold band.
        Shape("tin", tub, {0, -0.5f, 0}, {3.6f, 1.3f}, Color::Hex(0x3E5370), ShapeKind::RoundedRect,
              0, layer);
        Shape("band", tub, {0, -0.5f, -0.005f}, {3.6f, 0.3f}, Color::Hex(0xD4AF37), ShapeKind::Rect,
              0, layer);
        Shape("rim", tub, {0, 0.15f, -0.005f}, {3.6f, 1.0f}, Color::Hex(0x6F86A8),
              ShapeKind::Circle, 0, layer);
        // Part of the content, so it breathes and dips together with the glints on it, while the
        // tin does not.
        Shape("surface", content, {0, 0.1f, 0}, {3.2f, 0.78f}, kCaviar, ShapeKind::Circle, 0,
              layer);
        for (int i = 0; i < 9; ++i) {
            const float x = -1.2f + 0.3f * static_cast<float>(i);
            // The height cycles through -0.04, 0.1 and 0.24, which scatters the glints in a
            // slanting pattern.
            const float y = 0.1f + (i % 3 - 1) * 0.14f;
            Shape("glint", content, {x, y, -0.001f}, {0.1f, 0.1f}, kCaviarShine, ShapeKind::Circle,
                  0, layer);
        }
    }
    auto& area = tub.AddComponent<engine::CircleCollider2D>();
    area.radius = kTubRadius;
    area.isTrigger = true;
    auto& bone = tub.AddComponent<engine::SkeletonAnimation>();
    bone.AddClip(kTubIdle, 2.2f, Pose().Breathe("content", 0.03f), 0);
    PartOffset dipped;
    dipped.scale = {1.04f, 0.82f, 1};
    // Pressed flat and a little wider at 0.35, just after the scoop's own clip reaches the bottom
    // at 0.3, then back by the end. The two clips match only if they start together.
    bone.AddClip(kTubFill, 0.8f, Pose().Keys("content", {{0, {}}, {0.35f, dipped}, {0.8f, {}}}));
    bone.SetDrawOrder(3);
    return Hidden(tub);
}

engine::GameObject& BuildScoop(ToppingLook look) {
    auto& scoop = Part(kScoopName, nullptr, kScoopRest);
    auto& spoon = Part("spoon", &scoop, {});
    // The handle rises to the left: tipped clockwise, the bowl pours to its right.
    Shape("handle", spoon, {-1.05f, 0.72f, 0.01f}, {1.8f, 0.3f}, kSteel, ShapeKind::RoundedRect,
          -35);
    Shape("grip", spoon, {-1.85f, 1.28f, 0.005f}, {0.9f, 0.46f}, Color::Hex(0x9A6A3A),
          ShapeKind::RoundedRect, -35);
    Shape("bowl", spoon, {}, {1.6f, 0.95f}, kSteel);
    Shape("hollow", spoon, {0, 0.08f, -0.005f}, {1.3f, 0.62f}, kSteelDark);
    // A sibling of the spoon, not its child: it does not inherit the spoon's tilt, and so it can
    // slide out and fall on its own while pouring.
    auto& content = Part("content", &scoop, {0, 0.12f, -0.02f});
    if (look == ToppingLook::urchin) {
        Lobe(content, {-0.22f, 0, 0}, {0.6f, 0.36f}, 12);
        Lobe(content, {0.24f, 0.02f, -0.01f}, {0.6f, 0.36f}, -12);
    } else {
        BeadRow(content, -0.4f, 0.4f, 0, 4, 0.26f, 0);
        BeadRow(content, -0.15f, 0.15f, 0.16f, 2, 0.24f, -0.01f);
    }

    // Kinematic, so gravity and collisions do not move it; it goes where the code puts it.
    scoop.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    // The touch part lies nearest the camera, so that a press over the tub or the piece takes
    // the scoop.
    auto& touch = Part(kScoopTouchName, &scoop, {kScoopTouchOffset.x, kScoopTouchOffset.y, -1});
    // The area sits on a child object, so its offset and depth can be chosen without moving the
    // drawn scoop.
    auto& area = touch.AddComponent<engine::CircleCollider2D>();
    area.radius = kScoopTouchRadius;
    area.isTrigger = true;

    auto& bone = scoop.AddComponent<engine::SkeletonAnimation>();
    AddScoopClips(bone);
    bone.SetDrawOrder(kScoopOrder);
    return scoop;
}

engine::GameObject& BuildSlice(const std::string& name) {
    // Built at the origin. It has to be placed before it starts, because Cucumber::Start takes the
    // position it finds as the one to jump back to.
    auto& slice = Part(name, nullptr, {});
    Shape("skin", slice, {}, {1.5f, 1.5f}, kCucumberSkin);
    Shape("flesh", slice, {0, 0, -0.001f}, {1.3f, 1.3f}, kCucumberFlesh);
    Shape("core", slice, {0, 0, -0.002f}, {0.72f, 0.72f}, kCucumberCore);
    for (int i = 0; i < 6; ++i) {
        // One seed every 60 degrees on a circle of radius 0.2. The extra 90 degrees turn the long
        // side of the seed along the radius: at a = 0 the upright oval lies flat and points
        // outwards.
        const float a = static_cast<float>(i) * kPi / 3;
        Shape("seed", slice, {0.2f * std::cos(a), 0.2f * std::sin(a), -0.003f}, {0.1f, 0.18f},
              Color::Hex(0xF7FCEB), ShapeKind::Circle, a * 180 / kPi + 90);
    }
    slice.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& area = slice.AddComponent<engine::CircleCollider2D>();
    area.radius = kSliceRadius;
    area.isTrigger = true;
    // Comes after the shapes, since SetDrawOrder goes through the renderers that exist at that
    // moment.
    slice.AddComponent<Cucumber>().SetDrawOrder(kSliceOrder);
    return slice;
}

}  // namespace stations::gunkan
