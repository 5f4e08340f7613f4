/*
 * Draws animals from flat shapes, with AnimalKind choosing the proportions and marks and
 * AnimalColors the paint. The head is built in steps on one pivot: Ears, the face shape sized by
 * FaceSize, then for a front view Face, which adds the marks and calls Eyes and Mouth. Tails,
 * bodies and limbs are built separately and return their own object, so a caller can join them and
 * move each one. What covers what is settled by the z values rather than by call order, so a new
 * piece needs a depth that fits between its neighbours.
 */
#include "presentation/figures/AnimalParts.h"

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace presentation::parts {

namespace {

using engine::Color;
using engine::ShapeKind;
using engine::Vec2;
using engine::Vec3;

constexpr Color kEye = Color::Hex(0x3A2A25);
constexpr Color kMouth = Color::Hex(0x7A3B33);
constexpr Color kCheek = Color::Hex(0xF59AAE, 0.55f);
constexpr Color kPinkNose = Color::Hex(0xE8798F);

// Depths inside a head, back to front.
constexpr float kBehind = 0.007f;
// These steps decide the overlaps: a piece at kOverFaceZ covers face, marks and muzzle but stays
// behind eyes, nose and mouth. Keep the descending order when adding one.
constexpr float kEarZ = 0.006f;
constexpr float kEarInZ = 0.0055f;
constexpr float kFaceZ = 0.005f;
constexpr float kMarkZ = 0.0045f;
constexpr float kMuzzleZ = 0.004f;
constexpr float kOverFaceZ = 0.0035f;
constexpr float kFeatureZ = 0.002f;
constexpr float kShineZ = 0.001f;

// A happy open mouth: the lower half of an ellipse.
void Mouth(const Painter& p, float x, float y) {
    auto& mouth = p.Piece("mouth", {x, y}, kFeatureZ, {0.15f, 0.13f}, kMouth, ShapeKind::Polygon);
    std::vector<Vec2> points;
    constexpr int kSteps = 10;
    for (int i = 0; i <= kSteps; ++i) {
        // The angle goes from pi to 2 pi, so the points run from (-0.5, 0) through (0, -0.5) to
        // (0.5, 0). Only the lower half of the 0.13 high box is filled: the flat lip lies at y and
        // the mouth ends 0.065 below it.
        const float a = engine::kPi + engine::kPi * static_cast<float>(i) / kSteps;
        points.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    }
    mouth.points = std::move(points);
}

void Eyes(const Painter& p, float fx, bool whites) {
    // The whites sit 0.0005 behind the eyes and show as a rim around them; only the raccoon asks
    // for them, as its dark mask would otherwise swallow the dark eyes.
    if (whites)
        p.Pair("eyeWhite", {0.19f, 0.06f}, kFeatureZ + 0.0005f, {0.19f, 0.19f}, engine::kWhite,
               ShapeKind::Circle, 0, fx);
    p.Pair("eye", {0.19f, 0.06f}, kFeatureZ, {0.14f, 0.15f}, kEye, ShapeKind::Circle, 0, fx);
    p.Pair("shine", {0.17f, 0.095f}, kShineZ, {0.055f, 0.055f}, engine::kWhite, ShapeKind::Circle,
           0, fx);
}

// Takes no look offset, so the ears stay in place while the face turns between them. Every kind
// has a case and there is no default: a new kind would get a head without ears until one is added
// here.
void Ears(const Painter& p, const AnimalColors& a) {
    switch (a.kind) {
        case AnimalKind::Dog:  // floppy, hanging over the sides of the face
            p.Pair("ear", {0.47f, 0.0f}, kOverFaceZ, {0.3f, 0.56f}, a.dark, ShapeKind::RoundedRect,
                   -18);
            break;
        case AnimalKind::Monkey:
            p.Pair("ear", {0.5f, 0.04f}, kEarZ, {0.34f, 0.34f}, a.fur, ShapeKind::Circle);
            p.Pair("earIn", {0.5f, 0.04f}, kEarInZ, {0.2f, 0.2f}, a.light, ShapeKind::Circle);
            break;
        case AnimalKind::Deer:
            p.Pair("antler", {0.22f, 0.56f}, kBehind, {0.075f, 0.38f}, a.dark,
                   ShapeKind::RoundedRect, 15);
            p.Pair("antlerTip", {0.33f, 0.62f}, kBehind, {0.065f, 0.22f}, a.dark,
                   ShapeKind::RoundedRect, 55);
            p.Pair("ear", {0.55f, 0.2f}, kEarZ, {0.44f, 0.21f}, a.fur, ShapeKind::Circle, 17);
            p.Pair("earIn", {0.56f, 0.2f}, kEarInZ, {0.26f, 0.1f}, a.light, ShapeKind::Circle, 17);
            break;
        case AnimalKind::Raccoon:
            p.Pair("ear", {0.33f, 0.42f}, kEarZ, {0.32f, 0.32f}, a.fur, ShapeKind::Triangle, 15);
            p.Pair("earIn", {0.33f, 0.41f}, kEarInZ, {0.16f, 0.16f}, a.dark, ShapeKind::Triangle,
                   15);
            break;
        case AnimalKind::Rabbit:
            p.Pair("ear", {0.2f, 0.68f}, kEarZ, {0.25f, 0.72f}, a.fur, ShapeKind::RoundedRect, 6);
            p.Pair("earIn", {0.2f, 0.66f}, kEarInZ, {0.12f, 0.5f}, a.dark, ShapeKind::RoundedRect,
                   6);
            break;
        case AnimalKind::Cat:
            p.Pair("ear", {0.33f, 0.4f}, kEarZ, {0.34f, 0.34f}, a.fur, ShapeKind::Triangle, 12);
            p.Pair("earIn", {0.33f, 0.39f}, kEarInZ, {0.18f, 0.18f}, kPinkNose, ShapeKind::Triangle,
                   12);
            break;
    }
}

Vec2 FaceSize(AnimalKind kind) {
    switch (kind) {
        case AnimalKind::Deer:
            return {0.92f, 0.94f};
        case AnimalKind::Raccoon:
        case AnimalKind::Cat:
            return {1.06f, 0.9f};
        case AnimalKind::Rabbit:
            return {1.0f, 0.88f};
        default:
            return {1.0f, 0.92f};
    }
}

// Everything in front of the face: marks, muzzle, eyes, nose, mouth, cheeks.
void Face(const Painter& p, const AnimalColors& a, float fx) {
    // The kind's case may replace these three before the shared features after the switch are
    // drawn with them.
    Color nose = kEye;
    bool whites = false;
    Vec2 muzzle{0.46f, 0.32f};
    switch (a.kind) {
        case AnimalKind::Dog:
            // One patch only, behind the eye on the right, so the dog's face is uneven.
            p.Piece("patch", {fx + 0.2f, 0.08f}, kMarkZ, {0.32f, 0.3f}, Shade(a.fur, 0.78f));
            muzzle = {0.5f, 0.34f};
            break;
        case AnimalKind::Monkey:
            p.Pair("faceLight", {0.15f, 0.07f}, kMarkZ, {0.38f, 0.38f}, a.light, ShapeKind::Circle,
                   0, fx);
            p.Piece("faceLightLow", {fx, -0.14f}, kMarkZ, {0.66f, 0.44f}, a.light);
            muzzle = {0.3f, 0.2f};
            break;
        case AnimalKind::Deer:
            p.Piece("blaze", {fx, 0.3f}, kMarkZ, {0.12f, 0.2f}, a.light);
            muzzle = {0.5f, 0.36f};
            break;
        case AnimalKind::Raccoon:
            p.Piece("faceLight", {fx, -0.14f}, kMarkZ, {0.8f, 0.42f}, a.light);
            // The mask is a hair in front of the light face patch and the brows, which share
            // kMarkZ, so the mask wins where they overlap.
            p.Pair("mask", {0.19f, 0.06f}, kMarkZ - 0.0002f, {0.38f, 0.24f}, a.dark,
                   ShapeKind::Circle, 12, fx);
            p.Pair("brow", {0.2f, 0.25f}, kMarkZ, {0.22f, 0.08f}, a.light, ShapeKind::Circle, 0,
                   fx);
            whites = true;
            muzzle = {0.36f, 0.24f};
            break;
        case AnimalKind::Rabbit:
            nose = kPinkNose;
            muzzle = {0.36f, 0.24f};
            break;
        case AnimalKind::Cat:
            for (int i = -1; i <= 1; ++i)
                p.Piece("stripe" + std::to_string(i + 2),
                        {0.13f * static_cast<float>(i), 0.35f + (i == 0 ? 0.02f : 0.0f)}, kMarkZ,
                        {0.07f, 0.16f}, a.dark, ShapeKind::RoundedRect);
            nose = kPinkNose;
            muzzle = {0.44f, 0.28f};
            p.Pair("whiskerUp", {0.42f, -0.12f}, kFeatureZ, {0.26f, 0.028f}, kEye, ShapeKind::Rect,
                   -8, fx);
            p.Pair("whiskerDown", {0.42f, -0.19f}, kFeatureZ, {0.26f, 0.028f}, kEye,
                   ShapeKind::Rect, 8, fx);
            break;
    }
    p.Piece("muzzle", {fx, -0.17f}, kMuzzleZ, muzzle, a.light);
    Eyes(p, fx, whites);
    p.Piece("nose", {fx, -0.08f}, kFeatureZ, {0.15f, 0.1f}, nose);
    Mouth(p, fx, -0.17f);
    p.Pair("cheek", {0.31f, -0.13f}, kFeatureZ, {0.16f, 0.11f}, kCheek, ShapeKind::Circle, 0, fx);
}

}  // namespace

Color Shade(Color c, float factor) {
    // Alpha is kept, so a see-through colour stays as see-through; a factor above 1 is not clamped
    // here.
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

Color LimbColor(const AnimalColors& animal) {
    const Color& f = animal.fur;
    const float brightness = (f.r + f.g + f.b) / 3;
    // The mean of the channels decides: white (1, 1, 1) becomes 0.93 in each, while (0.9, 0.6,
    // 0.3) has brightness 0.6 and becomes about (0.77, 0.51, 0.26).
    return Shade(f, brightness > 0.9f ? 0.93f : 0.85f);
}

engine::GameObject& AnimalHead(const Place& place, const AnimalColors& animal, float widthUnits,
                               HeadView view, float lookX) {
    auto& head = Pivot(place.parent, place.name, place.localPosition);
    const Painter p{head, place.layer, place.order, widthUnits};
    Ears(p, animal);
    p.Piece("face", {}, kFaceZ, FaceSize(animal.kind), animal.fur);
    // A full look of 1 moves the features by a tenth of the head's width; the back view draws no
    // features, so lookX has no effect there.
    if (view == HeadView::Front) Face(p, animal, 0.1f * lookX);
    return head;
}

engine::GameObject& AnimalTail(const Place& place, const AnimalColors& a, float scale) {
    auto& tail = Pivot(place.parent, place.name, place.localPosition);
    const Painter p{tail, place.layer, place.order, scale};
    switch (a.kind) {
        case AnimalKind::Dog:
            p.Piece("tailFur", {0.12f, 0.16f}, 0.001f, {0.15f, 0.42f}, a.fur,
                    ShapeKind::RoundedRect, -35);
            p.Piece("tailTip", {0.22f, 0.31f}, 0, {0.15f, 0.15f}, a.light);
            break;
        case AnimalKind::Monkey:
            p.Piece("tailFur", {0.12f, 0.3f}, 0.001f, {0.1f, 0.7f}, a.fur, ShapeKind::RoundedRect,
                    -20);
            p.Piece("tailCurl", {0.27f, 0.64f}, 0, {0.24f, 0.24f}, a.fur);
            p.Piece("tailCurlIn", {0.27f, 0.64f}, -0.001f, {0.1f, 0.1f}, Shade(a.fur, 0.8f));
            break;
        case AnimalKind::Deer:
            p.Piece("tailFur", {0.05f, 0.1f}, 0.001f, {0.2f, 0.28f}, a.fur, ShapeKind::Circle, -20);
            p.Piece("tailTip", {0.06f, 0.07f}, 0, {0.12f, 0.17f}, a.light, ShapeKind::Circle, -20);
            break;
        case AnimalKind::Raccoon: {
            auto& fur = p.Piece("tailFur", {0.2f, 0.32f}, 0.001f, {0.3f, 0.82f}, a.fur,
                                ShapeKind::RoundedRect, -30);
            // The rings go round the tail, so they turn with it.
            const Painter rings{fur.gameObject(), place.layer, place.order, scale};
            // Positions here are measured along the tail from its middle, so the top ring ends at
            // 0.4, just inside the fur's half length of 0.41. The -0.001 is relative to the fur,
            // which puts the rings in front of it.
            rings.Piece("tailRing1", {0, -0.12f}, -0.001f, {0.3f, 0.11f}, a.dark, ShapeKind::Rect);
            rings.Piece("tailRing2", {0, 0.1f}, -0.001f, {0.3f, 0.11f}, a.dark, ShapeKind::Rect);
            rings.Piece("tailRing3", {0, 0.32f}, -0.001f, {0.22f, 0.16f}, a.dark);
            break;
        }
        case AnimalKind::Rabbit:
            p.Piece("tailFur", {0.05f, 0.02f}, 0, {0.32f, 0.3f}, engine::kWhite);
            break;
        case AnimalKind::Cat:
            p.Piece("tailFur", {0.1f, 0.3f}, 0.001f, {0.11f, 0.66f}, a.fur, ShapeKind::RoundedRect,
                    -15);
            p.Piece("tailTip", {0.18f, 0.6f}, 0, {0.13f, 0.16f}, a.dark, ShapeKind::Circle, -15);
            break;
    }
    return tail;
}

engine::GameObject& AnimalBody(const Place& place, const AnimalColors& a, Vec2 sizeUnits,
                               float lookX) {
    auto& body = Shape(place, sizeUnits, a.fur, ShapeKind::RoundedRect);
    body.cornerRadius = 0.5f;
    // The painter's unit is 1 here, not the body size, so offsets are multiplied by sizeUnits by
    // hand and the deer's spots stay 0.1 across on a body of any size.
    const Painter p{body.gameObject(), place.layer, place.order, 1};
    p.Piece("belly", {0.14f * lookX * sizeUnits.x, -0.08f * sizeUnits.y}, -0.001f,
            {0.62f * sizeUnits.x, 0.64f * sizeUnits.y}, a.light);
    if (a.kind == AnimalKind::Deer) {
        // Fawn spots on the shoulders, clear of the belly.
        const Vec2 spots[] = {{-0.36f, 0.2f}, {0.38f, 0.24f}, {-0.3f, 0.36f}, {0.3f, 0.06f}};
        int i = 0;
        for (Vec2 s : spots)
            p.Piece("spot" + std::to_string(++i), {s.x * sizeUnits.x, s.y * sizeUnits.y}, -0.001f,
                    {0.1f, 0.1f}, a.light);
    }
    return body.gameObject();
}

engine::GameObject& AnimalLimb(const Place& place, const AnimalColors& a, Vec2 size, Color color) {
    auto& joint = Pivot(place.parent, place.name, place.localPosition);
    const Painter p{joint, place.layer, place.order, 1};
    // The top reaches 0.06 above the pivot, so the limb turns about a point inside it and not
    // about its very edge. A 0.2 by 0.6 limb is centred at -0.24 and spans 0.06 to -0.54.
    const float centreY = -size.y * 0.5f + 0.06f;
    p.Piece(place.name + "Shape", {0, centreY}, 0.0005f, size, color, ShapeKind::RoundedRect);
    const Color paw = a.kind == AnimalKind::Deer ? a.dark : a.light;
    // The paw is sized from the limb's width alone, so a longer leg does not stretch it; for a 0.2
    // by 0.6 limb it is 0.224 by 0.144, centred at -0.476, and ends 0.008 below the leg.
    p.Piece(place.name + "Paw", {0, centreY - size.y * 0.5f + size.x * 0.32f}, 0,
            {size.x * 1.12f, size.x * 0.72f}, paw);
    return joint;
}

}  // namespace presentation::parts
