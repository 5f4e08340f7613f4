#include "stations/sushi/plating/GetSushiFromContainer.h"

#include <algorithm>

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/SceneRegistry.h"
#include "kit/carried/CarriedPiece.h"
#include "kit/carried/SushiContainers.h"
#include "kit/order/GameManager.h"
#include "kit/order/ScrollDishTable.h"
#include "presentation/drawing/DrawLayers.h"
#include "save/DataManager.h"
#include "stations/sushi/plating/PlatingNames.h"

namespace stations::plating {

namespace {

using kit::PieceKind;

constexpr int kStandInOrder = 2;  // as a carried piece before it is raised

}  // namespace

void GetSushiFromContainer::Start() {
    gameData = save::DataManager::Instance().GetGameData();
    dishName_ = gameData.selectDishName.value_or(kit::GameManager::kDefaultDish);
    facts_ = kit::FactsOfDish(dishName_);
    TakeCarriedPiece();
    if (!objSushi) ShowStandIn();
    ApplyScale();
}

void GetSushiFromContainer::TakeCarriedPiece() {
    // Never make a carried set here: an empty one would be carried on to the customer.
    if (!kit::SushiContainers::exists()) return;
    kit::SushiContainers& set = kit::SushiContainers::Instance();
    // Read before GetSushi, so that slotIndex_ holds the index as it stood when this piece was
    // asked for.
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
    // The station that makes this kind of piece makes the stand-in, when there is one.
    if (engine::GameObject* piece = kit::BuildFinishedPiece(dishName_, facts_, &gameObject())) {
        objSushi = piece;
        return;
    }
    // Reached only when BuildFinishedPiece returns null: a plain emoji takes the piece's part.
    auto& picture =
        engine::Engine::Get().world().CreateObject(PlatingNames::kStandIn, &gameObject());
    auto& sprite = picture.AddComponent<engine::SpriteRenderer>();
    sprite.SetGlyph(facts_.pieceKind == PieceKind::skewer ? "🍢" : "🍣");
    sprite.size = {1.6f, 1.6f};
    sprite.sortingLayer = presentation::kFoodLayer;
    sprite.sortingOrder = kStandInOrder;
    objSushi = &picture;
}

void GetSushiFromContainer::ApplyScale() {
    engine::GameObject* body = objSushi.get();
    if (!body) return;
    // A plateScale of zero or less leaves the body at the scale it already has.
    if (const float s = facts_.plateScale; s > 0) body->transform().localScale = {s, s, s};
}

void GetSushiFromContainer::Update() {
    // `select` keeps the calls in pairs. ChangeOrder adds to the current order, so a second raise
    // without a lowering between them would leave the piece too high for good.
    if (!select && core::PressedObject() == &gameObject()) {
        select = true;
        MaxOrder();
    } else if (select && !core::TouchHeld()) {
        select = false;
        NormalOrder();
    }
}

// Where the order is kept depends on the kind of piece: on the skeleton, on the sprite, or inside
// the CarriedPiece. A body without the expected component keeps its order.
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
        case PieceKind::skewer:
            // A hand-pressed piece or a skewer raises itself: it knows its portions, or its
            // stick and pieces.
            if (auto* piece = body->GetComponent<kit::CarriedPiece>())
                delta > 0 ? piece->MaxOrder() : piece->NormalOrder();
            break;
        case PieceKind::bowl:
        case PieceKind::none:
            break;
    }
}

void GetSushiFromContainer::LateUpdate() {
    GiveBackBeforeSceneEnds();
}

void GetSushiFromContainer::GiveBackBeforeSceneEnds() {
    engine::GameObject* holder = holder_.get();
    if (!holder || !engine::Engine::Get().scenes().loadPending()) return;
    // Cleared before the checks below, so the return is tried once, not in each frame while the
    // load is pending.
    holder_ = {};
    // The phase flow has already put it back after a finished plating.
    if (holder->parent() != &gameObject()) return;
    engine::GameObject* slot = slot_.get();
    if (!slot || !kit::SushiContainers::exists()) return;
    holder->SetParent(slot, true);
    kit::SushiContainers& set = kit::SushiContainers::Instance();
    // The lowest returned slot wins, whatever order the plate pieces run in: from removeIndex 3,
    // giving back slots 1, 0 and 2 leaves 1, 0 and 0.
    set.removeIndex = std::min(set.removeIndex, slotIndex_);
}

}  // namespace stations::plating
