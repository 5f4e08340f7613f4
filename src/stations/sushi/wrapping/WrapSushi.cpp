/*
 * Wraps a sushi piece in folds that the player strokes downwards, the first on the left of the
 * ball and the next on the right, then flies it to its slot. A press in UpdateWait starts a
 * stroke, UpdateWrapping adds its downward angle to angleMove, and CalcMoveAngle closes the fold
 * when enough has gathered. After the last fold a short pause leads to the flight, whose end calls
 * the manager's NextPhase. ShowFold runs apart from these rules and lets the drawn fold catch up
 * with them at a limited speed.
 */
#include "stations/sushi/wrapping/WrapSushi.h"

#include <algorithm>
#include <cmath>

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Motion.h"
#include "engine/physics/Collider2D.h"
#include "presentation/AudioManager.h"
#include "stations/sushi/wrapping/WrapSushiManager.h"

namespace stations::wrapping {

namespace {

constexpr float kRadToDeg = 57.29577951f;

}  // namespace

// The angle of the line through ball and point, between -90 and 90 degrees. With the ball at the
// origin, going down the left side from (-1, 1) to (-1, -1) runs from -45 to 45, and down the
// right side from (1, 1) to (1, -1) runs from 45 to -45. Neither side has a jump at the ball's
// height. A point straight above or below gives 0 instead of a division by zero.
float WrapSushi::TouchAngle(engine::Vec2 point, engine::Vec2 ball) {
    const float dx = point.x - ball.x;
    const float dy = point.y - ball.y;
    if (dx == 0) return 0;
    return std::atan(dy / dx) * kRadToDeg;
}

engine::Vec2 WrapSushi::BallPosition() const {
    if (const engine::GameObject* b = ball.get()) return b->transform().position().xy();
    if (const engine::SkeletonAnimation* s = sushi.get()) return s->transform().position().xy();
    return transform().position().xy();
}

void WrapSushi::Start() {
    StopHint();
    ShowFold();
}

void WrapSushi::StopHint() {
    engine::SkeletonAnimation* hint = tips.get();
    if (!hint) return;
    hint->Stop();
    // At rest its parts would show both sides at once: it is seen only while it plays.
    hint->gameObject().SetActive(false);
}

void WrapSushi::Update() {
    switch (wrapSushiState) {
        case WrapSushiState::wait:
            UpdateWait();
            break;
        case WrapSushiState::wrapping:
            UpdateWrapping();
            break;
        case WrapSushiState::finished:
            UpdateFinished();
            break;
        case WrapSushiState::waitToUse:
        case WrapSushiState::waitForAnimation:
            break;
    }
    // Drawn in every state, after the rules have run, so the last fold can still close on screen
    // while the piece waits for its hand-over.
    ShowFold();
}

// A point exactly above or below the ball is on neither side, so it does not count for a fold.
bool WrapSushi::OnSideDue(engine::Vec2 point) const {
    const float dx = point.x - BallPosition().x;
    return curPhase == 0 ? dx < 0 : dx > 0;
}

void WrapSushi::ShowHint() {
    engine::SkeletonAnimation* hint = tips.get();
    if (!hint || hint->isPlaying() || curPhase > 1) return;
    const bool left = curPhase == 0;
    hint->gameObject().SetActive(true);
    hint->PlayAnimation(left ? leftRotateName : rightRotateName, 0);
    hint->transform().SetPosition(left ? kLeftHintAt : kRightHintAt);
}

void WrapSushi::UpdateWait() {
    ShowHint();
    if (core::PressedObject() != &gameObject()) return;
    engine::Log("点中" + gameObject().name());
    const engine::Vec2 point = core::TouchWorldPoint();
    // The angle at the press is the base for the first step of the stroke. angleMove is left
    // alone, so several strokes add up to one fold.
    touchAngle = TouchAngle(point, BallPosition());
    if (!OnSideDue(point)) return;
    SetAnimatorState(kSweepingState);
    wrapSushiState = WrapSushiState::wrapping;
}

void WrapSushi::UpdateWrapping() {
    // The point of the release frame still counts: a quick flick ends where it was let go.
    const engine::Vec2 point = core::TouchWorldPoint();
    // On the wrong side nothing counts and touchAngle keeps its last value, so the next step on
    // the due side is measured from there.
    if (OnSideDue(point)) {
        const float a = TouchAngle(point, BallPosition());
        // Downwards: the angle grows on the left side and falls on the right.
        const float down = curPhase == 0 ? a - touchAngle : touchAngle - a;
        // Upward steps add nothing, yet touchAngle still follows them: on the left, angles of -45,
        // -15, -25 and -5 give 30 + 0 + 20 = 50.
        if (down > 0) angleMove += down;
        CalcMoveAngle(a);
    }
    // CalcMoveAngle may have closed the fold just now; the state check keeps a release in the same
    // frame from turning waitForAnimation back into wait.
    if (wrapSushiState == WrapSushiState::wrapping && !core::TouchHeld())
        wrapSushiState = WrapSushiState::wait;
}

void WrapSushi::CalcMoveAngle(float angle) {
    touchAngle = angle;
    // Reaching kSnapDegrees completes the fold, and anything beyond the full angle is dropped, not
    // carried into the next one.
    if (angleMove >= kSnapDegrees) angleMove = kFoldDegrees;
    if (angleMove < kFoldDegrees) return;

    ++curPhase;
    engine::Log("完成当前阶段" + std::to_string(curPhase));
    SetAnimatorState(kIdleState);
    StopHint();
    presentation::AudioManager::Instance().PlayEffect("刷东西");

    if (curPhase >= static_cast<int>(phaseNames.size())) {
        SetAnimatorState(kIdleState);
        wrapSushiState = WrapSushiState::waitForAnimation;
        // A wrapped piece takes no more touches (it would shadow the next piece's area).
        if (auto* area = gameObject().GetComponent<engine::Collider2D>()) area->SetEnabled(false);
        Finished(kHandOverSeconds);
        return;
    }
    angleMove = 0;
    wrapSushiState = WrapSushiState::wait;
}

void WrapSushi::Finished(float seconds) {
    // The reference is tested when the pause ends, as the piece may be gone by then. The slot and
    // the distance to it are settled before the state changes, because UpdateFinished relies on
    // both.
    engine::Ref<WrapSushi> self(this);
    gameObject().StartSequence(engine::Sequence().Wait(seconds).Do([self] {
        if (!self) return;
        if (engine::Animator* a = self->animator.get()) a->SetEnabled(false);
        if (WrapSushiManager* manager = WrapSushiManager::Find())
            self->objParent = manager->GetCurPhaseContainer();
        const engine::GameObject* slot = self->objParent.get();
        const engine::Vec2 from = self->transform().position().xy();
        self->originDis = slot ? slot->transform().position().xy() - from : engine::Vec2{};
        self->wrapSushiState = WrapSushiState::finished;
    }));
}

void WrapSushi::UpdateFinished() {
    engine::GameObject* slot = objParent.get();
    if (!slot) {
        // No slot to go to: the piece stays where it is and the station moves on.
        wrapSushiState = WrapSushiState::waitToUse;
        if (WrapSushiManager* manager = WrapSushiManager::Find()) manager->NextPhase();
        return;
    }
    engine::Transform& t = transform();
    const engine::Vec2 target = slot->transform().position().xy();
    const engine::Vec2 before = t.position().xy();
    const bool there = engine::StepToward(t, target, moveSpeed);
    // Shrinks with the way still to go, measured before this frame's step.
    const float whole = originDis.Length();
    // r falls from 1 to 0 on the way. If kSlotScale were 0.5, the scale half way would be 0.5 +
    // 0.5 * 0.5 = 0.75. A piece that starts on its slot has no distance to divide by and takes r
    // as 0.
    const float r = whole > 1e-6f ? engine::Vec2::Distance(target, before) / whole : 0.0f;
    const float scale = there ? kSlotScale : r + (1 - r) * kSlotScale;
    t.localScale = {scale, scale, scale};
    if (!there) return;
    // Leaving the finished state before calling the manager makes sure that NextPhase is called
    // once for this piece.
    wrapSushiState = WrapSushiState::waitToUse;
    if (WrapSushiManager* manager = WrapSushiManager::Find()) manager->NextPhase();
}

void WrapSushi::ShowFold() {
    engine::SkeletonAnimation* body = sushi.get();
    if (!body || phaseNames.empty()) return;
    const int last = static_cast<int>(phaseNames.size()) - 1;
    // The drawn fold follows the rule's fold: a finished fold is drawn shut before the next
    // fold's animation takes over (it starts from the first fold shut).
    const bool behind = shownPhase_ < curPhase;
    // While the drawing is a fold behind, it aims at the shut position and not at angleMove, which
    // already belongs to the next fold.
    const float target = behind ? kFoldDegrees : angleMove;
    const float dt = engine::Engine::Get().clock().deltaTime();
    const float before = shownDegrees_;
    const float most = kFoldFollowDegreesPerSecond * dt;
    // Moves by at most this frame's share in either direction: a limit of 300 degrees per second
    // and a frame of 0.02 seconds allow 6 degrees.
    shownDegrees_ += std::clamp(target - shownDegrees_, -most, most);
    // The last clip has no successor, so the drawing stays on it, fully shut.
    if (behind && shownDegrees_ >= kFoldDegrees && shownPhase_ < last) {
        ++shownPhase_;
        shownDegrees_ = 0;
    } else if (foldShown_ && before == shownDegrees_) {
        // An unchanged fold needs no new pose, except on the first call, where 0 degrees must be
        // drawn once although nothing has moved.
        return;
    }
    foldShown_ = true;
    const std::string& clip = phaseNames[static_cast<std::size_t>(std::min(shownPhase_, last))];
    body->SetPoseAt(clip, shownDegrees_ / kFoldDegrees * body->ClipDuration(clip));
}

void WrapSushi::SetAnimatorState(int state) {
    if (engine::Animator* a = animator.get()) a->SetInteger(kStateParameter, state);
}

}  // namespace stations::wrapping
