// The squid of the cutting station: a pink-skinned body with its fins to the left, the head
// with its eyes and arms to the right. Chopped at the neck, skinned, then cut into the three
// white pieces that the pinching station lays on the rice.
#include <string>

#include "stations/kitchen/cutting/CuttingNames.h"
#include "stations/kitchen/cutting/FoodClips.h"
#include "stations/kitchen/cutting/FoodDrawing.h"
#include "stations/kitchen/cutting/FoodLooks.h"

namespace stations::cutting {

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vec3;

constexpr Color kFlesh = Color::Hex(0xFBF4EA);
constexpr Color kScore = Color::Hex(0xE6D6C3);
constexpr Color kEdge = Color::Hex(0xE2C9B0);
constexpr Color kSkin = Color::Hex(0xF29DB2);
constexpr Color kSpot = Color::Hex(0xD2668A, 0.8f);
constexpr Color kHead = Color::Hex(0xEE8FA7);
constexpr Color kArm = Color::Hex(0xF2A3B6);

constexpr float kBodyHeight = 1.9f;
constexpr float kPieceWidth = 1.8f;
constexpr float kPieceX[3] = {-2.1f, -0.3f, 1.5f};
constexpr float kCutX[2] = {-1.2f, 0.6f};
constexpr float kNeckX = 2.45f;
constexpr float kNeckCut = 2.1f;
// The skin, fins included, spans x -3.9 .. 2.45.
constexpr float kSkinLeft = -3.9f;
constexpr float kSkinWidth = kNeckX - kSkinLeft;
constexpr float kSkinCentre = (kNeckX + kSkinLeft) / 2;
constexpr float kPeeledScale = 0.3f;  // the skin's width when pulled off, bunched at the tip

// One white piece of the body, with a thin darker edge so that it stands out on the board; the
// outer ends are rounded, the cut faces square.
void DrawPiece(engine::GameObject& body, int index) {
    auto& piece = Group("piece" + std::to_string(index + 1), body, {kPieceX[index], 0, 0});
    const SquareSides square{.left = index != 0, .right = index != 2};
    BlockPiece(piece, {kPieceWidth + 0.08f, kBodyHeight + 0.08f}, kEdge, 0, square);
    BlockPiece(piece, {kPieceWidth, kBodyHeight}, kFlesh, 1, square);
    // The criss-cross scoring that squid pieces get.
    for (int i = 0; i < 2; ++i) {
        auto& line = Box("score" + std::to_string(i + 1), piece,
                         {-0.35f + 0.7f * static_cast<float>(i), 0, 0}, {0.06f, 1.4f}, kScore, 2,
                         ShapeKind::Rect);
        Turn(line.gameObject(), 30);
    }
}

void DrawSkin(engine::GameObject& body) {
    auto& skin = Group("skin", body, {kSkinCentre, 0, 0});
    const float mantleCentre = (-3.05f + kNeckX) / 2 - kSkinCentre;
    Box("mantle", skin, {mantleCentre, 0, 0}, {kNeckX + 3.05f, kBodyHeight + 0.16f}, kSkin, 4,
        ShapeKind::RoundedRect, 0.35f);
    auto& fins = Box("fins", skin, {}, {1, 1}, kSkin, 4, ShapeKind::Polygon);
    const float l = kSkinLeft - kSkinCentre;
    fins.points = {
        {l, 0}, {l + 1.2f, 1.35f}, {l + 1.5f, 0.9f}, {l + 1.5f, -0.9f}, {l + 1.2f, -1.35f}};
    const float spots[][3] = {{-2.0f, 0.45f, 0.32f}, {-1.1f, -0.4f, 0.26f}, {-0.2f, 0.5f, 0.3f},
                              {0.7f, -0.35f, 0.34f}, {1.6f, 0.4f, 0.26f},   {2.05f, -0.5f, 0.22f},
                              {-2.8f, -0.3f, 0.22f}, {0.2f, 0.0f, 0.18f}};
    int n = 0;
    for (const auto& s : spots)
        Box("spot" + std::to_string(++n), skin, {s[0] - kSkinCentre, s[1], 0}, {s[2], s[2] * 0.8f},
            kSpot, 5, ShapeKind::Circle);
}

void DrawHead(engine::GameObject& body) {
    auto& head = Group("head", body, {kNeckX + 0.5f, 0, 0});
    // Arms first, so that the head lies over their roots.
    for (int i = 0; i < 6; ++i) {
        const float y = -0.6f + 0.24f * static_cast<float>(i);
        auto& arm = Box("arm" + std::to_string(i + 1), head, {1.25f, y * 1.3f, 0}, {1.7f, 0.2f},
                        kArm, 3, ShapeKind::RoundedRect, 0.5f);
        Turn(arm.gameObject(), y * 18);
    }
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? 1.0f : -1.0f;
        auto& arm = Box("longArm" + std::to_string(i + 1), head, {1.55f, 0.12f * side, 0},
                        {2.3f, 0.13f}, kArm, 3, ShapeKind::RoundedRect, 0.5f);
        Turn(arm.gameObject(), 4 * side);
        Box("club" + std::to_string(i + 1), head, {2.7f, 0.2f * side, 0}, {0.45f, 0.26f}, kArm, 3,
            ShapeKind::Circle);
    }
    Box("face", head, {}, {1.15f, 1.7f}, kHead, 4, ShapeKind::Circle);
    for (int i = 0; i < 2; ++i) {
        const float y = i == 0 ? 0.38f : -0.38f;
        Box("eye" + std::to_string(i + 1), head, {0.1f, y, 0}, {0.36f, 0.36f}, Color::Hex(0x3A2630),
            6, ShapeKind::Circle);
        Box("shine" + std::to_string(i + 1), head, {0.16f, y + 0.07f, 0}, {0.11f, 0.11f},
            Color::Hex(0xFFFFFF), 7, ShapeKind::Circle);
    }
}

}  // namespace

FoodArea BuildSquidLook(engine::GameObject& body, engine::SkeletonAnimation& skeleton) {
    for (int i = 0; i < 3; ++i) DrawPiece(body, i);
    DrawSkin(body);
    DrawHead(body);
    CutLine("cutNeck", body, {kNeckX, 0, 0}, kNeckCut, true);
    CutLine("cut1", body, {kCutX[0], 0, 0}, kBodyHeight, true);
    CutLine("cut2", body, {kCutX[1], 0, 0}, kBodyHeight, true);

    FoodClips clips(skeleton);
    clips.Start("cutNeck", Unseen(ShrunkToTop(kNeckCut)))
        .Start("cut1", Unseen(ShrunkToTop(kBodyHeight)))
        .Start("cut2", Unseen(ShrunkToTop(kBodyHeight)));

    clips.Clip("chopHead", 1, {clips.Grow("cutNeck")});
    clips.Clip("chopHeadOver", kCutOverSeconds,
               {clips.To("head", OffsetAt({1.4f, -0.5f, 0}, {0.9f, 0.9f, 1}, -12, 0)),
                clips.To("cutNeck", Hidden())});

    // The skin's right edge keeps to the hand: it moves kSquidPeelTravel leftwards while the
    // skin bunches up towards the tip.
    const float shift = -(kSquidPeelTravel - (1 - kPeeledScale) * kSkinWidth / 2);
    const engine::PartOffset peeled = OffsetAt({shift, 0, 0}, {kPeeledScale, 1, 1});
    clips.Clip("peel", 1, {clips.To("skin", peeled)});
    clips.Clip(
        "peelOver", kCutOverSeconds,
        {clips.To("skin", OffsetAt({shift - 1.0f, 1.6f, 0}, {kPeeledScale, 0.8f, 1}, 25, 0))});

    clips.Clip("slice1", 1, {clips.Grow("cut1")});
    clips.Clip("slice1Over", kCutOverSeconds,
               {clips.To("piece1", OffsetAt({-0.35f, 0, 0})), clips.To("cut1", Hidden())});
    clips.Clip("slice2", 1, {clips.Grow("cut2")});
    clips.Clip("slice2Over", kCutOverSeconds,
               {clips.To("piece3", OffsetAt({0.35f, 0, 0})), clips.To("cut2", Hidden())});
    clips.ShowStart();
    return {{-0.5f, 0}, {7.4f, 2.9f}};
}

}  // namespace stations::cutting
