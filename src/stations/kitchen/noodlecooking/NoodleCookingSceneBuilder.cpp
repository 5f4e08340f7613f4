/*
 * Loads the tuning table, then builds the scene in one pass and links the pieces by handing
 * objects and numbers from one to the next. World positions on the heat bar are worked out here
 * from the table's gauge units, so the marker and the zone agree on where the bar ends. At play
 * time control enters through the switch: its listener calls CookShow, and the state that CookShow
 * is left in decides whether the flames show.
 */
#include "stations/kitchen/noodlecooking/NoodleCookingSceneBuilder.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "kit/Station.h"
#include "kit/StuckHand.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/ShownObjects.h"
#include "presentation/TipsDirection.h"
#include "presentation/TipsFinger.h"
#include "presentation/drawing/SceneSprites.h"
#include "stations/kitchen/noodlecooking/CookHandler.h"
#include "stations/kitchen/noodlecooking/CookShow.h"
#include "stations/kitchen/noodlecooking/FirePointMove.h"
#include "stations/kitchen/noodlecooking/HeatHint.h"
#include "stations/kitchen/noodlecooking/IngredientGuide.h"
#include "stations/kitchen/noodlecooking/NoodleCookingFigures.h"
#include "stations/kitchen/noodlecooking/NoodleCookingNames.h"
#include "stations/kitchen/noodlecooking/NoodleCookingTuning.h"
#include "stations/kitchen/noodlecooking/TimerPointer.h"

namespace stations::noodlecooking {

namespace {

namespace sp = presentation::sprites;
using engine::Color;
using engine::Vec3;

constexpr float kCameraZ = -10;
// The pot's origin, not its middle: with BuildPot's offset of (2, 1) the picture and touch area
// lie around (-2.5, -1.8).
constexpr Vec3 kPotAt{-4.5f, -2.8f, 0};
constexpr float kGaugeY = 3.0f;
// The bar's ends lie at half of trackWidthUnits, 4.5 by default, so a much wider track in the
// table would reach the buttons.
constexpr float kFireButtonX = 6.6f;
constexpr Vec3 kProgressAt{-3.0f, 1.5f, 0};
constexpr float kProgressWidth = 6.0f;
constexpr Vec3 kDialAt{7.6f, 0.3f, 0};
// The plate is placed from this point too, 0.55 lower at y -2.85, so moving it moves both
// together.
constexpr Vec3 kIngredientAt{5.8f, -2.3f, 0};
constexpr Vec3 kOpenButtonAt{-7.6f, -3.6f, 0};

engine::World& World() {
    return engine::Engine::Get().world();
}

void BuildKitchen() {
    sp::Shape("台面", nullptr, {0, -3.9f, 0}, {19.2f, 3.0f}, Color::Hex(0xC68A4E), kKitchenLayer,
              engine::ShapeKind::Rect, 1);
    // The plate the ingredients wait on.
    sp::Shape("菜盘", nullptr, kIngredientAt + Vec3{0, -0.55f, 0}, {3.4f, 1.3f},
              Color::Hex(0xFFFFFF), kKitchenLayer, engine::ShapeKind::Circle, 3);
}

std::vector<CookPhaseData> PhasesOf(const NoodleCookingTuning& tuning) {
    std::vector<CookPhaseData> phases;
    for (const IngredientTuning& ingredient : tuning.ingredients) {
        CookPhaseData phase;
        phase.addTime = ingredient.addTime;
        // A moment without a name keeps its addTime but leaves prefObj unset. The lambda holds its
        // own copy of the ingredient, because the table is a local of BuildNoodleCookingScene and
        // is gone once that returns.
        if (!ingredient.name.empty())
            phase.prefObj = [ingredient]() -> engine::GameObject& {
                return BuildIngredient(ingredient, kIngredientAt);
            };
        phases.push_back(std::move(phase));
    }
    return phases;
}

}  // namespace

void BuildNoodleCookingScene() {
    // When the defaults are used, the ingredient list is empty and PhasesOf returns no phases.
    const NoodleCookingTuning tuning = NoodleCookingTuning::Load();
    engine::CreateMainCamera(Color::Hex(0xFFF3DE), kCameraZ);  // the wall
    kit::Station& station = kit::Station::Instance();
    station.introVoice = "点击开关开始煮面";
    BuildKitchen();

    // The pot on the stove; the flames show once the fire is lit.
    engine::GameObject& flames = BuildStove(kPotAt);
    engine::GameObject& pot = BuildPot(kPotAt);

    // The heat game: the marker's gauge and the zone's track share the bar's span. The zone
    // stays inside the bar, so a marker held at either end is still met by it there.
    const HeatTuning& heat = tuning.heat;
    // The floor of 0.01 keeps the division below from meeting zero or a negative span when maxX is
    // not above minX. With the defaults, unit is 9 / (1 - 0) = 9 world units per gauge unit.
    const float span = std::max(heat.maxX - heat.minX, 0.01f);
    const float unit = heat.trackWidthUnits / span;
    const float barLeft = -heat.trackWidthUnits / 2;
    BuildGaugeBar({0, kGaugeY}, heat.trackWidthUnits);
    // A zone wider than the bar is cut to the bar's width; its two limits then both become 0 and
    // leave it no room to slide. With the defaults, zoneHalf is 1.6 and the centre may run from
    // -2.9 to 2.9, so at the left limit the zone's edge is at -4.5, the bar's end.
    const float zoneHalf = std::min(tuning.zone.widthUnits, heat.trackWidthUnits) / 2;
    auto& zone = BuildZone({0, kGaugeY, 0}, 2 * zoneHalf);
    auto& pointMove = zone.AddComponent<FirePointMove>();
    pointMove.minX = barLeft + zoneHalf;
    pointMove.maxX = -barLeft - zoneHalf;
    pointMove.moveSpeed = tuning.zone.moveSpeed;
    pointMove.baseWaitTime = tuning.zone.baseWaitTime;
    pointMove.baseMoveTime = tuning.zone.baseMoveTime;
    // The gauge's origin is where its local x is 0, so it is shifted to make minX land on the
    // bar's left end. With minX 0.2, maxX 1 and width 9, unit is 11.25 and the origin -6.75; local
    // 0.2 then falls at -4.5 and local 1 at 4.5.
    engine::GameObject& marker = BuildMarker({barLeft - heat.minX * unit, kGaugeY, 0}, unit,
                                             heat.startX, heat.markerWidthUnits);
    // Relies on BuildMarker returning an object that already carries a CookHandler. Its limits are
    // in gauge units, unlike those of pointMove above, which are in world units.
    CookHandler& handler = *marker.GetComponent<CookHandler>();
    handler.minX = heat.minX;
    handler.maxX = heat.maxX;
    handler.fireAddSpeed = heat.fireAddSpeed;
    handler.fireReduceSpeed = heat.fireReduceSpeed;
    engine::GameObject& reduce =
        BuildFireButton(kReduceButtonName, {-kFireButtonX, kGaugeY, 0}, CookFireButtonType::reduce);
    engine::GameObject& add =
        BuildFireButton(kAddButtonName, {kFireButtonX, kGaugeY, 0}, CookFireButtonType::add);
    auto& hint = World().CreateObject("HeatHint").AddComponent<HeatHint>();
    hint.objMarker = &marker;
    hint.objZone = &zone;
    hint.objReduce = &reduce;
    hint.objAdd = &add;

    engine::SpriteRenderer& progress = BuildProgressBar(kProgressAt, kProgressWidth);
    engine::GameObject& pointer = BuildDial(kDialAt);
    pointer.AddComponent<TimerPointer>().countdownTime = tuning.countdownTime;

    auto& object = World().CreateObject("CookShow");
    auto& show = object.AddComponent<CookShow>();
    show.totalCookTime = tuning.totalCookTime;
    show.spriteRenderer = &progress;
    // Must be the width the bar was built with, so that CookShow and the drawn frame agree on what
    // full means.
    show.progressWidth = kProgressWidth;
    show.cookPhaseData = PhasesOf(tuning);

    engine::ObjectHandle flameHandle(&flames);
    presentation::WorldButton& open =
        sp::Button(kOpenButtonName, nullptr, kOpenButtonAt, {2.6f, 2.6f}, Color::Hex(0xE8504A), "🔥",
                   presentation::Say("点火", "Fire"), kGaugeLayer, nullptr);
    engine::Ref<engine::SpriteRenderer> plate(
        open.gameObject().GetComponent<engine::SpriteRenderer>());
    // The listener runs after this function has returned, so it keeps a handle and a Ref instead
    // of plain references. The state is read after OpenFire: a tap that leaves CookShow disabled
    // keeps the flames hidden, and NoodleCookingPlayer looks for the flames to learn whether the
    // fire burns.
    open.onClick.AddListener([plate, flameHandle] {
        CookShow& cook = CookShow::Instance();
        cook.OpenFire(plate.get());
        presentation::SetShown(flameHandle, cook.cookShowState != CookShow::CookShowState::disable);
    });
    show.objBtnOpen = &open.gameObject();

    presentation::TipsFinger::Create();
    presentation::TipsDirection::Create();
    kit::StuckHand::Create();
    World().CreateObject("IngredientGuide").AddComponent<IngredientGuide>().objPot = &pot;
}

}  // namespace stations::noodlecooking
