#include "stations/sushi/gunkan/GunkanHint.h"

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "presentation/TipsDirection.h"
#include "stations/sushi/gunkan/Cucumber.h"
#include "stations/sushi/gunkan/GunkanManager.h"
#include "stations/sushi/gunkan/Scoop.h"

namespace stations::gunkan {

bool GunkanHint::DragDue(engine::Vec2& from, engine::Vec2& to) {
    const GunkanManager* manager = GunkanManager::Instance();
    if (!manager || manager->isFinishSushi || manager->finished()) return false;
    const engine::SkeletonAnimation* piece = manager->CurrentPiece();
    if (!piece) return false;
    to = piece->transform().position().xy();
    for (const Cucumber* slice : engine::Engine::Get().world().FindAllOfType<Cucumber>()) {
        if (slice->cucumberState != Cucumber::CucumberState::wait) continue;
        from = slice->transform().position().xy();
        return true;
    }
    const Scoop* scoop = manager->scoop.get();
    const engine::GameObject* touch = scoop ? scoop->objTouch.get() : nullptr;
    if (!touch || scoop->scoopState != Scoop::ScoopState::wait) return false;
    from = touch->transform().position().xy();
    if (manager->toDest % 2 == 1) {
        const engine::SkeletonAnimation* tub = manager->CurrentTub();
        if (!tub || !tub->gameObject().activeInHierarchy()) return false;
        to = tub->transform().position().xy();
    }
    return true;
}

void GunkanHint::Update() {
    engine::Vec2 from, to;
    const bool due = !core::TouchHeld() && DragDue(from, to);
    if (due == shown_ && (!due || (from == from_ && to == to_))) return;
    presentation::TipsDirection& hand = presentation::TipsDirection::Create();
    if (due)
        hand.Show(from, to);
    else
        hand.Close();
    shown_ = due;
    from_ = from;
    to_ = to;
}

}  // namespace stations::gunkan
