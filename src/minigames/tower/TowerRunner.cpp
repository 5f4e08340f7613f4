/*
 * Moves the tower's climber: it runs from wall to wall on its own, and a tap lifts it through the
 * floor above to land there. Update drives the run, the rise, the tap streak and the fall check,
 * while the collision and trigger handlers record landings, turn at walls and start pickups or the
 * finish. Teleports, the finish, the fall and the revive switch `_isupdate` off and steer the body
 * themselves through delayed steps. Those steps run on the scene controller, so they go on while
 * the runner is inactive and test their references before use.
 */
#include "minigames/tower/TowerRunner.h"

#include <cmath>

#include "core/TouchProbe.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/tween/Tween.h"
#include "minigames/tower/TowerBursts.h"
#include "minigames/tower/TowerLevels.h"
#include "minigames/tower/TowerManager.h"
#include "minigames/tower/TowerNames.h"
#include "presentation/AudioManager.h"

namespace minigames::tower {

namespace {

engine::Clock& Clock() {
    return engine::Engine::Get().clock();
}

void Sound(const std::string& name, bool loop = false) {
    presentation::AudioManager::Instance().PlayEffect(name, loop);
}

// Where the floor the runner comes down on stands after a teleport, from the runner's middle
// when the rebuild is asked for (the floors come 0.2 s later). The down-teleport drops it at
// 5 units/s, 1.4 down by then; the up-teleport and the revive throw it up at 8 units/s with
// its box off or passing for 0.5 s, and it comes down on a floor just above where it was.
constexpr float kDownLandingFloor = -2.2f;
constexpr float kUpLandingFloor = 1.0f;

// How far a runner caught on a seam between two floor parts is lifted to free it.
constexpr float kSeamStep = 0.05f;

// Runs `action` after `seconds` of game time on the scene controller's object: the runner is
// switched off during the up-teleport, and a switched-off object runs no sequences.
void Later(float seconds, std::function<void()> action) {
    // Without a scene controller the action is dropped, not run at once. An action can outlive
    // what it was scheduled for, so whatever it captures has to be a Ref or a handle that it tests
    // when it runs.
    TowerManager* manager = TowerManager::Find();
    engine::GameObject* host = manager ? &manager->gameObject() : nullptr;
    if (!host) return;
    host->StartSequence(engine::Sequence().Wait(seconds).Do(std::move(action)));
}

}  // namespace

// Until the first landing the jump target is 2 above the starting point; Land and Jump then
// replace its height with one measured from a floor.
void TowerRunner::Awake() {
    v = transform().position() + engine::Vec3{0, 2, 0};
    _isupdate = true;
    _jumpTime = Tuning().firstJumpSeconds;
    if (engine::GameObject* b = body()) _runnerDB = b->GetComponent<engine::SkeletonAnimation>();
    if (engine::SkeletonAnimation* skel = _runnerDB.get()) {
        // The listener holds a checked Ref, since the skeleton may still report a finished clip
        // when this component has gone.
        engine::Ref<TowerRunner> self(this);
        skel->onComplete.AddListener([self](const std::string& clip) {
            if (self) self->OnRun(clip);
        });
    }
}

// Clearing the names is what mutes the sounds: the checks for an empty `_run` or `_land` elsewhere
// in this class then skip them.
void TowerRunner::Start() {
    // Muted effects: the running and jumping sounds stay silent.
    if (presentation::AudioManager::Instance().IsMuteEffect()) _run.clear(), _land.clear();
    if (!_run.empty()) Sound(_run, true);
}

// The picture is whichever child was added first, so a child put in front of it would be hidden,
// shrunk and animated in its place.
engine::GameObject* TowerRunner::body() const {
    const auto& children = gameObject().children();
    return children.empty() ? nullptr : children.front();
}

// This is the middle of the slab; the walkable top is half the slab's thickness higher.
float TowerRunner::FloorY(engine::GameObject& ground) const {
    return ground.transform().position().y;
}

void TowerRunner::SetDrop(bool drop, float droptime, float maxHigh) {
    _drop = drop;
    _droptime = droptime;
    _maxHigh = maxHigh;
    // The floor the runner stands on when a crumbling level starts counts as landed on, so
    // that standing still is no way to stay up.
    CrumbleUnder();
}

// Does nothing during a rise, because `floor_` may then be a floor that the runner is just passing
// through. Solid parts are children, so the name that marks iron is read from the parent, and the
// whole floor goes, not one part.
void TowerRunner::CrumbleUnder() {
    if (engine::GameObject* ground = floor_.get(); _drop && ground && riseLeft_ <= 0) {
        engine::GameObject* floor = ground->parent() ? ground->parent() : ground;
        if (floor->name() != kIronName) Crumble(*floor);
    }
}

// No floor starts to crumble while held. On release the floor underfoot is counted at once,
// because its landing was skipped and standing still brings no new one.
void TowerRunner::HoldCrumble(bool held) {
    const bool released = crumbleHeld_ && !held;
    crumbleHeld_ = held;
    if (released) CrumbleUnder();
}

void TowerRunner::Update() {
    const float dt = Clock().deltaTime();
    auto* rb = gameObject().GetComponent<engine::Rigidbody2D>();
    // Counted down before the `_isupdate` check, so a rise under way would still end while
    // steering is off. That is why the code which takes the runner over cancels the rise or zeroes
    // `riseLeft_` first: EndRise would otherwise pull it back to the old target height.
    if (riseLeft_ > 0) {
        riseLeft_ -= dt;
        if (riseLeft_ <= 0) EndRise();
    }
    // From here on the run is steered. With the flag off, the velocities set by the teleports, the
    // fall and the revive are left alone.
    if (!_isupdate) return;
    CheckAreas();
    if (rb) {
        // Pressed against a wall whose touch came while a turn was not allowed: turn now.
        if (riseLeft_ <= 0 && std::abs(rb->velocity().x) < 0.05f * std::abs(_runnerspeed)) {
            // The run speed is set again every steered frame, so a sideways speed under 5% of it
            // means that something solid is holding the runner. During a rise the box is a trigger
            // and nothing holds it, so the test is skipped.
            if (TouchingWallAhead()) {
                ChangeDirection();
            } else if (std::abs(rb->velocity().y) < 0.05f) {
                // Caught on the seam where two floor parts meet (the lift beside a half
                // floor): a small step up frees it.
                engine::Vec3 p = transform().position();
                p.y += kSeamStep;
                transform().SetPosition(p);
            }
        }
        // Only the sideways speed is forced. The vertical part is kept, which lets gravity act and
        // preserves the constant speed that StartRise gave.
        rb->SetVelocity({_runnerspeed, rb->velocity().y});
    }
    OnClick();
    SetHighText();
    // A tap sets this to 2 and it drains at 5 per second, so a streak ends after 0.4 s of game
    // time without another jump. The pitch doubles as the mark of a streak: once it is back at 1
    // the reset does not run again.
    if (_timeOnClick > 0) {
        _timeOnClick -= 5 * dt;
    } else if (_landPitch != 1) {
        // The streak is over: jumps start slow again.
        _force = 1.5f;
        if (engine::SkeletonAnimation* skel = _runnerDB.get()) skel->timeScale = 1;
        _jumpTime = Tuning().streakJumpSeconds;
        _landPitch = 1;
    }
    // Despite its name the flag means that the runner is being watched for a fall. Fall clears it
    // and Continue sets it again. The drop is measured from the camera, not from the last floor.
    if (_isFail) {
        view.Follow(transform().position(), Clock().deltaTime());
        if (engine::Camera* cam = view.camera.get())
            _failHigh = cam->transform().position().y - transform().position().y;
        if (_failHigh >= Tuning().fallDistance) Fall();
    }
}

void TowerRunner::OnClick() {
    // With several fingers down in one frame the first one jumps and clears `_isjump`; the others
    // find it false and return.
    for (const engine::Vec2 point : core::TouchesBegan()) Jump(point);
}

// `_isjump` means that a jump is available. Land sets it, also for floors passed during a rise, so
// a quick second tap can start a new rise from there before the runner has come down.
void TowerRunner::Jump(engine::Vec2 screenPixels) {
    if (!_isjump) return;
    presentation::AudioManager::Instance().StopEffect(_run);
    if (engine::SkeletonAnimation* skel = _runnerDB.get()) skel->PlayAnimation("Jump2", 1);
    if (engine::Camera* cam = view.camera.get()) {
        const engine::Vec2 at = cam->ScreenToWorld(screenPixels);
        PlayTowerBurst({at, 0}, TowerBurst::tap, &cam->gameObject());
    }
    const float dt = Clock().deltaTime();
    // Restarts the streak's countdown in Update.
    _timeOnClick = 2;
    // The jump sound rises with a fast streak of taps and drops back when the streak ends.
    if (!_land.empty()) presentation::AudioManager::Instance().PlayEffect(_land, false, _landPitch);
    _landPitch += 2 * dt;
    _force += 5 * dt;
    // Quick taps shorten the rise by one frame's time per jump, 1/60 s at 60 frames a second,
    // until the minimum is reached. The animation speeds up along with it.
    if (_jumpTime > Tuning().minJumpSeconds) {
        if (engine::SkeletonAnimation* skel = _runnerDB.get()) skel->timeScale += dt;
        _jumpTime -= dt;
    }
    // Cleared before the rise starts, so that the next jump needs another floor to be met.
    _isjump = false;
    // The floor may have moved since the landing (a leaping floor carries the runner).
    if (engine::GameObject* floor = floor_.get()) v.y = FloorY(*floor) + 2.5f;
    StartRise();
    // The background is not extended while the camera follows along a bridge.
    if (!view.following) {
        TowerManager& manager = TowerManager::Instance();
        const float y = transform().position().y;
        manager.AddBGLength(y);
        if (_force > 16) manager.AddBGLength(y);
    }
}

// As a trigger the box goes through floors and walls but still reports them, which is how a rise
// can pass a slab from below. Solid again, it stands on them.
void TowerRunner::SetSolid(bool solid) {
    if (auto* box = gameObject().GetComponent<engine::BoxCollider2D>()) box->isTrigger = !solid;
}

void TowerRunner::SetBoxEnabled(bool enabled) {
    if (auto* box = gameObject().GetComponent<engine::BoxCollider2D>()) box->SetEnabled(enabled);
}

// The rise is a straight line at constant speed with gravity off. From y 3.6, with the floor at 3,
// the target is 5.5; with a rise of 0.25 s the speed is 1.9 / 0.25 = 7.6. The lower bound on the
// time prevents a division by zero.
void TowerRunner::StartRise() {
    SetSolid(false);
    auto* rb = gameObject().GetComponent<engine::Rigidbody2D>();
    const float y = transform().position().y;
    riseLeft_ = std::max(_jumpTime, 1e-3f);
    riseTarget_ = v.y;  // floors passed on the way change the next jump's target, not this one
    riseSpeed_ = (riseTarget_ - y) / riseLeft_;
    if (rb) {
        rb->SetGravityScale(0);
        rb->SetVelocity({_runnerspeed, riseSpeed_});
    }
}

// The last frame may run past the end of the rise, so the height is set exactly to the target. The
// box turns solid there, above the slab just passed, and gravity then lowers the runner onto it.
void TowerRunner::EndRise() {
    riseLeft_ = 0;
    engine::Vec3 p = transform().position();
    p.y = riseTarget_;
    transform().SetPosition(p);
    SetSolid(true);
    if (auto* rb = gameObject().GetComponent<engine::Rigidbody2D>()) {
        rb->SetGravityScale(Tuning().gravityScale);
        rb->SetVelocity({rb->velocity().x, 0});
    }
}

// Stops the rise where it is and restores gravity. Unlike EndRise it neither moves the runner nor
// makes its box solid; the teleports that call it manage the box themselves.
void TowerRunner::CancelRise() {
    if (riseLeft_ <= 0) return;
    riseLeft_ = 0;
    if (auto* rb = gameObject().GetComponent<engine::Rigidbody2D>())
        rb->SetGravityScale(Tuning().gravityScale);
}

void TowerRunner::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject& other = collision.gameObject();
    if (other.CompareTag(kWallTag) && Ahead(other)) ChangeDirection();
    // A floor touched from below (a bump of the head) is no landing.
    if (other.CompareTag(kGroundTag) && FloorY(other) < transform().position().y) {
        if (!_run.empty() && _isupdate) {
            presentation::AudioManager::Instance().StopEffect(_run);
            Sound(_run, true);
        }
        // Landing comes first, so `floor_` is up to date before the floor starts to crumble.
        // Floors merely passed in a rise go through the trigger handler, which lands on them
        // without crumbling them.
        Land(other);
        engine::GameObject* floor = other.parent() ? other.parent() : &other;
        if (_drop && floor->name() != kIronName) Crumble(*floor);
    }
}

// The target is 2.5 above the floor landed on. With floors 1.5 apart, a floor at 3 gives 5.5,
// which is 1 above the middle of the next slab at 4.5.
void TowerRunner::Land(engine::GameObject& ground) {
    _isjump = true;
    floor_ = &ground;
    v.y = FloorY(ground) + 2.5f;
}

void TowerRunner::Crumble(engine::GameObject& floor) {
    if (crumbleHeld_) return;
    if (engine::Camera* cam = view.camera.get()) {
        engine::GameObject& c = cam->gameObject();
        engine::Tween::PunchPosition(c, {0, 0.12f, 0}, 0.1f, 10, 1)
            .OnComplete([h = engine::ObjectHandle(&c)] {
                if (engine::GameObject* o = h.get()) o->transform().localEulerAngles = {};
            });
    }
    // The debris is a child of the floor and goes when the floor does.
    if (floor.transform().localScale.x >= 1) {
        auto& debris = engine::Engine::Get().world().CreateObject("fragment", &floor);
        debris.transform().localPosition = {0, -0.2f, 0};
        auto& burst = debris.AddComponent<engine::ParticleBurst>();
        burst.count = 14;
        burst.speed = 2;
        burst.gravity = 6;
        burst.lifetime = 0.8f;
        burst.particleSize = 0.18f;
        burst.color = engine::Color::Hex(0x8D6E63);
        burst.directionDegrees = -90;
        burst.spreadDegrees = 160;
        burst.sortingLayer = 12;
        burst.Play();
    }
    // The floor blinks until it goes.
    for (engine::GameObject* part : floor.children())
        if (part->GetComponent<engine::SpriteRenderer>() && part->CompareTag(kGroundTag))
            engine::Tween::Fade(*part, 0.5f, 0.5f).SetLoops(-1, engine::LoopType::Restart);
    // The floor may be gone before its time, for instance through an earlier landing on it that
    // set its own timer, so the delayed step holds a handle and checks it.
    engine::ObjectHandle handle(&floor);
    Later(_droptime, [handle] {
        if (engine::GameObject* f = handle.get()) f->Destroy();
    });
}

void TowerRunner::CheckAreas() {
    // A rising runner is a trigger itself, and two trigger areas do not meet in the physics:
    // the pickups, the finish and the bridge markers are looked up under the runner's box.
    const engine::Vec3 p = transform().position();
    // The circle's radius is half the runner's height, around its middle. Walls and ground are
    // left out on purpose: this runs every steered frame, and they would count as touched again
    // each time.
    for (engine::Collider2D* area :
         engine::PhysicsSystem::Get().OverlapCircleAll(p.xy(), kRunnerHeight * 0.5f)) {
        if (!area->isTrigger || area->gameObject().destroyPending()) continue;
        if (area->CompareTag(kEndTag) || area->CompareTag(kBoostTag) || area->CompareTag(kUpTag) ||
            area->CompareTag(kDownTag) || area->CompareTag(kCameraFollowTag))
            OnTriggerEnter2D(*area);
    }
}

void TowerRunner::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& o = other.gameObject();
    // A pickup can be reported both by the physics and by CheckAreas. It is marked for destruction
    // on first use, so this check stops a second teleport or boost from the same one.
    if (o.destroyPending()) return;  // used up already this frame
    engine::Ref<TowerRunner> self(this);
    if (other.CompareTag(kEndTag)) Finish(o);
    if (other.CompareTag(kBoostTag)) {
        o.Destroy();
        _force = 3;
        if (auto* boost = gameObject().FindChild(kRunnerBoost))
            if (auto* burst = boost->GetComponent<engine::ParticleBurst>()) burst->Play();
        Later(5, [self] {
            if (!self || !self->_ondestroy) return;
            if (auto* boost = self->gameObject().FindChild(kRunnerBoost))
                if (auto* burst = boost->GetComponent<engine::ParticleBurst>()) burst->Stop();
            self->_force = 1.5f;
        });
    }
    if (other.CompareTag(kUpTag) || other.CompareTag(kDownTag)) {
        const bool up = other.CompareTag(kUpTag);
        engine::GameObject* gate = up ? _deliveryUpDB.get() : _deliveryDownDB.get();
        if (gate) {
            gate->SetActive(true);
            engine::ObjectHandle g(gate);
            engine::Tween::MoveLocal(*gate, {up ? 0.0f : -0.5f, -Tuning().cameraLead, 7},
                                     up ? 0.5f : 0.1f);
            // Used when the gate has no skeleton to take the clip's length from.
            float length = 0.5f;
            if (auto* skel = gate->GetComponent<engine::SkeletonAnimation>()) {
                const std::string clip = up ? "Idle" : "Idle3";
                skel->PlayAnimation(clip, 1);
                length = skel->ClipDuration(clip);
            }
            // After its clip the gate slides out to the right and is then parked, inactive, on the
            // left, ready to slide in again at the next teleport.
            Later(length, [g] {
                engine::GameObject* gg = g.get();
                if (!gg) return;
                engine::Tween::MoveLocal(*gg, {15, -Tuning().cameraLead, 10}, 0.5f).OnComplete([g] {
                    if (engine::GameObject* ggg = g.get()) {
                        ggg->transform().localPosition = {-15, -Tuning().cameraLead, 0};
                        ggg->SetActive(false);
                    }
                });
            });
        }
        // The position is copied before the pickup is destroyed, as the move and the burst both
        // need it.
        const engine::Vec3 at = o.transform().position();
        engine::Tween::Move(gameObject(), {at.x, at.y, transform().position().z}, 0.1f);
        PlayTowerBurst(at, up ? TowerBurst::teleportUp : TowerBurst::teleportDown);
        Sound(up ? "反弹1" : "向下传送");
        Sound(up ? "win" : "反弹1");
        o.Destroy();
        if (up)
            TeleportUp(1);
        else
            TeleportDown(-1);
    }
    // While rising, the runner's box is a trigger, so walls and floors arrive here instead of in
    // OnCollisionEnter2D.
    if (other.CompareTag(kWallTag) && Ahead(o)) ChangeDirection();
    if (other.CompareTag(kGroundTag)) Land(o);
    if (other.CompareTag(kCameraFollowTag)) {
        view.PassBridgeMarker(o.transform().position().x, transform().position().x);
        o.Destroy();
    }
}

// With the runner at x 3 facing left (-1), a wall at 5 gives (5 - 3) * -1 = -2: it is behind and
// ignored. The same wall gives 2 when the runner faces right.
bool TowerRunner::Ahead(const engine::GameObject& wall) const {
    // A wall behind the runner (touched again as it rises or settles) does not turn it back
    // into that wall.
    return (wall.transform().position().x - transform().position().x) * static_cast<float>(_dir) >
           0;
}

// Looks 0.05 beyond the runner's leading edge, at the height of its middle. It needs no new touch
// event, so it also finds a wall that the runner was already pressed against.
bool TowerRunner::TouchingWallAhead() const {
    const engine::Vec3 p = transform().position();
    const engine::Vec2 probe{p.x + static_cast<float>(_dir) * (kRunnerWidth * 0.5f + 0.05f), p.y};
    for (engine::Collider2D* hit : engine::PhysicsSystem::Get().OverlapPointAll(probe))
        if (hit->CompareTag(kWallTag)) return true;
    return false;
}

// Turns are at least 0.3 s of game time apart, so one wall reported several times turns the runner
// once. `_dir` and `_runnerspeed` flip together and have to keep matching signs: the wall tests
// use one, the movement the other.
void TowerRunner::ChangeDirection() {
    if (!_isDir) return;
    _isDir = false;
    if (engine::SkeletonAnimation* skel = _runnerDB.get()) skel->PlayAnimation("Jump2", 1);
    Sound("kick");
    _dir = -_dir;
    _runnerspeed = -_runnerspeed;
    transform().localScale = {static_cast<float>(_dir), 1, 1};
    // On the controller: an up-teleport right after the turn switches the runner off, and a
    // switched-off object runs no sequences.
    engine::Ref<TowerRunner> self(this);
    Later(0.3f, [self] {
        if (self) self->_isDir = true;
    });
}

// Height is shown in floors: y 4.5 with floors 1.5 apart gives 3. Below the ground floor it stays
// 0.
void TowerRunner::SetHighText() {
    const float y = transform().position().y;
    const float h = y >= 0 ? y / kFloorStep : 0;
    if (TowerManager* manager = TowerManager::Find()) manager->SetHighText(h);
}

// Called when a clip finishes. The jump clip hands back to running, while the end of a pass of
// "Run" is ignored so that it is not started over.
void TowerRunner::OnRun(const std::string& clip) {
    if (clip == "Run") return;
    if (engine::SkeletonAnimation* skel = _runnerDB.get()) skel->PlayAnimation("Run", 0);
}

void TowerRunner::JumpBy(float dy) {
    // Up or down the tower, never below the ground floor nor above the top; passing through
    // the floors on the way.
    engine::Transform& t = transform();
    engine::Vec3 p = t.position();
    p.y += dy;
    // Clamping also moves the runner to x 0. From y 10, a drop of 17 would give -7, so it ends at
    // (0, -2.8).
    if (p.y < -2.8f) p = {0, -2.8f, p.z};
    if (p.y > _maxHigh) p = {0, _maxHigh, p.z};
    t.SetPosition(p);
    SetSolid(false);
}

void TowerRunner::RebuildUnder(float landingFloor, int safety) {
    // The builder lays its first piece 2 under the position it is given; shifted so that the
    // safe piece is the floor the runner comes down on.
    const float firstPiece = landingFloor - kFloorStep * static_cast<float>(safety);
    // For a landing floor of -2.2 and safety 2, the first piece belongs at -2.2 - 3 = -5.2 from
    // the runner, so the position passed is -3.2 from it. Two floors of 1.5 above the first piece
    // is -2.2 again. The runner must already be in its new place, since its position is read here.
    TowerManager::Instance().RebuildAfterTeleport(
        transform().position() + engine::Vec3{0, firstPiece + 2, 0}, safety);
}

// The steps are chained: shrink and slow down, move, rebuild the tower around the new place, then
// fall onto the safe floor. The box stays off until after the rebuild, so old floors cannot catch
// the runner.
void TowerRunner::TeleportDown(int dir) {
    presentation::AudioManager::Instance().StopEffect(_run);
    view.StopFollowing();
    SetBoxEnabled(false);
    CancelRise();
    _isupdate = false;
    Clock().SetTimeScale(0.2f);
    if (engine::GameObject* b = body()) engine::Tween::Scale(*b, 0.0f, 0.2f);
    engine::Ref<TowerRunner> self(this);
    // Delays count game time: at a time scale of 0.2 these 0.2 s last about one real second.
    Later(0.2f, [self, dir] {
        if (!self) return;
        self->JumpBy(17.0f * static_cast<float>(dir));
        Later(0.2f, [self, dir] {
            if (!self) return;
            self->RebuildUnder(kDownLandingFloor, 2);
            Clock().SetTimeScale(0.3f);
            auto* rb = self->gameObject().GetComponent<engine::Rigidbody2D>();
            if (dir <= 0) {
                self->_time = 0.1f;
                if (rb) rb->SetVelocity({0, -5});
            } else {
                self->_time = 0.3f;
                if (rb) rb->SetVelocity({0, 16});
            }
            PlayTowerBurst(self->transform().position(), TowerBurst::teleportDown);
            Sound("反弹1");
            if (engine::Camera* cam = self->view.camera.get()) {
                const engine::Vec3 p = self->transform().position();
                engine::Tween::Move(cam->gameObject(), {p.x, p.y + 6.5f, p.z - 10}, 0.5f)
                    .SetEase(engine::Ease::OutElastic)
                    .OnComplete([self] {
                        // The end of the camera's move hands the runner back to Update and
                        // restores normal time.
                        if (!self) return;
                        self->v.y = self->transform().position().y + 2.5f;
                        self->view.following = false;
                        self->_isupdate = true;
                        Clock().SetTimeScale(1);
                    });
            }
            Later(self->_time, [self] {
                if (!self) return;
                if (engine::GameObject* b = self->body()) engine::Tween::Scale(*b, 1.0f, 0.3f);
                self->SetBoxEnabled(true);
                self->SetSolid(true);
            });
        });
    });
}

// The runner is inactive while the veil darkens, so this sequence cannot depend on it. The same
// follow-up runs when the fade completes or, without a veil, after the same 0.7 s.
void TowerRunner::TeleportUp(int dir) {
    _isupdate = false;
    presentation::AudioManager::Instance().StopEffect(_run);
    view.StopFollowing();
    CancelRise();
    SetBoxEnabled(false);
    gameObject().SetActive(false);
    engine::Ref<TowerRunner> self(this);
    engine::SpriteRenderer* veil = _mask.get();
    auto afterVeil = [self, dir] {
        if (!self) return;
        self->gameObject().SetActive(true);
        if (engine::SpriteRenderer* m = self->_mask.get())
            engine::Tween::Fade(*m, 0, 1).SetEase(engine::Ease::InCubic);
        // Moved after it is active again and before the rebuild, which takes the runner's position
        // as its reference.
        self->JumpBy(20.0f * static_cast<float>(dir));
        Later(0.2f, [self, dir] {
            if (!self) return;
            self->RebuildUnder(kUpLandingFloor, 4);
            Clock().SetTimeScale(0.6f);
            auto* rb = self->gameObject().GetComponent<engine::Rigidbody2D>();
            self->_time1 = dir <= 0 ? 0.1f : 0.5f;
            if (rb) rb->SetVelocity({0, dir <= 0 ? -5.0f : 8.0f});
            // For an upward throw the box comes back after 0.5 s, by when the runner has risen
            // past the floor it is to land on. Steering waits until 1.2 s, so it drops onto that
            // floor without running sideways.
            Later(self->_time1, [self] {
                if (!self) return;
                self->SetBoxEnabled(true);
                self->SetSolid(true);
            });
            Later(1.2f, [self] {
                if (!self) return;
                self->v.y = self->transform().position().y + 2.5f;
                self->_isupdate = true;
                Clock().SetTimeScale(1);
                self->view.following = false;
            });
            PlayTowerBurst(self->transform().position(), TowerBurst::teleportUp);
            Sound("反弹1");
            Sound("win");
            if (engine::Camera* cam = self->view.camera.get()) {
                const engine::Vec3 p = self->transform().position();
                cam->transform().SetPosition({p.x, p.y + 6.5f, p.z - 10});
            }
        });
    };
    if (veil)
        engine::Tween::Fade(*veil, 0.7f, 0.7f).OnComplete(afterVeil);
    else
        Later(0.7f, afterVeil);
}

// The finish area is found again on every steered frame, so `finished_` keeps the sequence to one
// run. Zeroing `riseLeft_` stops EndRise from moving the runner afterwards.
void TowerRunner::Finish(engine::GameObject& end) {
    if (finished_) return;
    finished_ = true;
    riseLeft_ = 0;
    const engine::Vec3 p = transform().position();
    if (engine::Camera* cam = view.camera.get()) {
        engine::Tween::Move(cam->gameObject(), {p.x, p.y, p.z - 10}, 1);
        // The view narrows as a perspective camera's field of view would (from 90 degrees).
        const float target = Tuning().cameraSize *
                             std::tan(Tuning().finishFieldOfView * 0.5f * 3.14159265f / 180.0f);
        engine::Ref<engine::Camera> c(cam);
        engine::Tween::To(
            cam->gameObject(), [c] { return c ? c->orthographicSize : 0.0f; },
            [c](float s) {
                if (c) c->orthographicSize = s;
            },
            target, 2);
    }
    if (engine::GameObject* b = body()) b->SetActive(false);
    engine::Ref<TowerRunner> self(this);
    if (engine::SkeletonAnimation* endSkel = _endDB.get()) {
        endSkel->gameObject().SetActive(true);
        endSkel->PlayAnimation("Transform", 1);
        Sound("变身 1");
        engine::ObjectHandle finish(&end);
        Later(endSkel->ClipDuration("Transform"), [self, finish] {
            if (!self) return;
            if (engine::SkeletonAnimation* e = self->_endDB.get()) e->PlayAnimation("FlyIdle", 0);
            engine::GameObject* f = finish.get();
            if (f && !f->children().empty()) {
                // Relies on MakeFinish creating the particle effect before the other children.
                engine::GameObject* effect = f->children().front();
                effect->transform().SetPosition(self->transform().position());
                if (auto* burst = effect->GetComponent<engine::ParticleBurst>()) burst->Play();
            }
        });
    }
    Sound("拿到奖牌");
    Later(4, [] {
        if (TowerManager* manager = TowerManager::Find()) manager->SetNext();
    });
    // A static body stays where it is, so the runner neither falls nor drifts during the closing
    // animation.
    if (auto* rb = gameObject().GetComponent<engine::Rigidbody2D>())
        rb->SetBodyType(engine::RigidbodyType2D::Static);
    _isupdate = false;
}

// Both flags are cleared so that the fall is handled once. The runner then sinks slowly under its
// parachute at half gravity, and the result is asked for one second of game time later.
void TowerRunner::Fall() {
    _isupdate = false;
    _isFail = false;
    riseLeft_ = 0;
    presentation::AudioManager::Instance().StopEffect(_run);
    Sound("降落伞");
    const engine::Vec3 p = transform().position();
    if (engine::Camera* cam = view.camera.get())
        engine::Tween::Move(cam->gameObject(), {p.x, p.y, p.z - 10}, 0.5f);
    if (engine::GameObject* b = body()) b->SetActive(false);
    if (engine::GameObject* chute = gameObject().FindChild(kParachute)) chute->SetActive(true);
    if (auto* rb = gameObject().GetComponent<engine::Rigidbody2D>()) {
        rb->SetVelocity({0, 0});
        rb->SetGravityScale(0.5f);
    }
    engine::Ref<TowerRunner> self(this);
    Later(1, [self] {
        if (self) presentation::AudioManager::Instance().StopEffect(self->_run);
        if (TowerManager* manager = TowerManager::Find()) manager->SetReturn();
    });
}

// Undoes what Fall changed, then throws the runner up beside the camera instead of where it fell.
// The fall check does not run until `_isupdate` returns, by when the camera has been sent above
// the runner.
void TowerRunner::Continue() {
    _isFail = true;
    if (engine::GameObject* b = body()) b->SetActive(true);
    if (engine::GameObject* chute = gameObject().FindChild(kParachute)) chute->SetActive(false);
    auto* rb = gameObject().GetComponent<engine::Rigidbody2D>();
    if (rb) rb->SetGravityScale(Tuning().gravityScale);
    Sound("反弹1");
    Sound("win");
    view.StopFollowing();
    gameObject().SetActive(true);
    engine::Camera* cam = view.camera.get();
    const engine::Vec3 c = cam ? cam->transform().position() : engine::Vec3{};
    // With the camera at y 30 the runner goes to 35, and the camera then moves to 41.5. This comes
    // before RebuildUnder, which builds around the runner's position.
    transform().SetPosition({c.x, c.y + 5, transform().position().z});
    PlayTowerBurst(transform().position(), TowerBurst::teleportUp);
    RebuildUnder(kUpLandingFloor, 4);
    // The box stays a trigger for the first 0.5 s, so the runner can rise through the new floor it
    // is to land on.
    SetSolid(false);
    if (rb) rb->SetVelocity({0, 8});
    engine::Ref<TowerRunner> self(this);
    Later(0.5f, [self] {
        if (self) self->SetSolid(true);
    });
    if (cam) engine::Tween::MoveY(cam->gameObject(), transform().position().y + 6.5f, 0.5f);
    Clock().SetTimeScale(0.9f);
    _isupdate = false;
    Later(0.5f, [self] {
        Clock().SetTimeScale(1);
        if (self) self->_isupdate = true;
    });
}

}  // namespace minigames::tower
