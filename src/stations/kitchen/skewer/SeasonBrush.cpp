/*
 * Runs a seasoning tool as a small state machine: Init takes it from blank to wait, a press on its
 * moving part to move, and Back returns it to wait. While it is in move the tool follows the
 * finger, and touches arrive through DoSomething. Soy is laid on a piece at once, whereas a shaker
 * enters touch, ignores the finger, and drops its layers after a delay. listTouch keeps a piece
 * from being seasoned twice by the same tool, and listSeason remembers the layers so that
 * RemoveSeason can fade them.
 */
#include "stations/kitchen/skewer/SeasonBrush.h"

#include <algorithm>

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "presentation/AudioManager.h"
#include "presentation/VoiceManager.h"
#include "stations/kitchen/skewer/Fork.h"
#include "stations/kitchen/skewer/Soy.h"

namespace stations::skewer {

namespace {

void PlayEffect(const char* name) {
    presentation::AudioManager::Instance().PlayEffect(name);
}

}  // namespace

void SeasonBrush::Start() {
    if (engine::GameObject* moving = objBrush.get())
        originPos = moving->transform().position().xy();
    if (!Voice.empty()) presentation::VoiceManager::Instance().PlayVoices(Voice);
}

void SeasonBrush::Init() {
    if (seasonBrushBrushState != SeasonBrushBrushState::blank) return;
    if (!isShaker()) {
        engine::SkeletonAnimation* skeleton = brush.get();
        // Without a dip clip no completion would ever arrive and the brush would stay blank, so in
        // that case it becomes ready at once.
        if (skeleton && skeleton->HasClip(kDipClip)) {
            engine::Ref<SeasonBrush> self(this);
            skeleton->onComplete.AddListener(
                [self](const std::string& clip) {
                    if (self) self->FinishedAnimation("complete", clip);
                },
                this);
            skeleton->PlayAnimation(kDipClip, 1);
        } else {
            seasonBrushBrushState = SeasonBrushBrushState::wait;
        }
    } else {
        seasonBrushBrushState = SeasonBrushBrushState::wait;
    }
    WaitToIdle(kIdleAfterSeconds);
}

void SeasonBrush::FinishedAnimation(const std::string& type, const std::string& clip) {
    if (type != "complete") return;
    // The listener also hears the brushing clip end; testing both clip and state lets nothing but
    // the dip make the brush ready.
    if (clip == kDipClip && seasonBrushBrushState == SeasonBrushBrushState::blank)
        seasonBrushBrushState = SeasonBrushBrushState::wait;
}

void SeasonBrush::WaitToIdle(float seconds) {
    engine::Ref<SeasonBrush> self(this);
    gameObject().StartSequence(engine::Sequence().Wait(seconds).Do([self] {
        if (self) self->SetState(kAtRest);
    }));
}

void SeasonBrush::SetState(int value) {
    if (engine::Animator* a = animator.get()) a->SetInteger(kStateParameter, value);
}

void SeasonBrush::Update() {
    switch (seasonBrushBrushState) {
        case SeasonBrushBrushState::wait:
            UpdateWait();
            break;
        case SeasonBrushBrushState::move:
            UpdateMove();
            break;
        case SeasonBrushBrushState::blank:
        case SeasonBrushBrushState::touch:
        case SeasonBrushBrushState::back:
            break;
    }
}

void SeasonBrush::UpdateWait() {
    engine::GameObject* moving = objBrush.get();
    if (!moving || core::PressedObject() != moving) return;
    if (isShaker()) SetState(kHeld);
    PlayEffect("按钮");
    seasonBrushBrushState = SeasonBrushBrushState::move;
}

void SeasonBrush::UpdateMove() {
    engine::GameObject* moving = objBrush.get();
    if (!moving) return;
    const engine::Vec2 at = core::TouchWorldPoint();
    moving->transform().SetPosition({at.x, at.y, 0});
    // Let go on the brush itself (where it hangs under the finger): it goes home.
    if (core::ReleasedObject() == moving) Back();
}

void SeasonBrush::Back() {
    SetState(kAtRest);
    if (engine::GameObject* moving = objBrush.get())
        moving->transform().SetPosition({originPos.x, originPos.y, 0});
    // Clears any turn left on the animated part, so that the tool stands upright at home.
    if (engine::Animator* a = animator.get()) a->transform().localEulerAngles = {};
    seasonBrushBrushState = SeasonBrushBrushState::wait;
}

// Compares by identity, so two pieces of the same kind count separately.
bool SeasonBrush::Touched(const engine::GameObject& obj) const {
    return std::any_of(listTouch.begin(), listTouch.end(),
                       [&](const engine::ObjectHandle& h) { return h.get() == &obj; });
}

Soy* SeasonBrush::SpawnLayer(engine::GameObject& obj, Fork& fork) {
    if (!prefSeason) {
        engine::LogWarning("skewer: brush without a layer template");
        return nullptr;
    }
    engine::GameObject& layer = prefSeason();
    layer.SetParent(&obj, false);
    layer.transform().localPosition = {};
    Soy* soy = layer.GetComponent<Soy>();
    if (!soy) return nullptr;
    // Recorded so that RemoveSeason can find the layer later, even after the moving part has been
    // destroyed.
    listSeason.emplace_back(soy);
    soy->Grow(fork);
    return soy;
}

void SeasonBrush::DoSomething(engine::GameObject& obj, Fork& fork) {
    if (!isShaker()) {
        PlayEffect("刷1");
        MakeSeason(obj, fork);
        return;
    }
    // The state is not tested for a shaker: the first piece already sets touch, and the skewer's
    // other pieces follow in the same loop and must still get their layers.
    if (Touched(obj)) return;
    // Switched off before the jump, so that moving the shaker cannot touch another skewer's area
    // on the way.
    if (engine::Collider2D* area = box.get()) area->SetEnabled(false);
    // Noted now rather than when the layer drops, so a further touch during the wait cannot season
    // the piece again.
    listTouch.emplace_back(&obj);
    if (engine::ParticleBurst* powder = ps.get()) powder->Play();
    SetState(kSprinkling);
    if (engine::GameObject* moving = objBrush.get()) {
        engine::Vec2 over = fork.transform().position().xy();
        if (engine::GameObject* area = fork.objCollisionRoast.get())
            over = area->transform().position().xy();
        // With the grill area at (2, -1) the shaker goes to (3.5, 0.5), up and to the right of it.
        over = over + kOverSkewer;
        moving->transform().SetPosition({over.x, over.y, 0});
    }
    // All pieces of a skewer are touched at once: one sound for them.
    PlayOncePerFrame("加粉末");
    WaitToDrop(kSprinkleSeconds, obj, fork);
    seasonBrushBrushState = SeasonBrushBrushState::touch;
}

// With three pieces touched in frame 500, the first call stores 500 and plays; the other two find
// the same number and return.
void SeasonBrush::PlayOncePerFrame(const char* effect) {
    const std::uint64_t frame = engine::Engine::Get().clock().frameCount();
    if (effectFrame_ == frame) return;
    effectFrame_ = frame;
    PlayEffect(effect);
}

// Soy needs the brush in the player's hand: a piece touching it while it waits at home gets no
// layer.
void SeasonBrush::MakeSeason(engine::GameObject& obj, Fork& fork) {
    if (seasonBrushBrushState != SeasonBrushBrushState::move || Touched(obj)) return;
    SpawnLayer(obj, fork);
    if (engine::SkeletonAnimation* skeleton = brush.get()) skeleton->PlayAnimation(kBrushClip, 1);
    listTouch.emplace_back(&obj);
}

// The piece or the skewer may be gone when the wait ends, so both are held as references and
// tested then. The layer is skipped in that case, but the area still comes back on, the powder
// stops and the shaker goes home.
void SeasonBrush::WaitToDrop(float seconds, engine::GameObject& obj, Fork& fork) {
    engine::Ref<SeasonBrush> self(this);
    engine::ObjectHandle piece(&obj);
    engine::Ref<Fork> skewer(&fork);
    gameObject().StartSequence(engine::Sequence().Wait(seconds).Do([self, piece, skewer] {
        if (!self) return;
        if (engine::GameObject* o = piece.get(); o && skewer) self->SpawnLayer(*o, *skewer);
        if (engine::Collider2D* area = self->box.get()) area->SetEnabled(true);
        if (engine::ParticleBurst* powder = self->ps.get()) powder->Stop();
        self->Back();
    }));
}

void SeasonBrush::RemoveBrush() {
    if (engine::GameObject* moving = objBrush.get()) moving->Destroy();
}

void SeasonBrush::RemoveSeason() {
    for (const engine::Ref<Soy>& layer : listSeason)
        if (Soy* soy = layer.get()) soy->StartRemove();
}

}  // namespace stations::skewer
