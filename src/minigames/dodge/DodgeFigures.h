#pragma once
// The dodging game's figures, each with its animation clips: the ninja, the robot, the bomb
// and the big block, the target, the versus intro and the ready-go sign, and the small effects
// (beam, bursts). The level templates (DodgeLevelTemplates.h) put them together.
#include <string>

#include "engine/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "minigames/dodge/DodgeTuning.h"

namespace minigames::dodge {

// Sorting layers of the arena, bottom first.
namespace layer {
inline constexpr int kBack = 0;
inline constexpr int kGround = 1;
inline constexpr int kShadow = 2;
inline constexpr int kEnemy = 3;
inline constexpr int kNinja = 4;
inline constexpr int kEffect = 5;
inline constexpr int kDoor = 6;
inline constexpr int kIntro = 8;
}  // namespace layer

// The ninja "Player" under `level` at its start: the body (child 0) with the clips Idle, Run,
// Die, Shoot and IdleBack, the shield (child 1, hidden), its touch area and its behaviour.
engine::GameObject& BuildNinja(engine::GameObject& level, const TemplateSpec& layout,
                               const DodgeTuning& tuning);
// A robot in `group` with its shadow on the floor at `floorY`.
engine::GameObject& BuildRobot(engine::GameObject& group, const RobotSpec& layout,
                               const DodgeTuning& tuning, float floorY);
// A bomb (species 1) or the block (species 0) under `parent`, faded out (it fades in when made).
engine::GameObject& BuildBomb(engine::GameObject* parent, int species, const DodgeTuning& tuning);
// A target under `parent`; it warns `warnSeconds` after it is made.
engine::GameObject& BuildTarget(engine::GameObject* parent, const DodgeTuning& tuning,
                                float warnSeconds);

// The versus intro (hidden): the clips "NinjiaVsCatRobot", "NinJiaVsBomb", "NinjiaVsTarget".
engine::SkeletonAnimation& BuildVersus();
// Shows the enemy of the intro clip `animation` on the versus intro.
void DressVersus(engine::SkeletonAnimation& versus, const std::string& animation);
// The ready-go sign (hidden) with its clip "ReadyGo2".
engine::SkeletonAnimation& BuildReadyGo();

// Effects, each removing itself when done.
engine::GameObject& MakeBeam(engine::GameObject* parent, float seconds);
engine::GameObject& MakeSpark(engine::GameObject* parent);      // where a beam ends
engine::GameObject& MakeExplosion(engine::GameObject* parent);  // an enemy's victory burst
engine::GameObject& MakePuff(engine::GameObject* parent);       // the ninja falls

}  // namespace minigames::dodge
