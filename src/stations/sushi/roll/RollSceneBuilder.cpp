/*
 * Builds the roll scene in code: counter, carried plates, mat, nori, rice pictures, finished roll,
 * slots, trays and spreading stage, then wires them into RollSushiManager. The constants at the
 * top form one layout in world units, so the sheet, mat, handle travel and slots have to be
 * changed together. The dish chosen in the save data picks the fillings painted on the finished
 * roll and its slices, while a tray is built for each entry of the filling table. Once the roll is
 * done, the manager's `onRolled` callback swaps it for slices that glide to the carried plates.
 */
#include "stations/sushi/roll/RollSceneBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "kit/carried/Container.h"
#include "kit/carried/SushiContainers.h"
#include "kit/carried/SushiContainersBuilder.h"
#include "kit/order/GameManager.h"
#include "presentation/TipsDirection.h"
#include "presentation/TipsFinger.h"
#include "presentation/drawing/DrawLayers.h"
#include "presentation/drawing/SceneSprites.h"
#include "save/DataManager.h"
#include "stations/sushi/roll/BrushCollider.h"
#include "stations/sushi/roll/BrushColliderManager.h"
#include "stations/sushi/roll/DrawMask.h"
#include "stations/sushi/roll/RollFigures.h"
#include "stations/sushi/roll/RollFillingTable.h"
#include "stations/sushi/roll/RollNames.h"
#include "stations/sushi/roll/RollSushi.h"
#include "stations/sushi/roll/RollSushiFoodMaker.h"
#include "stations/sushi/roll/RollSushiManager.h"

namespace stations::roll {

namespace {

namespace sp = presentation::sprites;
using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kCameraZ = -10;
constexpr int kBoardLayer = 0;

// The nori sheet; the rice covers it but for a strip along the far (top) edge.
constexpr Vec2 kSheetCentre{-1.0f, -0.9f};
// Spans x from -5.5 to 3.5 and y from -3.7 to 1.9.
constexpr Vec2 kSheetSize{9.0f, 5.6f};
// Leaves a bare strip 0.7 high below the sheet's top edge at 1.9.
constexpr float kRiceTop = 1.2f;
// The rice is 9 units wide, so its pictures are 900 pixels wide; doubling this value makes four
// times the pixels in both.
constexpr int kMaskPixelsPerUnit = 100;
constexpr std::size_t kPaintedStampsKept = 8192;
// The mat lies under the sheet; its handle rests along the near (bottom) edge.
constexpr Vec2 kMatSize{9.8f, 6.2f};
// The flat mat reaches from y = -3.9 to 2.3, so it shows past the sheet on every side.
constexpr float kMatBottom = -3.9f;
// Full travel of 6 lifts the handle from here to y = 1.6, where BuildRollScene puts the finished
// roll.
constexpr float kHandleRestY = -4.4f;
// The fillings go in a row near the bottom edge, where the rolling starts.
constexpr float kSlotsY = -2.7f;
// Wider than a slot's diameter of 1.24, so neighbouring touch areas stay 0.21 apart.
constexpr float kSlotSpacing = 1.45f;
constexpr float kSlotRadius = 0.62f;
constexpr float kPieceSize = 1.3f;
// The brush stands in the rice tub on the right; the tray takes its place later.
constexpr Vec3 kTubAt{6.9f, -2.7f, 0};
// Where the bristles rest, in world units. It hides the object name roll::kBrushTip inside this
// namespace, hence the `roll::` prefix wherever the name is meant.
constexpr Vec2 kBrushTip{6.6f, -1.9f};
constexpr Vec3 kTrayAt{6.9f, -1.0f, 0};
// Larger than the touch height of 2.3, so the items' touch areas do not overlap. Three items take
// 2 * 2.6 + 2.3 = 7.5 of the plate's 7.8.
constexpr float kTrayItemStep = 2.6f;
constexpr Vec2 kTrayItemTouch{2.6f, 2.3f};
// The carried plates along the top, like the other sushi stations.
constexpr float kCarriedY = 3.3f;
constexpr float kCarriedStep = 3.0f;
constexpr float kSliceGlideSeconds = 0.6f;
// Slices and carried plates per roll. This hides roll::kPieces, the six filling pieces, so the
// prefix decides which count is used.
constexpr int kPieces = 3;

engine::World& World() {
    return engine::Engine::Get().world();
}

float RiceBottom() {
    return kSheetCentre.y - kSheetSize.y / 2;
}
// Midway between -3.7 and 1.2, so at y = -1.25.
Vec2 RiceCentre() {
    return {kSheetCentre.x, (RiceBottom() + kRiceTop) / 2};
}
Vec2 RiceSize() {
    return {kSheetSize.x, kRiceTop - RiceBottom()};
}

void BuildCounter() {
    sp::Shape("案板", nullptr, {kSheetCentre.x, -1.05f, 0}, {11.2f, 7.0f}, Color::Hex(0xE3B778),
              kBoardLayer, engine::ShapeKind::RoundedRect, 1);
}

// Places and sizes the sprite by the target's own view, so that what is painted at a world point
// also appears at that point.
engine::SpriteRenderer& TargetSprite(const std::string& name, GameObject* parent,
                                     std::shared_ptr<engine::RenderTarget> target, int order) {
    auto& object = World().CreateObject(name, parent);
    object.transform().SetPosition({target->viewCenter(), 0});
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    // Read before the target is moved away on the next line.
    sprite.size = target->viewSize();
    sprite.SetRenderTarget(std::move(target));
    sprite.sortingLayer = kRollLayer;
    sprite.sortingOrder = order;
    return sprite;
}

// `keptStamps`: how many of its latest stamps the picture keeps for making it again.
std::shared_ptr<engine::RenderTarget> RiceTarget(std::size_t keptStamps) {
    const Vec2 size = RiceSize();
    return std::make_shared<engine::RenderTarget>(static_cast<int>(size.x * kMaskPixelsPerUnit),
                                                  static_cast<int>(size.y * kMaskPixelsPerUnit),
                                                  RiceCentre(), size, keptStamps);
}

// Plain pointers to objects the world created; BuildSheet fills in all three.
struct Sheet {
    GameObject* nori = nullptr;
    GameObject* painted = nullptr;
    engine::SpriteRenderer* riceLayer = nullptr;
};

// The nori and the rice painted on it, with its painter, and the whole rice layer over them.
// The painted picture starts as nori, so only the strip above the rice needs a nori sprite.
Sheet BuildSheet() {
    Sheet sheet;
    // The sheet's top at 1.9 less the rice's top at 1.2 gives a strip 0.7 high, centred at y =
    // 1.55.
    const float stripHeight = kSheetCentre.y + kSheetSize.y / 2 - kRiceTop;
    sheet.nori = &sp::Shape(roll::kSheet, nullptr, {kSheetCentre.x, kRiceTop + stripHeight / 2, 0},
                            {kSheetSize.x, stripHeight}, kNoriColor, kRollLayer,
                            engine::ShapeKind::Rect, kNoriOrder)
                      .gameObject();

    // Room for a long rubbing: a few passes over the whole sheet, stamps and grains.
    auto mask = RiceTarget(kPaintedStampsKept);
    mask->SetBackground(kNoriColor);
    auto& painted = TargetSprite(roll::kPaintedRice, nullptr, mask, kPaintedRiceOrder);
    auto& painter = painted.gameObject().AddComponent<DrawMask>();
    painter.brush = RiceStamp();
    // The painter and the sprite share one target, so rice stamped by the painter shows up in the
    // sprite.
    painter.mask = mask;
    sheet.painted = &painted.gameObject();

    auto whole = RiceTarget(engine::RenderTarget::kMaxKeptStamps);
    PaintRiceSheet(*whole);
    // Drawn above the painted rice. RollPlayer reads this sprite's position and size as the area
    // to rub, so they must go on matching the rice.
    sheet.riceLayer = &TargetSprite(roll::kRiceLayer, nullptr, whole, kRiceLayerOrder);
    return sheet;
}

// The spreading stage: the hidden points, the brush in its tub, the controller.
GameObject& BuildSpreading(const Sheet& sheet) {
    auto& object = World().CreateObject("BrushColliderManager");
    const Vec2 rice = RiceSize();
    const Vec2 centre = RiceCentre();
    constexpr int kColumns = 4;
    // Whole division, so the point count must be a multiple of 4. With 13 points there would still
    // be 3 rows, and the last point would lie beyond the rice.
    constexpr int kRows = roll::kSpreadPoints / kColumns;
    for (int i = 0; i < roll::kSpreadPoints; ++i) {
        // Adding a half puts each point in the middle of its cell. Cells are 2.25 by about 1.63,
        // filled left to right from the bottom row up, so the first point is at about (-4.38,
        // -2.88).
        const float col = static_cast<float>(i % kColumns) + 0.5f;
        const float row = static_cast<float>(i / kColumns) + 0.5f;
        auto& point =
            World().CreateObject(roll::kSpreadPointPrefix + std::to_string(i + 1), &object);
        point.SetTag(roll::kSpreadPointTag);
        point.transform().SetPosition({centre.x - rice.x / 2 + rice.x * col / kColumns,
                                       centre.y - rice.y / 2 + rice.y * row / kRows, 0});
        auto& area = point.AddComponent<engine::CircleCollider2D>();
        area.radius = 0.55f;
        area.isTrigger = true;
    }
    auto& tub = BuildRiceTub(kTubAt);
    // Made after the points, so that a press on the brush lying on the sheet finds the brush.
    auto& brush = BuildBrush({kBrushTip + Vec2{roll::kBrushOffset, roll::kBrushOffset}, 0});
    // Relies on BuildBrush giving the brush a child of this name.
    brush.FindChild(roll::kBrushTip)->AddComponent<BrushCollider>();

    auto& manager = object.AddComponent<BrushColliderManager>();
    manager.objBrush = &brush;
    manager.objUnshow = &tub;
    manager.imgDraw = sheet.riceLayer;
    // Must equal the number of points made in the loop above.
    manager.colliderCount = roll::kSpreadPoints;
    manager.Voice = "拿起刷子把米饭刷在紫菜上";
    return object;
}

GameObject& BuildSlots() {
    auto& group = World().CreateObject(roll::kSlotGroup);
    group.transform().SetPosition({kSheetCentre.x, kSlotsY, 0});
    for (int i = 0; i < roll::kSlots; ++i) {
        // Centres the row on the group: offsets run from -3.625 for the first slot to 3.625 for
        // the sixth. RollPlayer counts on the numbers rising to the right.
        const float x = (static_cast<float>(i) - (roll::kSlots - 1) / 2.0f) * kSlotSpacing;
        auto& ring = sp::Shape(roll::kSlotPrefix + std::to_string(i + 1), &group, {x, 0, 0},
                               {2 * kSlotRadius, 2 * kSlotRadius}, Color::Hex(0xFFFFFF, 0.55f),
                               kRollLayer, engine::ShapeKind::Circle, kSlotOrder);
        GameObject& slot = ring.gameObject();
        slot.SetTag(roll::kSlotTag);
        sp::Shape("inner", &slot, {}, {2 * kSlotRadius - 0.2f, 2 * kSlotRadius - 0.2f},
                  Color::Hex(0xF3E9D2, 0.7f), kRollLayer, engine::ShapeKind::Circle, kSlotOrder);
        auto& area = slot.AddComponent<engine::CircleCollider2D>();
        // The touch radius equals that of the visible ring.
        area.radius = kSlotRadius;
        area.isTrigger = true;
    }
    return group;
}

// Makes one draggable piece of a filling; a tray item's `prefFood` calls it for each piece it
// hands out.
GameObject& BuildPiece(const std::string& filling) {
    auto& piece = World().CreateObject(filling + "块");
    BuildFillingPicture(filling, piece, kPieceSize, kPieceOrder);
    // Kinematic, so the piece is moved by code and not by forces.
    piece.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto& area = piece.AddComponent<engine::BoxCollider2D>();
    area.size = {kPieceSize * 0.9f, kPieceSize * 0.75f};
    area.isTrigger = true;
    // Kept equal to the height of the touch area, 0.975.
    piece.AddComponent<RollSushi>().pictureHeight = kPieceSize * 0.75f;
    return piece;
}

// A tray of one dish's fillings, top to bottom; hidden until the rice is spread.
GameObject& BuildTray(const RollTray& tray) {
    auto& plate = sp::Shape(tray.trayName, nullptr, kTrayAt, {3.0f, 7.8f}, Color::Hex(0xE8F4F8),
                            kRollLayer, engine::ShapeKind::RoundedRect, kTrayOrder);
    GameObject& object = plate.gameObject();
    const float n = static_cast<float>(tray.fillings.size());
    for (std::size_t i = 0; i < tray.fillings.size(); ++i) {
        const std::string& filling = tray.fillings[i];
        // Spreads the items evenly about the plate's centre, the first on top: three fillings lie
        // at 2.6, 0 and -2.6.
        const float y = ((n - 1) / 2 - static_cast<float>(i)) * kTrayItemStep;
        auto& item = World().CreateObject(filling, &object);
        item.transform().localPosition = {0, y, 0};
        sp::Shape("碟", &item, {0, -0.35f, 0}, {2.4f, 0.9f}, Color::Hex(0xFFFFFF), kRollLayer,
                  engine::ShapeKind::Circle, kTrayOrder + 1);
        auto& picture = World().CreateObject("picture", &item);
        BuildFillingPicture(filling, picture, 1.7f, kTrayOrder + 2);
        auto& area = item.AddComponent<engine::BoxCollider2D>();
        area.size = kTrayItemTouch;
        area.isTrigger = true;
        // The capture copies the string. A reference would dangle, because the table it comes from
        // is gone once BuildRollScene returns, while pieces are made later during play.
        item.AddComponent<RollSushiFoodMaker>().prefFood = [filling]() -> GameObject& {
            return BuildPiece(filling);
        };
    }
    object.SetActive(false);
    return object;
}

// The carried plates: this scene's own set, or the set already carried for the dish, moved
// to the tray along the top.
kit::SushiContainers& BuildCarriedSlots() {
    const Vec3 first{kSheetCentre.x - kCarriedStep, kCarriedY, 0};
    sp::Shape("托盘", nullptr, {kSheetCentre.x, kCarriedY, 0}, {kCarriedStep * kPieces, 1.5f},
              Color::Hex(0x7FB3D5), kBoardLayer, engine::ShapeKind::RoundedRect, 1);
    kit::SushiContainers& set = kit::BuildSushiContainers(
        {.slots = kPieces, .firstSlot = first, .step = {kCarriedStep, 0}});
    // A set that was already carried may lie elsewhere, so each plate is placed again at x = -4,
    // -1 and 2. Empty handles are skipped but keep their place in the row.
    for (std::size_t i = 0; i < set.objContainers.size(); ++i)
        if (kit::Container* slot = set.objContainers[i].get())
            slot->transform().SetPosition(first + Vec3{kCarriedStep * static_cast<float>(i), 0, 0});
    return set;
}

// The roll is cut into slices that glide onto the carried plates.
void CutIntoSlices(GameObject* sushiRoll, const std::vector<std::string>& fillings) {
    // A roll that no longer exists gives the origin, and the slices are still made and handed
    // over.
    const Vec3 rollAt = sushiRoll ? sushiRoll->transform().position() : Vec3{};
    if (sushiRoll) sushiRoll->SetActive(false);
    std::shared_ptr<engine::RenderTarget> picture = PaintRollSlice(fillings);
    kit::SushiContainers& carried = kit::SushiContainers::Instance();
    for (int i = 0; i < kPieces; ++i) {
        auto& slice = BuildRollSlice("卷寿司块" + std::to_string(i + 1), picture, nullptr);
        // Offsets of -3, 0 and 3 start the slices directly below the three plates when the roll
        // lies at the sheet's centre.
        slice.transform().SetPosition(rollAt +
                                      Vec3{(static_cast<float>(i) - 1) * kCarriedStep, 0, 0});
        carried.PushSushi(slice);
        // The target is the local origin, so the slice has to be handed to the carried set before
        // the glide starts.
        engine::Tween::MoveLocal(slice, {}, kSliceGlideSeconds);
    }
}

}  // namespace

void BuildRollScene() {
    // With no dish selected, the default dish is used, so the scene can also start alone.
    const std::string dish = save::DataManager::Instance().GetGameData().selectDishName.value_or(
        kit::GameManager::kDefaultDish);
    const RollFillingTable table = RollFillingTable::Load();
    // A copy, because the `onRolled` callback below needs the fillings after the table is gone.
    const std::vector<std::string> fillings = table.TrayOf(dish).fillings;

    engine::CreateMainCamera(Color::Hex(0xFFE9C7), kCameraZ);
    BuildCounter();
    BuildCarriedSlots();
    auto& mat =
        BuildBambooMat({kSheetCentre.x, kHandleRestY, 0}, kMatSize, kMatBottom, roll::kMaxMoveDis);
    const Sheet sheet = BuildSheet();
    // Lies where the handle ends after its full travel, at -4.4 + 6 = 1.6, so that the roll
    // appears at the rolled-up mat.
    auto& sushiRoll = BuildSushiRoll({kSheetCentre.x, kHandleRestY + roll::kMaxMoveDis, 0},
                                     kSheetSize.x, fillings);
    sushiRoll.SetActive(false);
    GameObject& slots = BuildSlots();
    std::vector<GameObject*> trays;
    for (const RollTray& tray : table.trays) trays.push_back(&BuildTray(tray));
    GameObject& spreading = BuildSpreading(sheet);

    auto& object = World().CreateObject("RollSushiManager");
    auto& manager = object.AddComponent<RollSushiManager>();
    // The mat's root must carry the animation with the "roll" and "unroll" clips.
    manager.bambooCurtain = mat.GetComponent<engine::SkeletonAnimation>();
    manager.objContainer = &slots;
    manager.objBambooCurtain = &mat;
    manager.objBambooCurtainHandle = mat.FindChild(roll::kMatHandle);
    // front() is valid because RollFillingTable::Load never returns an empty table. With a single
    // tray, both fields point to it.
    manager.objFood1 = trays.front();
    manager.objFood2 = trays.size() > 1 ? trays[1] : trays.front();
    manager.objSpreading = &spreading;
    for (GameObject* part : {sheet.nori, sheet.painted, &sheet.riceLayer->gameObject()})
        manager.sheetParts.emplace_back(part);
    for (GameObject* part : FlatMatParts(mat)) manager.flatMatParts.emplace_back(part);
    manager.objSushiRoll = &sushiRoll;
    engine::ObjectHandle rollHandle(&sushiRoll);
    // The callback runs after this function has returned, so it holds a handle to the roll and its
    // own copy of the fillings, with no references to locals.
    manager.onRolled = [rollHandle, fillings] { CutIntoSlices(rollHandle.get(), fillings); };
    mat.SetActive(false);

    presentation::TipsFinger::Create();
    presentation::TipsDirection::Create();
}

}  // namespace stations::roll
