#include "stations/sushi/plating/PlatingManager.h"

#include "kit/Station.h"

namespace stations::plating {

namespace {

// Still to be placed: waiting, or in the finger (where it began is where the hint starts).
bool StillToPlace(const DragToPlace& thing) {
    return thing.sushiState == DragToPlace::SushiState::wait ||
           thing.sushiState == DragToPlace::SushiState::moving;
}

engine::Vec2 HomeOf(const DragToPlace& thing) {
    return thing.sushiState == DragToPlace::SushiState::wait ? thing.transform().position().xy()
                                                             : thing.defaultPos.xy();
}

// Shows `hint` from `from` to `to`, or closes it when either is missing; a hint already on
// that way is left to slide on.
void AimHint(const engine::Ref<presentation::TipsDirection>& hint, const DragToPlace* from,
             const engine::GameObject* to) {
    presentation::TipsDirection* h = hint.get();
    if (!h) return;
    if (!from || !to) {
        h->Close();
        return;
    }
    const engine::Vec2 start = HomeOf(*from);
    const engine::Vec2 end = to->transform().position().xy();
    if (h->handShown() && h->type == presentation::TipsDirectionType::free &&
        h->startPos == start && h->endPos == end)
        return;
    h->Show(start, end);
}

void CloseHint(const engine::Ref<presentation::TipsDirection>& hint) {
    if (presentation::TipsDirection* h = hint.get()) h->Close();
}

}  // namespace

void PlatingManager::Start() {
    AimHints();
}

void PlatingManager::Update() {
    if (!finished_) AimHints();
}

void PlatingManager::AimHints() {
    DragToPlace* piece = nullptr;
    for (const engine::Ref<SushiAttribute>& p : pieces)
        if (p && StillToPlace(*p)) {
            piece = p.get();
            break;
        }
    engine::GameObject* place = nullptr;
    for (const engine::ObjectHandle& p : places)
        if (p && p->activeSelf()) {
            place = p.get();
            break;
        }
    // A scene without lists keeps its one pair.
    if (pieces.empty() && objSushi) piece = objSushi->GetComponent<DragToPlace>();
    if (places.empty()) place = objSushiDest.get();
    if (piece) objSushi = &piece->gameObject();
    if (place) objSushiDest = place;
    AimHint(tipsFinger1, piece && place ? piece : nullptr, place);

    DragToPlace* flower = nullptr;
    engine::GameObject* flowerPlace = nullptr;
    for (const engine::Ref<SushiDecorationAttribute>& f : flowers) {
        engine::GameObject* mark = f ? f->collider.get() : nullptr;
        if (!mark || !mark->activeSelf() || !StillToPlace(*f)) continue;
        flower = f.get();
        flowerPlace = mark;
        break;
    }
    if (flowers.empty() && objFlower) {
        flower = objFlower->GetComponent<DragToPlace>();
        flowerPlace = objFlowerDest.get();
    }
    if (flower) objFlower = &flower->gameObject();
    if (flowerPlace) objFlowerDest = flowerPlace;
    // One hand at a time: the decorations' hint waits until every piece is on the plate (two
    // hands at once told a child two things, and the second hid the lemon it pointed at).
    const bool pieceWaits = !pieces.empty() && piece && place;
    AimHint(tipsFinger2, pieceWaits ? nullptr : flower, flowerPlace);
}

void PlatingManager::FinishedSushi() {
    if (++curSushi != kPieces) return;
    CloseHint(tipsFinger1);
    if (curFlower >= kFlowers) Complete();
}

void PlatingManager::FinishedFlower() {
    if (++curFlower != kFlowers) return;
    CloseHint(tipsFinger2);
    if (curSushi >= kPieces) Complete();
}

void PlatingManager::Complete() {
    if (finished_) return;
    finished_ = true;
    kit::Station::Instance().Complete();
}

}  // namespace stations::plating
