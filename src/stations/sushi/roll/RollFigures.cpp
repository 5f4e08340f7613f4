/*
 * Builds the pictures and touchable objects of the roll scene from plain shapes: brush, rice tub,
 * bamboo mat, fillings, finished roll and its slice. Scene objects go through Shape and Glyph,
 * which put a sprite under a parent at a local position, while pictures painted into a render
 * target go through Item and PaintGrain. Scattered details take their positions from Hash01, so
 * the same input gives the same picture. FillingColor ties together the cut end of the roll, the
 * slice and the fish pictures. The mat also carries its own roll and unroll clips, which find
 * their parts by object name.
 */
#include "stations/sushi/roll/RollFigures.h"

#include <cmath>
#include <cstdint>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/drawing/DrawLayers.h"
#include "presentation/drawing/SceneSprites.h"
#include "stations/sushi/roll/RollNames.h"

namespace stations::roll {

namespace {

using engine::Color;
using engine::DrawItem;
using engine::GameObject;
using engine::ShapeKind;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;

constexpr float kStampDiameter = 1.8f;  // at scale 1; the painter scales it by its radius
constexpr Color kGrainColor = Color::Hex(0xFFFFFF);
constexpr Color kGrainShadow = Color::Hex(0xD9CFBA);
constexpr Color kBamboo = Color::Hex(0xD8C07A);
constexpr Color kBambooLine = Color::Hex(0xB39554);
constexpr Color kBambooRoll = Color::Hex(0xC9A95E);
constexpr Color kBinding = Color::Hex(0x7A5A30);
constexpr float kSlatSpacing = 0.34f;
constexpr float kRollThickness = 1.3f;
constexpr float kRollGrowth = 0.25f;  // the rolled part is this much thicker when fully rolled
// Taller than the resting roll of 1.3, which leaves 0.1 of extra touch area above and below it.
constexpr float kHandleTouchHeight = 1.5f;

using presentation::sprites::Object;

// Places a shape on the roll layer, with the position local to the parent. The renderer is
// returned so that a caller can adjust it further, as FishSlice does to tilt its stripes.
SpriteRenderer& Shape(const std::string& name, GameObject& parent, Vec3 at, Vec2 size, Color color,
                      int order, ShapeKind shape = ShapeKind::RoundedRect) {
    auto& sprite =
        presentation::sprites::Shape(name, &parent, at, size, color, kRollLayer, shape, order);
    sprite.cornerRadius = 0.3f;  // a little rounder than the restaurant's shapes
    return sprite;
}

SpriteRenderer& Glyph(const std::string& name, GameObject& parent, Vec3 at, float size,
                      const std::string& glyph, int order) {
    auto& sprite = Object(name, &parent, at).AddComponent<SpriteRenderer>();
    sprite.SetGlyph(glyph);
    sprite.size = {size, size};
    sprite.sortingLayer = kRollLayer;
    sprite.sortingOrder = order;
    return sprite;
}

// Makes a draw item turned by the given degrees about its own centre and then moved to the point;
// at 0 degrees the matrix is the identity plus the move.
DrawItem Item(ShapeKind shape, Vec2 at, Vec2 size, float degrees, Color color) {
    DrawItem item;
    item.kind = engine::DrawKind::Shape;
    item.shape = shape;
    const float r = degrees * engine::kDegToRad;
    item.transform = {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), at.x, at.y};
    item.size = size;
    item.color = color;
    item.cornerRadius = 0.3f;
    return item;
}

// A slice of raw fish: the coloured flesh with pale stripes across.
void FishSlice(GameObject& parent, float size, Color flesh, Color stripe, int order) {
    // Uses the given order for the flesh and the next one for the stripes; the stick pictures
    // below reach order + 2, so a filling needs three free orders.
    Shape("鱼肉", parent, {}, {size, size * 0.6f}, flesh, order);
    for (int i = 0; i < 3; ++i) {
        // For size 1 the stripes stand at x -0.28, 0 and 0.28.
        auto& s = Shape("纹" + std::to_string(i + 1), parent,
                        {size * (-0.28f + 0.28f * static_cast<float>(i)), 0, 0},
                        {size * 0.06f, size * 0.5f}, stripe, order + 1, ShapeKind::Rect);
        s.gameObject().transform().localEulerAngles = {0, 0, 28};
    }
}

// The fruit and vegetables come from the cutting board cut into sticks, and stay so here.

// A stick of peeled mango: the cut flesh, lighter at its heart, with fibres along it.
void MangoStick(GameObject& parent, float size, int order) {
    Shape("果肉", parent, {}, {size, size * 0.5f}, Color::Hex(0xFFB627), order);
    Shape("果心", parent, {0, size * 0.03f, 0}, {size * 0.8f, size * 0.24f}, Color::Hex(0xFFD767),
          order + 1);
    for (int i = 0; i < 3; ++i)
        Shape("纤维" + std::to_string(i + 1), parent,
              {size * (-0.25f + 0.25f * static_cast<float>(i)), -size * 0.14f, 0},
              {size * 0.16f, size * 0.035f}, Color::Hex(0xF29A1F), order + 2, ShapeKind::Rect);
}

// A stick of cucumber cut lengthwise: the dark skin along its back, the pale flesh and seeds.
void CucumberStick(GameObject& parent, float size, int order) {
    Shape("皮", parent, {}, {size, size * 0.46f}, Color::Hex(0x3E8E3A), order);
    // For size 1 the skin spans y -0.23 to 0.23 and the flesh -0.2 to 0.1, which leaves a thick
    // dark band along the top and a thin one below.
    Shape("瓜肉", parent, {0, -size * 0.05f, 0}, {size * 0.95f, size * 0.3f}, Color::Hex(0xD5EDA4),
          order + 1);
    // For size 1 the seeds lie at x -0.3, -0.1, 0.1 and 0.3, on the middle line of the flesh.
    for (int i = 0; i < 4; ++i)
        Shape("籽" + std::to_string(i + 1), parent,
              {size * (-0.3f + 0.2f * static_cast<float>(i)), -size * 0.05f, 0},
              {size * 0.1f, size * 0.06f}, Color::Hex(0xF2F6D8), order + 2, ShapeKind::Circle);
}

// A slice of peeled avocado: pale green flesh, yellower where the stone lay.
void AvocadoSlice(GameObject& parent, float size, int order) {
    Shape("果肉", parent, {}, {size, size * 0.46f}, Color::Hex(0xA9CF62), order);
    // This band and the next are each shifted further up, so the yellow gathers near the upper
    // edge rather than in the middle.
    Shape("内层", parent, {0, size * 0.05f, 0}, {size * 0.9f, size * 0.3f}, Color::Hex(0xCFE38F),
          order + 1);
    Shape("近核", parent, {0, size * 0.1f, 0}, {size * 0.7f, size * 0.12f}, Color::Hex(0xEEF2B4),
          order + 2);
}

}  // namespace

// Scrambles an index into a fraction from 0 to 1, both ends included. It keeps no state, so an
// index gives the same value each time; index 0 gives 0. The multiplications wrap at 32 bits,
// which is well defined for unsigned numbers.
float Hash01(std::uint32_t i) {
    i ^= i >> 16;
    i *= 0x7FEB352Du;
    i ^= i >> 15;
    i *= 0x846CA68Bu;
    i ^= i >> 16;
    // The low 24 bits are used because a float holds each such whole number exactly.
    return static_cast<float>(i & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// Centred on the origin at scale 1, because DrawMask puts its own scale and position on each
// stamp.
DrawItem RiceStamp() {
    return Item(ShapeKind::Circle, {}, {kStampDiameter, kStampDiameter}, 0, kRiceColor);
}

void PaintGrain(engine::RenderTarget& target, Vec2 at, float degrees, float length) {
    const Vec2 size{length, length * 0.48f};
    // The shadow is painted first and slightly down to the right; the smaller white grain over it
    // leaves a thin rim. A length of 0.16 gives a shadow 0.16 by 0.077 and a grain about 0.138 by
    // 0.066.
    target.Paint(Item(ShapeKind::Circle, at + Vec2{0.012f, -0.018f}, size, degrees, kGrainShadow));
    target.Paint(Item(ShapeKind::Circle, at, size * 0.86f, degrees, kGrainColor));
}

// Fills the target's whole view with rice: the flat colour first, then the grains on top of it.
void PaintRiceSheet(engine::RenderTarget& target) {
    const Vec2 c = target.viewCenter();
    const Vec2 size = target.viewSize();
    target.Paint(Item(ShapeKind::Rect, c, size, 0, kRiceColor));
    // About as many grains as a well rubbed sheet shows.
    const int grains = static_cast<int>(size.x * size.y * 9);
    for (int i = 0; i < grains; ++i) {
        // Three hash indices per grain, for x, y and angle: grain 0 takes 0 to 2, grain 1 takes 3
        // to 5, so no two grains share one.
        const auto n = static_cast<std::uint32_t>(i) * 3u;
        // Subtracting 0.5 centres the spread, so a grain's centre stays inside the view although
        // its end may cross the edge.
        const Vec2 at{c.x + (Hash01(n) - 0.5f) * size.x, c.y + (Hash01(n + 1) - 0.5f) * size.y};
        PaintGrain(target, at, Hash01(n + 2) * 180.0f, 0.16f);
    }
}

GameObject& BuildBrush(Vec3 at) {
    auto& brush = Object(roll::kBrush, nullptr, at);
    // The paintbrush glyph has its bristles at the lower left: that corner lies at the tip.
    Glyph("picture", brush, {-0.1f, -0.1f, 0}, 2.5f, "🖌️", kBrushOrder);
    // The grip area is shifted towards the bristles and is much wider than the tip's area, so the
    // brush is easy to pick up while points are met just at the tip.
    auto& touch = brush.AddComponent<engine::CircleCollider2D>();
    touch.radius = 1.5f;
    touch.offset = {-0.6f, -0.6f};
    touch.isTrigger = true;
    // Sits at the same offset that BrushColliderManager subtracts to find the bristles and adds to
    // hang the brush beside the finger; the two must agree or points are met away from the touch.
    auto& tip = Object(roll::kBrushTip, &brush, {-roll::kBrushOffset, -roll::kBrushOffset, 0});
    // Kinematic, so the tip is carried along by the brush's transform and not pushed by forces.
    tip.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& area = tip.AddComponent<engine::CircleCollider2D>();
    area.radius = 0.35f;
    area.isTrigger = true;
    return brush;
}

GameObject& BuildRiceTub(Vec3 at) {
    auto& tub = Object(roll::kRiceTub, nullptr, at);
    Shape("桶身", tub, {0, -0.35f, 0}, {2.6f, 1.5f}, Color::Hex(0xB5773B), kTrayOrder);
    Shape("桶箍", tub, {0, -0.05f, 0}, {2.7f, 0.22f}, Color::Hex(0x7A4A1E), kTrayOrder + 1,
          ShapeKind::Rect);
    // Drawn one order behind the body. The rice spans y 0 to 0.9 and the body ends at 0.4, so its
    // upper part shows as a heap above the rim.
    Shape("米", tub, {0, 0.45f, 0}, {2.4f, 0.9f}, kRiceColor, kTrayOrder - 1, ShapeKind::Circle);
    return tub;
}

// Matches the exact filling name; an unknown one gets a neutral brown, so callers need no check.
// The mango, avocado and cucumber sticks have colours of their own and do not follow a change made
// here.
Color FillingColor(const std::string& filling) {
    if (filling == "金枪鱼") return Color::Hex(0xD9364B);
    if (filling == "三文鱼") return Color::Hex(0xF7874F);
    if (filling == "芒果") return Color::Hex(0xFFC233);
    if (filling == "牛油果") return Color::Hex(0x9CCB5B);
    if (filling == "青瓜") return Color::Hex(0x3F9E4D);
    return Color::Hex(0xC8A27A);
}

void BuildFillingPicture(const std::string& filling, GameObject& parent, float size, int order) {
    if (filling == "金枪鱼") {
        FishSlice(parent, size, FillingColor(filling), Color::Hex(0xF07A86), order);
    } else if (filling == "三文鱼") {
        FishSlice(parent, size, FillingColor(filling), Color::Hex(0xFFE3D0), order);
    } else if (filling == "芒果") {
        MangoStick(parent, size, order);
    } else if (filling == "牛油果") {
        AvocadoSlice(parent, size, order);
    } else if (filling == "青瓜") {
        CucumberStick(parent, size, order);
    } else {
        // An unknown filling is logged and still gets a plain slab, so it stays visible.
        engine::LogWarning("roll: no picture for the filling " + filling);
        Shape("picture", parent, {}, {size, size * 0.6f}, FillingColor(filling), order);
    }
}

// The mat's origin is the handle's resting point, while flatBottom is a world height, so the flat
// parts are converted to local positions. travel is how far up the handle moves when the mat is
// fully rolled.
GameObject& BuildBambooMat(Vec3 handleAt, Vec2 flatSize, float flatBottom, float travel) {
    auto& mat = Object(roll::kMat, nullptr, handleAt);
    // Local centre of the flat part: with the handle at y -4, the bottom at -3.5 and a height of 6
    // this is 0.5 + 3 = 3.5, which is -0.5 in the world.
    const float flatY = flatBottom - handleAt.y + flatSize.y / 2;
    Shape("竹帘面", mat, {0, flatY, 0}, flatSize, kBamboo, kMatOrder, ShapeKind::Rect);
    const int slats = static_cast<int>(flatSize.y / kSlatSpacing);
    for (int i = 1; i < slats; ++i)
        Shape("竹条" + std::to_string(i), mat,
              {0, flatBottom - handleAt.y + kSlatSpacing * static_cast<float>(i), 0},
              {flatSize.x, 0.045f}, kBambooLine, kMatOrder + 1, ShapeKind::Rect);
    // The two strings that bind the slats.
    for (const float x : {-flatSize.x * 0.3f, flatSize.x * 0.3f})
        Shape(x < 0 ? "绳1" : "绳2", mat, {x, flatY, 0}, {0.06f, flatSize.y}, kBinding,
              kMatOrder + 2, ShapeKind::Rect);

    // Built as a child at the mat's origin, separate from the flat parts, so that the clips can
    // move it alone.
    auto& handle = Object(roll::kMatHandle, &mat);
    handle.SetTag(roll::kMatHandle);
    auto& area = handle.AddComponent<engine::BoxCollider2D>();
    area.size = {flatSize.x + 0.4f, kHandleTouchHeight};
    area.isTrigger = true;
    // A group of its own under the handle: the clips thicken all the drawn parts together while
    // the touch area on the handle keeps its size.
    auto& rolled = Object("卷", &handle);
    Shape("筒", rolled, {}, {flatSize.x + 0.4f, kRollThickness}, kBambooRoll, kMatRollOrder);
    Shape("高光", rolled, {0, kRollThickness * 0.22f, 0}, {flatSize.x, 0.12f}, Color::Hex(0xEBD79B),
          kMatRollOrder + 1, ShapeKind::Rect);
    Shape("暗线", rolled, {0, -kRollThickness * 0.25f, 0}, {flatSize.x, 0.08f},
          Color::Hex(0xA08040), kMatRollOrder + 1, ShapeKind::Rect);
    for (const float side : {-1.0f, 1.0f}) {
        // The cylinder is 0.4 wider than the flat mat, so its ends lie 0.2 beyond each side.
        const Vec3 end{side * (flatSize.x / 2 + 0.2f), 0, 0};
        Shape(side < 0 ? "左端" : "右端", rolled, end, {0.5f, kRollThickness}, Color::Hex(0xB08A48),
              kMatRollOrder + 2, ShapeKind::Circle);
        Shape(side < 0 ? "左卷心" : "右卷心", rolled, end, {0.22f, kRollThickness * 0.5f},
              Color::Hex(0x8A6A3A), kMatRollOrder + 3, ShapeKind::Circle);
    }

    // The handle rides on the rolling edge; the rolled part thickens as it takes up the mat.
    auto& bone = mat.AddComponent<engine::SkeletonAnimation>();
    const std::string handlePath = roll::kMatHandle;
    // Must match the object names given above, since the clips look their parts up by this path
    // from the mat.
    const std::string rolledPath = handlePath + "/卷";
    // At half way with a travel of 6 the handle is 3 up and the roll is 1.125 times as thick; at
    // the end it is 6 up and 1.25 times. travel is captured by value because the clip outlives
    // this call.
    bone.AddClip(roll::kRollClip, 1.0f,
                 engine::Pose()
                     .Custom(handlePath, [travel](engine::PartOffset& o,
                                                  float p) { o.position.y = p * travel; })
                     .Custom(rolledPath, [](engine::PartOffset& o, float p) {
                         o.scale.y = 1 + kRollGrowth * p;
                     }));
    // The mirror of the roll clip: it starts from the fully rolled pose and ends at rest, so
    // playing it after the other causes no jump.
    bone.AddClip(roll::kUnrollClip, 1.0f,
                 engine::Pose()
                     .Custom(handlePath, [travel](engine::PartOffset& o,
                                                  float p) { o.position.y = (1 - p) * travel; })
                     .Custom(rolledPath, [](engine::PartOffset& o, float p) {
                         o.scale.y = 1 + kRollGrowth * (1 - p);
                     }));
    return mat;
}

// Returns the mat's direct children apart from the handle, that is the face, slats and strings.
// Anything else added directly under the mat would be included too. The pointers do not own the
// objects.
std::vector<GameObject*> FlatMatParts(GameObject& mat) {
    std::vector<GameObject*> parts;
    for (GameObject* child : mat.children())
        if (child->name() != roll::kMatHandle) parts.push_back(child);
    return parts;
}

GameObject& BuildSushiRoll(Vec3 at, float length, const std::vector<std::string>& fillings) {
    // The variable hides nothing here: a name before :: is looked up among namespaces and types,
    // so roll:: still means the namespace.
    auto& roll = Object(roll::kSushiRoll, nullptr, at);
    const float thick = 1.25f;
    Shape("海苔卷", roll, {}, {length, thick}, kNoriColor, kSushiRollOrder);
    Shape("光泽", roll, {0, thick * 0.25f, 0}, {length - 0.6f, 0.1f}, Color::Hex(0x3E6B4A),
          kSushiRollOrder + 1, ShapeKind::Rect);
    // The cut end: rice round the fillings.
    const Vec3 end{length / 2 - 0.1f, 0, 0};
    // The ellipse is centred 0.1 inside the right end and is 0.75 wide, so it bulges 0.275 past
    // it.
    Shape("切面", roll, end, {0.75f, thick}, kNoriColor, kSushiRollOrder + 2, ShapeKind::Circle);
    Shape("饭", roll, end, {0.6f, thick * 0.84f}, kRiceColor, kSushiRollOrder + 3,
          ShapeKind::Circle);
    // Stacks the fillings evenly about the middle: three lie at y -0.22, 0 and 0.22, a single one
    // at 0. Four span 0.84 of the rice's 1.05 height, but five would span 1.06.
    for (std::size_t i = 0; i < fillings.size(); ++i) {
        const float y =
            (static_cast<float>(i) - (static_cast<float>(fillings.size()) - 1) / 2) * 0.22f;
        Shape("馅" + std::to_string(i + 1), roll, end + Vec3{0, y, 0}, {0.2f, 0.18f},
              FillingColor(fillings[i]), kSushiRollOrder + 4);
    }
    return roll;
}

std::shared_ptr<engine::RenderTarget> PaintRollSlice(const std::vector<std::string>& fillings) {
    constexpr int kPixels = 160;
    // The view is centred on the origin and is one slice wide, so the positions below are measured
    // from the slice's middle.
    auto target = std::make_shared<engine::RenderTarget>(kPixels, kPixels, Vec2{},
                                                         Vec2{kSliceSize, kSliceSize});
    // Later paint covers earlier paint, so the order runs from the outer seaweed inwards; rice at
    // 0.82 of the width leaves a rim of 0.09 on each side.
    target->Paint(Item(ShapeKind::Circle, {}, {kSliceSize, kSliceSize}, 0, kNoriColor));
    target->Paint(
        Item(ShapeKind::Circle, {}, {kSliceSize * 0.82f, kSliceSize * 0.82f}, 0, kRiceColor));
    for (int i = 0; i < 14; ++i) {
        const float a = Hash01(static_cast<std::uint32_t>(i) + 99u) * 2 * engine::kPi;
        // Keeps the grains in a ring 0.42 to 0.60 from the middle, around the fillings. The index
        // offsets 99 and 199 keep angles and distances from sharing hash values.
        const float r = 0.42f + 0.18f * Hash01(static_cast<std::uint32_t>(i) + 199u);
        // Adding 90 degrees lays each grain along the ring instead of pointing outwards.
        PaintGrain(*target, {std::cos(a) * r, std::sin(a) * r}, a * engine::kRadToDeg + 90, 0.15f);
    }
    // The fillings side by side in the middle, as they lay in a row on the rice.
    const float n = static_cast<float>(fillings.size());
    for (std::size_t i = 0; i < fillings.size(); ++i) {
        // Spaces the fillings evenly round a circle, starting at the top: three go to 90, 210 and
        // 330 degrees. With no fillings the loop does not run, so n is never zero here.
        const float angle = 2 * engine::kPi * static_cast<float>(i) / n + engine::kPi / 2;
        // A lone filling goes in the exact middle instead of 0.17 above it.
        const Vec2 at = n > 1 ? Vec2{std::cos(angle), std::sin(angle)} * 0.17f : Vec2{};
        target->Paint(
            Item(ShapeKind::RoundedRect, at, {0.3f, 0.26f}, 0, FillingColor(fillings[i])));
    }
    return target;
}

// Wraps a painted picture in a scene object. Ownership of the picture is shared, so one picture
// can serve several slices if the caller keeps a copy of the pointer.
GameObject& BuildRollSlice(const std::string& name, std::shared_ptr<engine::RenderTarget> picture,
                           GameObject* parent) {
    auto& slice = Object(name, parent);
    auto& sprite = slice.AddComponent<SpriteRenderer>();
    // Equal to the view size used in PaintRollSlice, so its picture is shown at the scale it was
    // painted.
    sprite.size = {kSliceSize, kSliceSize};
    sprite.SetRenderTarget(std::move(picture));
    // Carried into the restaurant: drawn over its room, as a pinched piece is.
    sprite.sortingLayer = presentation::kFoodLayer;
    sprite.sortingOrder = kCarriedSliceOrder;
    return slice;
}

}  // namespace stations::roll
