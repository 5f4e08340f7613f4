/*
 * Takes the pieces through their slice animations and their flight, with sushiIndex choosing
 * piece, tub and box together. Update does nothing until nowShouldPlayAnim or isFinishSushi is
 * set. On arrival UpdatePieceToBox clears the second flag, advances the index and either brings up
 * the next piece or reports the station complete. Start must have run before a flight, which
 * scales by the distance measured there.
 */
#include "stations/sushi/gunkan/GunkanManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Motion.h"
#include "engine/physics/Collider2D.h"
#include "kit/Station.h"
#include "presentation/VoiceManager.h"
#include "stations/sushi/gunkan/AddEventListener.h"
#include "stations/sushi/gunkan/GunkanFigures.h"
#include "stations/sushi/gunkan/GunkanNames.h"
#include "stations/sushi/gunkan/Scoop.h"

namespace stations::gunkan {

namespace {

// An index past the end gives null: with three pieces listed, sushiIndex is 3 after the last one,
// and CurrentPiece and CurrentTub then return null.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

engine::GameObject* At(const std::vector<engine::ObjectHandle>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

}  // namespace

engine::SkeletonAnimation* GunkanManager::CurrentPiece() const {
    return At(sushi, sushiIndex);
}

engine::SkeletonAnimation* GunkanManager::CurrentTub() const {
    return At(sauce, sushiIndex);
}

void GunkanManager::Start() {
    ClearEarlierTry();
    engine::SkeletonAnimation* first = At(sushi, 0);
    const engine::GameObject* firstBox = At(box, 0);
    // This one distance serves as the full flight length for every piece, so each piece should
    // start about as far from its box as the first does.
    if (first && firstBox)
        distance =
            engine::Vec3::Distance(first->transform().position(), firstBox->transform().position());
    if (first) {
        engine::Ref<GunkanManager> self(this);
        first->onComplete.AddListener(
            [self](const std::string& clip) {
                if (self) self->MoveCucumber(clip);
            },
            this);
        first->gameObject().SetActive(true);
        first->PlayAnimation(kPieceIdle, 0);
    }
    if (engine::SkeletonAnimation* tub = At(sauce, 0)) {
        tub->gameObject().SetActive(true);
        tub->PlayAnimation(kTubIdle, 0);
    }
}

void GunkanManager::ClearEarlierTry() {
    // The boxes outlive the scene: pieces of a try that was started again would otherwise be
    // served as well.
    for (const engine::ObjectHandle& handle : box)
        if (engine::GameObject* b = handle.get())
            for (engine::GameObject* child : b->children())
                if (child->name().rfind(kPiecePrefix, 0) == 0 && child->parent() == b &&
                    !child->destroyPending())
                    child->Destroy();
}

void GunkanManager::Update() {
    if (nowShouldPlayAnim) UpdateSliceAnimation();
    if (isFinishSushi) UpdatePieceToBox();
}

void GunkanManager::MoveCucumber(const std::string& clip) {
    if (clip == kFill3 || clip == kFill4) nowShouldPlayAnim = false;
}

void GunkanManager::LayOutCucumbers(bool sayIt) {
    if (sayIt) presentation::VoiceManager::Instance().PlayVoices("加上青瓜");
    if (engine::SkeletonAnimation* tub = CurrentTub()) tub->gameObject().SetActive(false);
    const engine::GameObject* anchor = cucumbersPos.get();
    const engine::Vec3 at = anchor ? anchor->transform().position() : engine::Vec3{};
    for (std::size_t i = 0; i < cucumbers.size(); ++i) {
        if (!cucumbers[i]) continue;
        engine::GameObject& slice = cucumbers[i]();
        const float k = static_cast<float>(i);
        // With k = 1 the second slice lies 0.5 to the right of the first and 0.2 above it. Without
        // an anchor they are laid out from the world origin.
        slice.transform().SetPosition(at + engine::Vec3{0.5f * k, 0.2f * k, 1});
    }
    // Reset here and not in NextPiece, so while the slices are still out toDest already speaks of
    // the next piece's tub.
    toDest = 1;
}

void GunkanManager::UpdateSliceAnimation() {
    engine::SkeletonAnimation* piece = CurrentPiece();
    if (!piece) return;
    // Started again every frame, the first slice's animation rests at its start (the slice
    // is shown in place) until the second slice comes.
    if (doCucumberNum == 1) {
        piece->PlayAnimation(kFill3, 1);
    } else if (doCucumberNum == 2) {
        piece->PlayAnimation(kFill4, 1);
        // Back to 0 so that Fill4 is started once and can run to its end; left at 2 it would be
        // started again every frame.
        doCucumberNum = 0;
    }
}

void GunkanManager::UpdatePieceToBox() {
    engine::SkeletonAnimation* piece = CurrentPiece();
    engine::GameObject* target = At(box, sushiIndex);
    if (!piece || !target) {
        // Dropping the flag keeps this from being tried again every frame; sushiIndex stays where
        // it is.
        isFinishSushi = false;
        return;
    }
    if (auto* area = piece->gameObject().GetComponent<engine::Collider2D>())
        area->SetEnabled(false);
    if (piece->drawOrder() != kMovingOrder) piece->SetDrawOrder(kMovingOrder);
    engine::Transform& t = piece->transform();
    const engine::Vec3 goal = target->transform().position();
    curDistance = engine::Vec3::Distance(t.position(), goal);
    // r falls from 1 at the start to 0 at the box, which takes scale from 1 to 0.3: half way it is
    // 0.5 + 0.5 * 0.3 = 0.65. The guard avoids dividing by a distance of 0.
    const float r = distance > 1e-6f ? curDistance / distance : 0.0f;
    scale = r + (1 - r) * kBoxScale;
    const bool there = engine::StepToward(t, goal.xy(), kBoxSpeed);
    // curDistance was taken before this step, so r need not be 0 yet on arrival; the exact end
    // size is set here.
    if (there) scale = kBoxScale;
    t.localScale = {scale, scale, 1};
    if (!there) return;

    // The step was given only the goal's x and y; this takes over its z as well.
    t.SetPosition(goal);
    piece->gameObject().SetParent(target, true);
    isFinishSushi = false;
    ++doSushiNum;
    // The index must move on before NextPiece, which works on CurrentPiece and CurrentTub.
    ++sushiIndex;
    if (sushiIndex >= kPieces) {
        if (finished_) return;
        finished_ = true;
        engine::Log("全部完成");
        kit::Station::Instance().Complete();
        return;
    }
    NextPiece();
}

void GunkanManager::NextPiece() {
    if (Scoop* s = scoop.get()) s->ReadyForNextPiece();
    if (engine::SkeletonAnimation* piece = CurrentPiece()) {
        piece->gameObject().SetActive(true);
        if (!piece->gameObject().GetComponent<AddEventListener>())
            piece->gameObject().AddComponent<AddEventListener>();
        piece->transform().localScale = {1, 1, 1};
        piece->PlayAnimation(kPieceIdle, 0);
    }
    if (engine::SkeletonAnimation* tub = CurrentTub()) {
        tub->gameObject().SetActive(true);
        tub->PlayAnimation(kTubIdle, 0);
    }
}

}  // namespace stations::gunkan
