// The fish of the cutting station: the tuna loin cut into the slices of the tuna nigiri, and
// the blocks of tuna and salmon cut lengthwise into sticks for the rolls.
#include <string>

#include "stations/kitchen/cutting/CuttingNames.h"
#include "stations/kitchen/cutting/FoodClips.h"
#include "stations/kitchen/cutting/FoodDrawing.h"
#include "stations/kitchen/cutting/FoodLooks.h"

namespace stations::cutting {

namespace {

using engine::Color;
using engine::ShapeKind;

constexpr Color kTuna = Color::Hex(0xDD3F55);
constexpr Color kTunaStripe = Color::Hex(0xFFFFFF, 0.3f);
constexpr Color kTunaSkin = Color::Hex(0x4C5B6B);

constexpr float kSlant = 0.466f;  // tan 25 degrees: the sideways run of a stripe per unit up

}  // namespace

// Builds three slices side by side with the skin above them, then the clips for three cuts:
// trimming the skin, and parting the left and then the right slice. Each cut has a clip one second
// long that draws its line, and an "Over" clip that moves the loose part and hides the line.
FoodArea BuildTunaLook(engine::GameObject& body, engine::SkeletonAnimation& skeleton) {
    constexpr float kWidth = 1.8f;   // of a slice
    constexpr float kHeight = 1.7f;  // below the skin
    // Puts the top of the slices at -0.15 + 0.85 = 0.7, exactly the skin's lower edge; height,
    // centre and kSkinY have to change together.
    constexpr float kCentreY = -0.15f;
    constexpr float kSkinY = 0.7f;  // the skin's lower edge
    for (int i = 0; i < 3; ++i) {
        auto& piece = Group("piece" + std::to_string(i + 1), body,
                            {kWidth * static_cast<float>(i - 1), kCentreY, 0});
        // The flags are set on the sides that touch another slice or the skin; the outer ends are
        // left out.
        BlockPiece(piece, {kWidth, kHeight}, kTuna, 1,
                   {.left = i != 0, .right = i != 2, .top = true});
        Stripes(piece, 3, -0.5f, 0.5f, kHeight * 0.7f, 0, kTunaStripe);
    }
    auto& skin = Group("skin", body, {0, kSkinY + 0.2f, 0});
    Box("back", skin, {}, {3 * kWidth + 0.1f, 0.45f}, kTunaSkin, 4, ShapeKind::RoundedRect, 0.5f);
    Box("shine", skin, {0, 0.06f, 0}, {3 * kWidth - 0.6f, 0.07f}, Color::Hex(0xC9D3DC, 0.8f), 5,
        ShapeKind::RoundedRect, 0.5f);
    CutLine("cutSkin", body, {0, kSkinY, 0}, 3 * kWidth, false);
    // The slices are centred at -1.8, 0 and 1.8, so their borders, and the two cuts, lie at -0.9
    // and 0.9.
    CutLine("cut1", body, {-kWidth / 2, kCentreY, 0}, kHeight, true);
    CutLine("cut2", body, {kWidth / 2, kCentreY, 0}, kHeight, true);

    FoodClips clips(skeleton);
    clips.Start("cutSkin", Unseen(ShrunkToLeft(3 * kWidth)))
        .Start("cut1", Unseen(ShrunkToTop(kHeight)))
        .Start("cut2", Unseen(ShrunkToTop(kHeight)));
    clips.Clip("trim", 1, {clips.Grow("cutSkin")});
    clips.Clip("trimOver", kCutOverSeconds,
               {clips.To("skin", OffsetAt({0.3f, 1.4f, 0}, {1, 1, 1}, 6, 0)),
                clips.To("cutSkin", Hidden())});
    // Only the outer slices move when their cut is over; the middle one stays, which opens a gap
    // of 0.35 on either side of it.
    clips.Clip("slice1", 1, {clips.Grow("cut1")});
    clips.Clip("slice1Over", kCutOverSeconds,
               {clips.To("piece1", OffsetAt({-0.35f, 0, 0})), clips.To("cut1", Hidden())});
    clips.Clip("slice2", 1, {clips.Grow("cut2")});
    clips.Clip("slice2Over", kCutOverSeconds,
               {clips.To("piece3", OffsetAt({0.35f, 0, 0})), clips.To("cut2", Hidden())});
    clips.ShowStart();
    // Centre and size of the touch area, which BuildCutFood copies to the collider; it is wider
    // than the 5.4 units of the slices.
    return {{0, 0}, {6.4f, 3.0f}};
}

// Two sticks centred at 0.4 above and below the origin meet along y = 0, where the single cut
// runs. The caller chooses the colours, so one shape serves several kinds of fish.
FoodArea BuildFishStickLook(engine::GameObject& body, engine::SkeletonAnimation& skeleton,
                            Color flesh, Color stripes) {
    constexpr float kWidth = 5.4f;
    constexpr float kHalf = 0.8f;  // height of a stick
    for (int i = 0; i < 2; ++i) {
        const bool top = i == 0;
        auto& stick = Group(top ? "top" : "bottom", body, {0, top ? kHalf / 2 : -kHalf / 2, 0});
        BlockPiece(stick, {kWidth, kHalf}, flesh, 1, {.top = !top, .bottom = top});
        // The lines of the two sticks meet along the cut.
        const float shift = (top ? -kHalf : kHalf) / 2 * kSlant;
        // The shift is -0.186 for the top stick and 0.186 for the bottom one, the sideways run
        // over half a stick (0.4 x 0.466). Dividing by 0.906, the cosine of 25 degrees, lengthens
        // the slanted stripes to 0.883 so that they span the full 0.8 of height.
        Stripes(stick, 6, -2.0f, 0.8f, kHalf / 0.906f, shift, stripes);
    }
    CutLine("cut", body, {}, kWidth, false);

    FoodClips clips(skeleton);
    clips.Start("cut", Unseen(ShrunkToLeft(kWidth)));
    clips.Clip("split", 1, {clips.Grow("cut")});
    // The sticks move 0.3 each in opposite directions, leaving a gap of 0.6.
    clips.Clip("splitOver", kCutOverSeconds,
               {clips.To("top", OffsetAt({0, 0.3f, 0})),
                clips.To("bottom", OffsetAt({0, -0.3f, 0})), clips.To("cut", Hidden())});
    clips.ShowStart();
    return {{0, 0}, {6.4f, 2.6f}};
}

}  // namespace stations::cutting
