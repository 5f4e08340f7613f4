/*
 * Creates every object of the scene and wires them together by handles. The bowl comes before its
 * shadows and the bits' holder, which hang under it, and each topping is paired with its shadow
 * for the guide. Both shakers are built by one helper that differs only in bits, voice and hider.
 * The manager and the guide end up sharing the same bowl and shakers, one to run the stages and
 * the other to point out the next drag.
 */
#include "stations/kitchen/ramentoppings/RamenToppingsSceneBuilder.h"

#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "kit/Station.h"
#include "kit/StuckHand.h"
#include "kit/carried/SushiContainersBuilder.h"
#include "presentation/drawing/SceneSprites.h"
#include "stations/kitchen/ramentoppings/RamenBowlFigures.h"
#include "stations/kitchen/ramentoppings/RamenToppingsManager.h"
#include "stations/kitchen/ramentoppings/RamenToppingsNames.h"
#include "stations/kitchen/ramentoppings/ShakerHider.h"
#include "stations/kitchen/ramentoppings/ToppingPiece.h"
#include "stations/kitchen/ramentoppings/ToppingShaker.h"
#include "stations/kitchen/ramentoppings/ToppingsGuide.h"

namespace stations::ramentoppings {

namespace {

namespace sp = presentation::sprites;
using engine::Color;
using engine::Vec3;

constexpr float kCameraZ = -10;
// A little above the bowl, so that a shaker hanging over it stays well inside the view.
constexpr float kCameraY = 0.4f;
constexpr float kSideX = 6.6f;
constexpr float kRowY[] = {2.4f, 0, -2.4f};
// Low in the right column, almost where the last topping starts at (6.6, -2.4); that place is free
// once all six toppings have left for the bowl.
constexpr Vec3 kShakerAt{6.6f, -2.0f, 0};
constexpr int kBitsPerHandful = 6;
constexpr int kHandfuls = 3;
constexpr const char* kToppingsVoice = "把配料拖到碗里的影子上";

void BuildTable() {
    // The wooden boards the toppings and shakers wait on.
    for (const float side : {-1.0f, 1.0f})
        sp::Shape("砧板", nullptr, {side * kSideX, 0, 0}, {2.9f, 7.6f}, Color::Hex(0xF1D3A1),
                  kTableLayer, engine::ShapeKind::RoundedRect, 1);
}

// Builds one shaker and sets its supply: three handfuls of six make 18 bits in all. The bits go
// under `holder`, and `hider` learns which object it must hide.
engine::GameObject& BuildShakerOf(const std::string& name, Bits bits, const std::string& voice,
                                  ShakerHider& hider, engine::GameObject& holder) {
    engine::GameObject& shaker = BuildShaker(name, bits, kShakerAt);
    auto& bottle = *shaker.GetComponent<ToppingShaker>();
    bottle.needNumOnce = kBitsPerHandful;
    bottle.wholeTime = kHandfuls;
    bottle.holder = &holder;
    bottle.Voice = voice;
    bottle.needObjPrefabs.emplace_back();  // entry 0 is never picked
    // With the empty entry 0 in front, kinds 1 and 2 land at indices 1 and 2, so index and kind
    // agree. `bits` and `kind` are captured by value because the templates are called long after
    // this loop has ended.
    for (int kind = 1; kind <= kBitKinds; ++kind)
        bottle.needObjPrefabs.emplace_back(
            [bits, kind]() -> engine::GameObject& { return BuildBit(bits, kind); });
    // Must be set before the hider's Start runs, which reads this handle once.
    hider.bottle = &shaker;
    return shaker;
}

}  // namespace

void BuildRamenToppingsScene() {
    engine::Camera& camera = engine::CreateMainCamera(Color::Hex(0xD9A066), kCameraZ);  // the table
    camera.transform().localPosition.y = kCameraY;
    kit::Station::Instance().introVoice = kToppingsVoice;
    // The shakers are hidden before anything else starts (and says its line).
    auto& world = engine::Engine::Get().world();
    auto& hideScallion =
        world.CreateObject("JigsawPJigsawPuzzleManageruzzle").AddComponent<ShakerHider>();
    auto& hideCorn =
        world.CreateObject("JigsawPJigsawPuzzleManageruzzle").AddComponent<ShakerHider>();
    BuildTable();

    engine::GameObject& bowl = BuildBowl({});
    auto& guide = world.CreateObject("ToppingsGuide").AddComponent<ToppingsGuide>();
    guide.bowl = &bowl;
    guide.toppingsVoice = kToppingsVoice;
    for (std::size_t i = 0; i < kToppingNames.size(); ++i) {
        engine::GameObject& shadow = BuildShadow(kToppingNames[i], bowl, ShadowSpot(i));
        // The first three names go down the left side and the last three down the right. Index 4,
        // for example, gets side 1 and row 4 % 3 = 1, so it stands at (6.6, 0).
        const float side = i < 3 ? -1.0f : 1.0f;
        engine::GameObject& topping =
            BuildTopping(kToppingNames[i], {side * kSideX, kRowY[i % 3], 0});
        guide.toppings.push_back({topping.GetComponent<ToppingPiece>(), &shadow});
    }
    // A child of the bowl, so that the sprinkled bits travel along when the bowl is served.
    auto& holder = world.CreateObject("holder", &bowl);

    auto& object = world.CreateObject("JigsawPuzzleManager");
    auto& manager = object.AddComponent<RamenToppingsManager>();
    manager.bowl = &bowl;
    manager.scallionShaker = &BuildShakerOf(kScallionShakerName, Bits::scallion, "拖动瓶子撒上葱花",
                                            hideScallion, holder);
    manager.cornShaker =
        &BuildShakerOf(kCornShakerName, Bits::corn, "拖动瓶子撒上玉米", hideCorn, holder);
    // Listed in the order of use, scallion before corn, which is also the order in which the guide
    // looks through them.
    for (const engine::ObjectHandle& shaker : {manager.scallionShaker, manager.cornShaker})
        guide.shakers.emplace_back(shaker.get()->GetComponent<ToppingShaker>());

    // The finished bowl is carried to the customer in a slot of its own.
    kit::BuildSushiContainers({.slots = 1, .firstSlot = {}, .showPlates = false});
    kit::StuckHand::Create();
}

}  // namespace stations::ramentoppings
