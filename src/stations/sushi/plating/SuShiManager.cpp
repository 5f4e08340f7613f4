/*
 * Shows both drag hints at the start and counts landings reported by the pieces and decorations.
 * Whichever group fills up last completes the station, so each count checks the other.
 */
#include "stations/sushi/plating/SuShiManager.h"

#include "kit/Station.h"

namespace stations {

namespace {

engine::Vec2 At(const engine::ObjectHandle& handle) {
    const engine::GameObject* o = handle.get();
    // A missing object yields the origin; ShowHint checks both handles first, so it does not draw
    // from there.
    return o ? o->transform().position().xy() : engine::Vec2{};
}

void ShowHint(const engine::Ref<presentation::TipsDirection>& hint,
              const engine::ObjectHandle& from, const engine::ObjectHandle& to) {
    if (presentation::TipsDirection* h = hint.get())
        if (from && to) h->Show(At(from), At(to));
}

void CloseHint(const engine::Ref<presentation::TipsDirection>& hint) {
    if (presentation::TipsDirection* h = hint.get()) h->Close();
}

}  // namespace

void SuShiManager::Start() {
    ShowHint(tipsFinger1, objSushi, objSushiDest);
    ShowHint(tipsFinger2, objFlower, objFlowerDest);
}

void SuShiManager::FinishedSushi() {
    // Only the third landing gets past this line; the first two just count.
    if (++curSushi != kPieces) return;
    CloseHint(tipsFinger1);
    if (curFlower >= kFlowers) Complete();
}

void SuShiManager::FinishedFlower() {
    if (++curFlower != kFlowers) return;
    CloseHint(tipsFinger2);
    if (curSushi >= kPieces) Complete();
}

void SuShiManager::Complete() {
    // Keeps the station from being completed twice.
    if (finished_) return;
    finished_ = true;
    kit::Station::Instance().Complete();
}

}  // namespace stations
