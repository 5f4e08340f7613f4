#include "stations/sushi/plating/GetSushiFromContainer.h"

#include <algorithm>

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "restaurant/CarriedPiece.h"
#include "restaurant/GameManager.h"
#include "restaurant/ScrollDishTable.h"
#include "restaurant/SushiContainers.h"
#include "save/DataManager.h"
#include "stations/sushi/pinching/PinchingFigures.h"
#include "stations/sushi/pinching/Sushi.h"
#include "stations/sushi/plating/PlatingNames.h"

namespace stations {

namespace {

using restaurant::PieceKind;

}  // namespace

void GetSushiFromContainer::Start() {
    gameData = save::DataManager::Instance().GetGameData();
    dishName_ = gameData.selectDishName.value_or(restaurant::GameManager::kDefaultDish);
    facts_ = restaurant::FactsOfDish(dishName_);
    TakeCarriedPiece();
    // Also covers a holder that came without children, since objSushi is then still unset. Scaling
    // comes last so that it applies to either kind of body.
    if (!objSushi) ShowStandIn();
    ApplyScale();
}

void GetSushiFromContainer::TakeCarriedPiece() {
    // Never make a carried set here: an empty one would be carried on to the customer.
    if (!restaurant::SushiContainers::exists()) return;
    restaurant::SushiContainers& set = restaurant::SushiContainers::Instance();
    // Read before GetSushi, so it names this holder's slot even if that call moves the index on.
    const int index = set.removeIndex;
    engine::GameObject* holder = set.GetSushi();
    if (!holder) return;
    // Has to be read before SetParent below, after which the parent is the plate piece and the way
    // back is lost.
    slot_ = holder->parent();
    slotIndex_ = index;
    holder->SetParent(&gameObject(), false);
    holder->transform().localPosition = {};
    holder_ = holder;
    if (!holder->children().empty()) objSushi = holder->children().front();
}

void GetSushiFromContainer::ShowStandIn() {
    if (facts_.pieceKind == PieceKind::nigiri) {
        objSushi = &BuildFinishedPiece(ToppingOf(facts_), &gameObject());
        return;
    }
    auto& picture =
        engine::Engine::Get().world().CreateObject(PlatingNames::kStandIn, &gameObject());
    auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
    sprite.SetGlyph(facts_.pieceKind == PieceKind::skewer ? "🍢" : "🍣");
    sprite.size = {1.6f, 1.6f};
    sprite.sortingLayer = kFoodLayer;
    sprite.sortingOrder = kPortionOrder;
    objSushi = &picture;
}

void GetSushiFromContainer::ApplyScale() {
    engine::GameObject* body = objSushi.get();
    if (!body) return;
    // A plateScale of zero or less leaves the body at the scale it has.
    if (const float s = facts_.plateScale; s > 0) body->transform().localScale = {s, s, s};
}

void GetSushiFromContainer::Update() {
    // The select flag pairs each raise with one lowering. The orders are changed by a difference,
    // not set, so an order of 3 goes to 8 and back to 3; a second raise in the same hold would
    // leave it too high.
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
    switch (facts_.pieceKind) {
        case PieceKind::gunkan:
            if (auto* bone = body->GetComponent<engine::SkeletonAnimation>())
                bone->SetDrawOrder(bone->drawOrder() + delta);
            break;
        case PieceKind::roll:
            if (auto* picture = body->GetComponent<engine::SpriteRenderer>())
                picture->sortingOrder += delta;
            break;
        case PieceKind::nigiri:
            for (engine::GameObject* child : body->children()) {
                Sushi* sushi = child->GetComponent<Sushi>();
                engine::SkeletonAnimation* bone = sushi ? sushi->boneSushi.get() : nullptr;
                if (!bone) {
                    engine::Log("sg为空");
                    continue;
                }
                // Shifting each portion by the same amount keeps their order among themselves: 1
                // and 2 become 6 and 7.
                bone->SetDrawOrder(bone->drawOrder() + delta);
            }
            break;
        // Only the sign of delta counts for this kind; the size of the raise is left to the piece.
        case PieceKind::skewer:
            // A skewer raises itself: its fork knows its stick and pieces.
            if (auto* piece = body->GetComponent<restaurant::CarriedPiece>())
                delta > 0 ? piece->MaxOrder() : piece->NormalOrder();
            break;
        case PieceKind::none:
            break;
    }
}

void GetSushiFromContainer::LateUpdate() {
    GiveBackBeforeSceneEnds();
}

void GetSushiFromContainer::GiveBackBeforeSceneEnds() {
    engine::GameObject* holder = holder_.get();
    // The holder must leave before the load happens, because as a child of the plate piece it
    // would go with the scene.
    if (!holder || !engine::Engine::Get().scenes().loadPending()) return;
    // Cleared before the checks below, so the return is tried once and carried() is false from
    // then on.
    holder_ = {};
    // The phase flow has already put it back after a finished plating.
    if (holder->parent() != &gameObject()) return;
    engine::GameObject* slot = slot_.get();
    if (!slot || !restaurant::SushiContainers::exists()) return;
    holder->SetParent(slot, true);
    restaurant::SushiContainers& set = restaurant::SushiContainers::Instance();
    // Taking the smaller value makes the result independent of the order in which plate pieces
    // give back. With removeIndex 3 and slots 1, 0 and 2 returning, it goes to 1, then 0, and
    // stays 0, the lowest slot refilled.
    set.removeIndex = std::min(set.removeIndex, slotIndex_);
}

}  // namespace stations
