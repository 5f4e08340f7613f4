#include "stations/sushi/plating/PlatingManager.h"

#include "kit/Station.h"

namespace stations::plating {

namespace {

engine::Vec2 At(const engine::ObjectHandle& handle) {
    const engine::GameObject* o = handle.get();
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

void PlatingManager::Start() {
    ShowHint(tipsFinger1, objSushi, objSushiDest);
    ShowHint(tipsFinger2, objFlower, objFlowerDest);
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
