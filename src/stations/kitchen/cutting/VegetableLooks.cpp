// The fruit and vegetables of the cutting station's roll fillings: the cucumber, the mango and
// the avocado.
#include <string>

#include "stations/kitchen/cutting/CuttingNames.h"
#include "stations/kitchen/cutting/FoodClips.h"
#include "stations/kitchen/cutting/FoodDrawing.h"
#include "stations/kitchen/cutting/FoodLooks.h"

namespace stations::cutting {

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vec2;

// The outline's measures come from its points, so the box itself stays at 1 by 1. The curve
// belongs to the whole `size` and only one side of it is kept, so two calls with the same size and
// opposite `right` meet along x = 0.
engine::SpriteRenderer& Half(const std::string& name, engine::GameObject& parent, Vec2 size,
                             bool right, Color color, int order) {
    auto& half = Box(name, parent, {}, {1, 1}, color, order, ShapeKind::Polygon);
    half.points = HalfEllipse(size, right);
    return half;
}

}  // namespace

// Builds the parts first and then the clips, which address them by path: "top/inside" is the group
// "inside" within the group "top". A renamed group has to be renamed in the clips too. The chop
// clips deal with the stem end, the split clips with the two long halves.
FoodArea BuildCucumberLook(engine::GameObject& body, engine::SkeletonAnimation& skeleton) {
    constexpr Color kSkin = Color::Hex(0x3E8E3A);
    constexpr Color kBump = Color::Hex(0x2B6628);
    constexpr Color kInside = Color::Hex(0xD5EDA4);
    constexpr float kEndX = 2.4f;   // where the stem end is chopped off
    constexpr float kLeft = -3.0f;  // the other end
    constexpr float kHalf = 0.6f;   // height of a half
    constexpr float kLength = kEndX - kLeft;
    // With the ends at -3.0 and 2.4 the length is 5.4 and the middle -0.3, so a bar centred there
    // ends exactly at the chop, where the rounded end takes over.
    constexpr float kMiddle = (kEndX + kLeft) / 2;

    // The group's origin lies on the chop line, so the end piece tips over from the cut and not
    // around the middle of the cucumber.
    auto& end = Group("end", body, {kEndX, 0, 0});
    Half("skin", end, {2 * kHalf, 2 * kHalf}, true, kSkin, 1);
    Box("stem", end, {kHalf + 0.05f, 0.05f, 0}, {0.3f, 0.2f}, Color::Hex(0x8A7A3A), 0,
        ShapeKind::RoundedRect, 0.5f);
    for (int i = 0; i < 2; ++i) {
        const bool top = i == 0;
        const float side = top ? 1.0f : -1.0f;
        // The halves sit at y = 0.3 and -0.3, half their height, so they touch at y = 0 and look
        // like one cucumber until they part.
        auto& half = Group(top ? "top" : "bottom", body, {kMiddle, side * kHalf / 2, 0});
        auto& skin = Box("skin", half, {}, {1, 1}, kSkin, 1, ShapeKind::Polygon);
        skin.points = HalfBar(kLength, kHalf, top, true, false);
        Box("light", half, {0.2f, side * 0.1f, 0}, {kLength - 1.2f, 0.1f}, Color::Hex(0x6DB552), 2,
            ShapeKind::RoundedRect, 0.5f);
        // The lower row is shifted by half a step so the bumps do not mirror each other: -2.0 to
        // 2.0 above, -1.5 to 2.5 below, still inside the half's end at 2.7.
        for (int b = 0; b < 5; ++b)
            Box("bump" + std::to_string(b + 1), half,
                {-2.0f + 1.0f * static_cast<float>(b) + (top ? 0 : 0.5f), side * 0.14f, 0},
                {0.12f, 0.12f}, kBump, 3, ShapeKind::Circle);
        // The pale inside, with seeds, once it lies cut side up.
        auto& inside = Group("inside", half, {0.05f, -side * 0.04f, 0});
        // Order 4 puts the flesh over the skin, light and bumps (1 to 3). It is 0.1 lower than the
        // skin and its group is shifted 0.04 towards the cut, which leaves a skin rim of 0.09 on
        // the outside and only 0.01 along the cut.
        auto& flesh = Box("flesh", inside, {}, {1, 1}, kInside, 4, ShapeKind::Polygon);
        flesh.points = HalfBar(kLength - 0.2f, kHalf - 0.1f, top, true, false);
        for (int seed = 0; seed < 6; ++seed)
            Box("seed" + std::to_string(seed + 1), inside,
                {-2.0f + 0.8f * static_cast<float>(seed), -side * 0.12f, 0}, {0.22f, 0.12f},
                Color::Hex(0xF2F6D8), 5, ShapeKind::Circle);
    }
    CutLine("cutEnd", body, {kEndX, 0, 0}, 2 * kHalf, true);
    CutLine("cutHalf", body, {kMiddle, 0, 0}, kLength, false);

    FoodClips clips(skeleton);
    // The cut lines begin shrunk to the end where the knife starts: the chop at the top, the long
    // cut at the right. The insides have to begin hidden, since they are drawn over the skin.
    clips.Start("cutEnd", Unseen(ShrunkToTop(2 * kHalf)))
        .Start("cutHalf", Unseen(ShrunkToRight(kLength)))
        .Start("top/inside", Hidden())
        .Start("bottom/inside", Hidden());
    clips.Clip("chopEnd", 1, {clips.Grow("cutEnd")});
    clips.Clip("chopEndOver", kCutOverSeconds,
               {clips.To("end", OffsetAt({1.0f, -0.3f, 0}, {1, 1, 1}, -20, 0)),
                clips.To("cutEnd", Hidden())});
    clips.Clip("split", 1, {clips.Grow("cutHalf")});
    // Each half moves 0.35, opening a gap of 0.7, while an empty offset brings the insides back to
    // their built pose and so into view.
    clips.Clip(
        "splitOver", kCutOverSeconds,
        {clips.To("top", OffsetAt({0, 0.35f, 0})), clips.To("bottom", OffsetAt({0, -0.35f, 0})),
         clips.To("top/inside", {}), clips.To("bottom/inside", {}), clips.To("cutHalf", Hidden())});
    clips.ShowStart();
    // Reaches 3.5 to each side and 1.1 up and down, enough for the stem's tip at 3.2 and for the
    // parted halves, whose outer edges come to 0.95.
    return {{0, 0}, {7.0f, 2.2f}};
}

// The flesh halves are in place from the start and need no hiding: the skin's orders 4 to 6 cover
// their 1 and 2, and the peel is 0.15 larger all round.
FoodArea BuildMangoLook(engine::GameObject& body, engine::SkeletonAnimation& skeleton) {
    constexpr Vec2 kFlesh{3.6f, 2.3f};
    constexpr float kSkinHeight = 2.6f;
    constexpr Color kYellow = Color::Hex(0xFFC23A);
    for (int i = 0; i < 2; ++i) {
        const bool right = i == 1;
        auto& half = Group(right ? "right" : "left", body);
        Half("flesh", half, kFlesh, right, kYellow, 1);
        Half("core", half, {1.7f, 1.0f}, right, Color::Hex(0xFFD767), 2);
    }
    auto& skin = Group("skin", body);
    Box("peel", skin, {}, {3.9f, kSkinHeight}, Color::Hex(0x8DC540), 4, ShapeKind::Circle);
    Box("yellow", skin, {0.3f, 0.1f, 0}, {3.1f, 2.0f}, Color::Hex(0xF5B335, 0.9f), 5,
        ShapeKind::Circle);
    Box("blush", skin, {0.65f, 0.35f, 0}, {2.2f, 1.5f}, Color::Hex(0xF0593A, 0.9f), 5,
        ShapeKind::Circle);
    Box("shine", skin, {-0.9f, 0.55f, 0}, {0.8f, 0.4f}, Color::Hex(0xFFFFFF, 0.35f), 6,
        ShapeKind::Circle);
    // The stem is a group beside the skin, not inside it, so that it can tilt and fade on its own
    // while the skin is squashed.
    auto& stem = Group("stem", body, {-1.55f, 0.95f, 0});
    auto& twig = Box("twig", stem, {}, {0.16f, 0.45f}, Color::Hex(0x6B4A2A), 7,
                     ShapeKind::RoundedRect, 0.5f);
    Turn(twig.gameObject(), 30);
    auto& leaf = Box("leaf", stem, {-0.35f, 0.25f, 0}, {0.7f, 0.3f}, Color::Hex(0x4E9A3A), 7,
                     ShapeKind::Circle);
    Turn(leaf.gameObject(), 20);
    CutLine("cut", body, {}, kFlesh.y, true);

    FoodClips clips(skeleton);
    clips.Start("cut", Unseen(ShrunkToTop(kFlesh.y)));
    // The skin's top edge keeps to the hand: it comes down kMangoPeelTravel while the skin
    // bunches at the bottom.
    const float kept = 1 - kMangoPeelTravel / kSkinHeight;
    // Scaling to `kept` takes the travel off the height, and moving down by half of it keeps the
    // bottom edge still. A travel of 1.3, for example, would halve the 2.6 skin and move its
    // centre to -0.65: the top comes from 1.3 to 0, the bottom stays at -1.3. The travel must stay
    // below kSkinHeight, or the scale reaches zero.
    clips.Clip("peel", 1,
               {clips.To("skin", OffsetAt({0, -kMangoPeelTravel / 2, 0}, {1, kept, 1})),
                clips.To("stem", OffsetAt({0, -0.6f, 0}, {1, 1, 1}, -30, 0))});
    // Keeps the squashed scale and the offset "peel" ended with, so the skin drops another 0.9
    // from there without a jump. The stem has already faded.
    clips.Clip(
        "peelOver", kCutOverSeconds,
        {clips.To("skin", OffsetAt({0, -kMangoPeelTravel / 2 - 0.9f, 0}, {1, kept, 1}, 0, 0))});
    clips.Clip("halve", 1, {clips.Grow("cut")});
    clips.Clip("halveOver", kCutOverSeconds,
               {clips.To("left", OffsetAt({-0.35f, 0, 0})),
                clips.To("right", OffsetAt({0.35f, 0, 0})), clips.To("cut", Hidden())});
    clips.ShowStart();
    return {{0, 0}, {4.6f, 3.6f}};
}

// The avocado exists twice: as one closed fruit, and as opened halves whose skins are groups of
// their own, so that peeling can pull them off the flesh.
FoodArea BuildAvocadoLook(engine::GameObject& body, engine::SkeletonAnimation& skeleton) {
    constexpr Vec2 kSize{2.9f, 3.7f};
    constexpr Color kSkin = Color::Hex(0x3F6B2B);
    constexpr float kOpen = 0.5f;  // how far each half moves out when it opens
    auto& whole = Group("whole", body);
    auto& outline = Box("skin", whole, {}, {1, 1}, kSkin, 4, ShapeKind::Polygon);
    outline.points = Pear(kSize, PearPart::whole);
    Box("shine", whole, {-0.45f, 0.6f, 0}, {0.5f, 0.9f}, Color::Hex(0x6E9A4A, 0.6f), 5,
        ShapeKind::Circle);
    const float dots[][2] = {{0.5f, 1.1f},  {-0.3f, 0.2f}, {0.7f, -0.4f}, {-0.6f, -1.0f},
                             {0.2f, -1.3f}, {0.9f, 0.5f},  {-0.9f, 0.1f}};
    int n = 0;
    for (const auto& d : dots)
        Box("dot" + std::to_string(++n), whole, {d[0], d[1], 0}, {0.13f, 0.13f},
            Color::Hex(0x2E5220), 5, ShapeKind::Circle);
    // The flesh is 0.32 smaller than the skin in both directions, which leaves a rim of about 0.16
    // until the skin is peeled.
    for (int i = 0; i < 2; ++i) {
        const bool right = i == 1;
        const PearPart part = right ? PearPart::right : PearPart::left;
        auto& skin = Group(right ? "skinR" : "skinL", body);
        Box("skin", skin, {}, {1, 1}, kSkin, 1, ShapeKind::Polygon).points = Pear(kSize, part);
        auto& half = Group(right ? "right" : "left", body);
        Box("flesh", half, {}, {1, 1}, Color::Hex(0xCFE38F), 2, ShapeKind::Polygon).points =
            Pear(kSize - Vec2{0.32f, 0.32f}, part);
        Box("inner", half, {0, -0.15f, 0}, {1, 1}, Color::Hex(0xEEF2B4), 3, ShapeKind::Polygon)
            .points = Pear({1.9f, 2.6f}, part);
        // Only the right half holds the pit. At x = 0.5 and 1.0 wide, its left edge just touches
        // the cut at x = 0.
        if (right) {
            Box("pit", half, {0.5f, -0.4f, 0}, {1.0f, 1.1f}, Color::Hex(0x8A5433), 4,
                ShapeKind::Circle);
            Box("pitShine", half, {0.36f, -0.16f, 0}, {0.3f, 0.25f}, Color::Hex(0xB97B52), 5,
                ShapeKind::Circle);
        }
    }

    FoodClips clips(skeleton);
    // Draw order alone would not keep the opened parts covered: the pit shares order 4 with the
    // closed fruit's skin.
    for (const char* part : {"skinL", "skinR", "left", "right"}) clips.Start(part, Hidden());
    // Turning follows the finger's angle around the knife: +45 degrees at the start of the
    // clip, -45 at its end.
    clips.Clip(
        "turn", 1,
        {{"whole",
          {{0, OffsetAt({}, {1, 1, 1}, 45)}, {0.5f, {}}, {1, OffsetAt({}, {1, 1, 1}, -45)}}}});
    // Each skin moves by the same kOpen as its flesh, so the two still read as one half while the
    // closed fruit fades out over them.
    clips.Clip("turnOver", kCutOverSeconds,
               {{"whole", {{0, {}}, {1, OffsetAt({}, {1.05f, 1.05f, 1}, 0, 0)}}},
                clips.To("skinL", OffsetAt({-kOpen, 0, 0})),
                clips.To("left", OffsetAt({-kOpen, 0, 0})),
                clips.To("skinR", OffsetAt({kOpen, 0, 0})),
                clips.To("right", OffsetAt({kOpen, 0, 0}))});
    // The skins come down with the hand, kAvocadoPeelTravel, and let go of the halves.
    clips.Clip("peel", 1,
               {clips.To("skinL", OffsetAt({-kOpen, -kAvocadoPeelTravel, 0}, {1, 1, 1}, 0, 0.5f)),
                clips.To("skinR", OffsetAt({kOpen, -kAvocadoPeelTravel, 0}, {1, 1, 1}, 0, 0.5f))});
    // Starts from the skins' last "peel" pose, so kOpen and the travel have to match in both
    // clips.
    clips.Clip(
        "peelOver", kCutOverSeconds,
        {clips.To("skinL", OffsetAt({-kOpen, -kAvocadoPeelTravel - 0.6f, 0}, {1, 1, 1}, 0, 0)),
         clips.To("skinR", OffsetAt({kOpen, -kAvocadoPeelTravel - 0.6f, 0}, {1, 1, 1}, 0, 0))});
    clips.ShowStart();
    return {{0, 0}, {4.4f, 4.4f}};
}

}  // namespace stations::cutting
