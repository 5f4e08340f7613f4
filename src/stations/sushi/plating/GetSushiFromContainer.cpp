#include "stations/sushi/plating/GetSushiFromContainer.h"

#include <algorithm>

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "restaurant/CarriedPiece.h"
#include "restaurant/GameManager.h"
#include "restaurant/SushiContainers.h"
#include "save/DataManager.h"
#include "stations/sushi/pinching/PinchingFigures.h"
#include "stations/sushi/pinching/Sushi.h"

namespace stations {

namespace {

constexpr float kSmallScale = 0.6f;  // nigiri, gunkan and skewers are drawn smaller on the plate
constexpr float kRollScale = 1.0f;

bool IsOneOf(const std::string& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

bool IsNigiri(const std::string& dish) {
    return IsOneOf(dish, {"鱿鱼寿司", "虾生寿司", "金枪鱼寿司"});
}
bool IsGunkan(const std::string& dish) {
    return IsOneOf(dish, {"海胆军舰寿司", "鱼子酱军舰寿司"});
}
bool IsRoll(const std::string& dish) {
    return IsOneOf(dish, {"三文鱼牛油果青瓜卷寿司", "金枪鱼芒果青瓜卷寿司"});
}

}  // namespace

void GetSushiFromContainer::Start() {
    gameData = save::DataManager::Instance().GetGameData();
    dishName_ = gameData.selectDishName.value_or(restaurant::GameManager::kDefaultDish);
    TakeCarriedPiece();
    if (!objSushi) ShowStandIn();
    ApplyScale();
}

void GetSushiFromContainer::TakeCarriedPiece() {
    // Never make a carried set here: an empty one would be carried on to the customer.
    if (!restaurant::SushiContainers::exists()) return;
    restaurant::SushiContainers& set = restaurant::SushiContainers::Instance();
    const int index = set.removeIndex;
    engine::GameObject* holder = set.GetSushi();
    if (!holder) return;
    slot_ = holder->parent();
    slotIndex_ = index;
    holder->SetParent(&gameObject(), false);
    holder->transform().localPosition = {};
    holder_ = holder;
    if (!holder->children().empty()) objSushi = holder->children().front();
}

void GetSushiFromContainer::ShowStandIn() {
    if (IsNigiri(dishName_)) {
        objSushi = &BuildFinishedPiece(ToppingOf(dishName_), &gameObject());
        return;
    }
    auto& picture = engine::Engine::Get().world().CreateObject("寿司图", &gameObject());
    auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
    sprite.SetGlyph(dishName_ == "烧烤" ? "🍢" : "🍣");
    sprite.size = {1.6f, 1.6f};
    sprite.sortingLayer = kFoodLayer;
    sprite.sortingOrder = kPortionOrder;
    objSushi = &picture;
}

void GetSushiFromContainer::ApplyScale() {
    engine::GameObject* body = objSushi.get();
    if (!body) return;
    if (IsNigiri(dishName_) || IsGunkan(dishName_) || dishName_ == "烧烤")
        body->transform().localScale = {kSmallScale, kSmallScale, kSmallScale};
    else if (IsRoll(dishName_))
        body->transform().localScale = {kRollScale, kRollScale, kRollScale};
}

void GetSushiFromContainer::Update() {
    if (!select && core::PressedObject() == &gameObject()) {
        select = true;
        MaxOrder();
    } else if (select && !core::TouchHeld()) {
        select = false;
        NormalOrder();
    }
}

void GetSushiFromContainer::ChangeOrder(int delta) {
    engine::GameObject* body = objSushi.get();
    if (!body) return;
    if (IsGunkan(dishName_)) {
        if (auto* bone = body->GetComponent<engine::SkeletonAnimation>())
            bone->SetDrawOrder(bone->drawOrder() + delta);
    } else if (IsRoll(dishName_)) {
        if (auto* picture = body->GetComponent<engine::SpriteRenderer>())
            picture->sortingOrder += delta;
    } else if (IsNigiri(dishName_)) {
        for (engine::GameObject* child : body->children()) {
            Sushi* sushi = child->GetComponent<Sushi>();
            engine::SkeletonAnimation* bone = sushi ? sushi->boneSushi.get() : nullptr;
            if (!bone) {
                engine::Log("sg为空");
                continue;
            }
            bone->SetDrawOrder(bone->drawOrder() + delta);
        }
    } else if (dishName_ == "烧烤") {
        // A skewer raises itself: its fork knows its stick and pieces.
        if (auto* piece = body->GetComponent<restaurant::CarriedPiece>())
            delta > 0 ? piece->MaxOrder() : piece->NormalOrder();
    }
}

void GetSushiFromContainer::LateUpdate() {
    GiveBackBeforeSceneEnds();
}

void GetSushiFromContainer::GiveBackBeforeSceneEnds() {
    engine::GameObject* holder = holder_.get();
    if (!holder || !engine::Engine::Get().scenes().loadPending()) return;
    holder_ = {};
    // The phase flow has already put it back after a finished plating.
    if (holder->parent() != &gameObject()) return;
    engine::GameObject* slot = slot_.get();
    if (!slot || !restaurant::SushiContainers::exists()) return;
    holder->SetParent(slot, true);
    restaurant::SushiContainers& set = restaurant::SushiContainers::Instance();
    set.removeIndex = std::min(set.removeIndex, slotIndex_);
}

}  // namespace stations
