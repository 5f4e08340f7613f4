/*
 * Works out the next drag afresh each frame from the state of the manager, the slices and the
 * scoop, and passes it to one of two hands. While a finger is down DragDue is asked about things
 * being moved, otherwise about things at rest. The last endpoints are kept so that the sliding
 * hand is told only of changes.
 */
#include "stations/sushi/gunkan/GunkanHint.h"

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "kit/StuckHand.h"
#include "presentation/TipsDirection.h"
#include "stations/sushi/gunkan/Cucumber.h"
#include "stations/sushi/gunkan/GunkanManager.h"
#include "stations/sushi/gunkan/Scoop.h"

namespace stations::gunkan {

bool GunkanHint::DragDue(bool held, engine::Vec2& from, engine::Vec2& to) {
    const GunkanManager* manager = GunkanManager::Instance();
    if (!manager || manager->isFinishSushi || manager->finished()) return false;
    const engine::SkeletonAnimation* piece = manager->CurrentPiece();
    if (!piece) return false;
    to = piece->transform().position().xy();
    // Slices are tried before the scoop: LayOutCucumbers has already set toDest back to 1, so the
    // scoop would otherwise be judged by its next cycle.
    for (const Cucumber* slice : engine::Engine::Get().world().FindAllOfType<Cucumber>()) {
        const auto due = held ? Cucumber::CucumberState::moving : Cucumber::CucumberState::wait;
        if (slice->cucumberState != due) continue;
        from = slice->transform().position().xy();
        return true;
    }
    const Scoop* scoop = manager->scoop.get();
    const engine::GameObject* touch = scoop ? scoop->objTouch.get() : nullptr;
    const auto due = held ? Scoop::ScoopState::moving : Scoop::ScoopState::wait;
    if (!touch || scoop->scoopState != due) return false;
    from = touch->transform().position().xy();
    if (manager->toDest % 2 == 1) {
        const engine::SkeletonAnimation* tub = manager->CurrentTub();
        // While the slices are out the tub is hidden although toDest is 1, so an odd toDest alone
        // does not make a drag due.
        if (!tub || !tub->gameObject().activeInHierarchy()) return false;
        to = tub->transform().position().xy();
    }
    return true;
}

void GunkanHint::Update() {
    engine::Vec2 from, to;
    const bool held = core::TouchHeld();
    kit::StuckHand& stuck = kit::StuckHand::Create();
    if (held && DragDue(true, from, to))
        stuck.ExpectDrag(from, to);
    else
        stuck.ExpectNothing();
    const bool due = !held && DragDue(false, from, to);
    // Without this, Show or Close would be called every frame. The endpoints count only when a
    // drag is due, since DragDue may have written just one of them when it returns false.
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
