/*
 * Builds a complete customer object each time a template is called. CustomerTemplate packs a look
 * and a door position into a callable; calling it runs BuildCustomer, which creates the root with
 * its tap area, adds the RestaurantRole and connects the figures, hint bubbles and coin builder to
 * it. The seated figure and both bubbles start hidden, so a new customer shows just the standing
 * figure.
 */
#include "restaurant/CustomerTemplates.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "presentation/drawing/DrawLayers.h"
#include "restaurant/Gold.h"
#include "restaurant/RestaurantRole.h"

namespace restaurant {

namespace {

// A speech bubble above the customer with a picture of what to do, bobbing gently.
engine::GameObject& Bubble(engine::GameObject& parent, const std::string& name,
                           const std::string& glyph) {
    auto& world = engine::Engine::Get().world();
    auto& bubble = world.CreateObject(name, &parent);
    bubble.transform().localPosition = {1.0f, 1.9f, 0};
    auto& back = bubble.AddComponent<engine::SpriteRenderer>();
    back.SetShape(engine::ShapeKind::RoundedRect);
    back.cornerRadius = 0.45f;
    back.size = {1.4f, 1.15f};
    back.color = engine::Color::Hex(0xFFFFFF, 0.95f);
    back.sortingLayer = presentation::kBubbleLayer;
    auto& tailObject = world.CreateObject("tail", &bubble);
    // Centred at -0.6 and 0.35 high, the tail reaches up to -0.425, while the bubble's lower edge
    // is at -0.575. The overlap of 0.15 keeps a gap from showing between them.
    tailObject.transform().localPosition = {-0.45f, -0.6f, 0};
    tailObject.transform().localEulerAngles = {0, 0, 180};
    auto& tail = tailObject.AddComponent<engine::SpriteRenderer>();
    tail.SetShape(engine::ShapeKind::Triangle);
    tail.size = {0.4f, 0.35f};
    tail.color = back.color;
    tail.sortingLayer = presentation::kBubbleLayer;
    auto& iconObject = world.CreateObject("icon", &bubble);
    auto& icon = iconObject.AddComponent<engine::SpriteRenderer>();
    icon.SetGlyph(glyph);
    icon.size = {0.85f, 0.85f};
    icon.sortingLayer = presentation::kBubbleLayer;
    // Puts the picture above the bubble's back and tail, which share its layer and keep the
    // default order.
    icon.sortingOrder = 1;
    // Rises from the starting 1.9 to 2.05 in 0.6 seconds and returns in the same time, without
    // end.
    engine::Tween::MoveLocalY(bubble, 2.05f, 0.6f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    bubble.SetActive(false);
    return bubble;
}

engine::GameObject& BuildCustomer(const presentation::CustomerLook& look, engine::Vec3 door) {
    auto& root = engine::Engine::Get().world().CreateObject(kCustomerObjectName);
    root.transform().localPosition = door;
    auto& area = root.AddComponent<engine::BoxCollider2D>();
    area.size = {1.7f, 2.6f};
    area.offset = {0, 0.05f};
    area.isTrigger = true;

    auto& role = root.AddComponent<RestaurantRole>();
    role.roleBone = &presentation::BuildStandingFigure(root, look);
    // The role has to exist before this call, because the seated figure's noodle clip is
    // registered under the name the role holds.
    role.roleEat = &presentation::BuildSeatedFigure(root, look, role.animationEatNoodle);
    role.roleEat->gameObject().SetActive(false);
    role.objTipSitDown = &Bubble(root, "objTipSitDown", "🪑");
    role.objTipDish = &Bubble(root, "objTipDish", "📖");
    // Stores a builder rather than a coin: a coin object comes into being only when this is
    // called.
    role.prefGold = []() -> engine::GameObject& { return Gold::Build().gameObject(); };
    return root;
}

}  // namespace

presentation::ObjectTemplate CustomerTemplate(const presentation::CustomerLook& look,
                                              engine::Vec3 doorPosition) {
    // Captures copies, because the callable may be run long after the arguments of this function
    // are gone.
    return
        [look, doorPosition]() -> engine::GameObject& { return BuildCustomer(look, doorPosition); };
}

}  // namespace restaurant
