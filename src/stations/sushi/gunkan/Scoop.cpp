/*
 * Runs the scoop as a state machine whose next goal comes from GunkanManager::toDest. A drag ends
 * on a matching trigger contact, the scoop settles there, and its clip plays while the state is
 * `disable`. The clip's end raises toDest and sends the scoop home. Counted from 1, the steps are
 * take, pour, take, pour, and 5 means both helpings are on. Alongside this, Update drives the
 * helping animation of the current piece.
 */
#include "stations/sushi/gunkan/Scoop.h"

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Motion.h"
#include "engine/physics/Collider2D.h"
#include "presentation/AudioManager.h"
#include "stations/sushi/gunkan/GunkanFigures.h"
#include "stations/sushi/gunkan/GunkanManager.h"
#include "stations/sushi/gunkan/GunkanNames.h"

namespace stations::gunkan {

namespace {

void PlayEffect(const char* name) {
    presentation::AudioManager::Instance().PlayEffect(name);
}

// Filters the scoop's finished clips, so that the end of another one, such as kScoopIdle, does not
// advance toDest.
bool IsTakeOrPour(const std::string& clip) {
    return clip == kFillUrchin || clip == kUnfillUrchin || clip == kFillCaviar ||
           clip == kUnfillCaviar;
}

}  // namespace

void Scoop::Start() {
    transform().SetPosition(defaultPos);
    // The listeners hold a Ref and test it before use, since they run later than this method.
    engine::Ref<Scoop> self(this);
    if (engine::SkeletonAnimation* b = bone.get()) {
        b->PlayAnimation(kScoopIdle, 0);
        b->onComplete.AddListener(
            [self](const std::string& clip) {
                if (self) self->MoveToDefaultPos(clip);
            },
            this);
    }
    GunkanManager* manager = GunkanManager::Instance();
    // Needs the manager's pieces to be in place already; without a manager or a first piece no
    // listener is added.
    if (engine::SkeletonAnimation* first =
            manager && !manager->sushi.empty() ? manager->sushi.front().get() : nullptr)
        first->onComplete.AddListener(
            [self](const std::string& clip) {
                if (self) self->MoveToBox(clip);
            },
            this);
}

void Scoop::Update() {
    switch (scoopState) {
        case ScoopState::wait:
            UpdateWait();
            break;
        case ScoopState::moving:
            UpdateMoving();
            break;
        case ScoopState::moveToDest:
            UpdateMoveToDest();
            break;
        case ScoopState::moveToDest2:
            UpdateMoveToDest2();
            break;
        case ScoopState::moveToDefaultPos:
            UpdateMoveToDefaultPos();
            break;
        // Nothing moves here. The end of a take or pour clip, or ReadyForNextPiece, leads out of
        // `disable`.
        case ScoopState::cucumber:
        case ScoopState::disable:
            break;
    }
    // Runs after the state's own step. In the frame that sets `fill` at the tub, toDest is still
    // odd, so no helping starts yet.
    if (sushiState == SushiState::fill) PlayPieceHelping();
}

void Scoop::UpdateWait() {
    engine::GameObject* touch = objTouch.get();
    // Without the null test, a missing touch part would equal a null press result and start a
    // drag.
    if (!touch || core::PressedObject() != touch) return;
    PlayEffect("按钮");
    drag_.Grab(transform());
    scoopState = ScoopState::moving;
}

void Scoop::UpdateMoving() {
    if (!core::TouchHeld()) {
        // Letting go has no effect on toDest, so the same goal stands at the next try. With a step
        // of 10, a scoop released 12 units away ends 2 short of its rest place.
        FingerDrag::Release(transform(), defaultPos, step);
        scoopState = ScoopState::wait;
        return;
    }
    drag_.Follow(transform());
    SetDrawOrder(kDraggedOrder);
}

// Called on entering and on staying in a trigger, so a scoop picked up while already touching its
// goal still counts. Leaving `moving` at the first match keeps later calls from repeating it.
void Scoop::Meet(engine::Collider2D& other) {
    if (scoopState != ScoopState::moving) return;
    const GunkanManager* manager = GunkanManager::Instance();
    if (!manager) return;
    // Odd means a take is due: 1 and 3 accept the tub, 2 and 4 the piece. A contact with the wrong
    // one leaves the drag running.
    const bool toTub = manager->toDest % 2 == 1;
    if (other.CompareTag(kTubTag) && toTub) {
        PlayEffect("摆1");
        scoopState = ScoopState::moveToDest;
    } else if (other.CompareTag(kPieceTag) && !toTub) {
        PlayEffect("摆1");
        scoopState = ScoopState::moveToDest2;
    }
}

void Scoop::UpdateMoveToDest() {
    if (!engine::StepToward(transform(), place1.xy(), kSettleSpeed)) return;
    // The glide works in x and y; this sets the exact place, z included. At kSettleSpeed, 6 units
    // take 0.2 seconds.
    transform().SetPosition(place1);
    PlayEffect("通用动作1");
    if (engine::SkeletonAnimation* b = bone.get()) b->PlayAnimation(animation1, 1);
    if (GunkanManager* manager = GunkanManager::Instance())
        if (engine::SkeletonAnimation* tub = manager->CurrentTub()) tub->PlayAnimation(kTubFill, 1);
    // Keeps the finger from grabbing the scoop while the clip plays; MoveToDefaultPos takes over
    // at its end.
    scoopState = ScoopState::disable;
    sushiState = SushiState::fill;
}

void Scoop::UpdateMoveToDest2() {
    if (!engine::StepToward(transform(), place2.xy(), kSettleSpeed)) return;
    transform().SetPosition(place2);
    PlayEffect("通用动作1");
    if (engine::SkeletonAnimation* b = bone.get()) b->PlayAnimation(animation2, 1);
    scoopState = ScoopState::disable;
}

void Scoop::MoveToDefaultPos(const std::string& clip) {
    if (!IsTakeOrPour(clip)) return;
    // Counted at the clip's end, not on contact. After a pour this also takes toDest off 2 or 4,
    // which stops the restarts in PlayPieceHelping.
    if (GunkanManager* manager = GunkanManager::Instance()) ++manager->toDest;
    scoopState = ScoopState::moveToDefaultPos;
}

void Scoop::UpdateMoveToDefaultPos() {
    if (!engine::StepToward(transform(), defaultPos.xy(), kReturnSpeed)) return;
    transform().SetPosition(defaultPos);
    const GunkanManager* manager = GunkanManager::Instance();
    // After the second pour toDest is 5. If the piece is not finished yet, the scoop stays out of
    // reach until ReadyForNextPiece; otherwise it can be pressed again at once.
    if (manager && manager->toDest == kDoneToDest && !manager->isFinishSushi) {
        // Both helpings are on: the scoop is put aside until the next piece.
        scoopState = ScoopState::disable;
        SetDrawOrder(kAsideOrder);
        return;
    }
    scoopState = ScoopState::wait;
}

void Scoop::PlayPieceHelping() {
    GunkanManager* manager = GunkanManager::Instance();
    if (!manager || manager->isFinishSushi) return;
    engine::SkeletonAnimation* piece = manager->CurrentPiece();
    if (!piece) return;
    // Started again every frame, the helping's animation rests at its start while the scoop
    // is on its way and pouring, and plays through once the pour has ended.
    const char* clip = manager->toDest == 2 ? kFill1 : manager->toDest == 4 ? kFill2 : nullptr;
    // At 1, 3 and 5 nothing is restarted, which lets the helping begun last run to its end.
    if (!clip) return;
    piece->PlayAnimation(clip, 1);
    // Logs once per helping instead of once per frame.
    if (helpingShown_ != manager->toDest) engine::Log(clip);
    helpingShown_ = manager->toDest;
}

void Scoop::MoveToBox(const std::string& clip) {
    GunkanManager* manager = GunkanManager::Instance();
    // The slices come out when the second helping has ended, and not if some are already counted
    // for this piece.
    if (manager && clip == kFill2 && manager->doCucumberNum == 0) manager->LayOutCucumbers(true);
}

// Leaves toDest alone: it has to be odd again for the scoop to be accepted at the tub.
void Scoop::ReadyForNextPiece() {
    scoopState = ScoopState::wait;
    sushiState = SushiState::empty;
    SetDrawOrder(kDraggedOrder);
    helpingShown_ = 0;
}

void Scoop::SetDrawOrder(int order) {
    // A drag asks for the same order each frame, so an unchanged one is skipped.
    if (engine::SkeletonAnimation* b = bone.get())
        if (b->drawOrder() != order) b->SetDrawOrder(order);
}

}  // namespace stations::gunkan
