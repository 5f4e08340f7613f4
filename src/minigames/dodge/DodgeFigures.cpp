/*
 * Builds the dodge game's figures, intro pieces and short effects out of shapes, glyphs, colliders
 * and clips. A fighter's root carries its collider and behaviour, while the picture hangs in child
 * objects, so a clip can squash or turn the picture without touching the root. Clips name the
 * parts they move, and behaviours find some parts by name or by child position, so names and the
 * order of children are part of the contract. The versus and ready-go pieces are built once and
 * left inactive, whereas beams and bursts are made on demand with a limited life.
 */
#include "minigames/dodge/DodgeFigures.h"

#include <map>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "minigames/dodge/DodgeBomb.h"
#include "minigames/dodge/DodgeGameLine.h"
#include "minigames/dodge/DodgeNames.h"
#include "minigames/dodge/DodgeNinja.h"
#include "minigames/dodge/DodgeRobot.h"
#include "minigames/dodge/DodgeTarget.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/SelfDestroyingEffect.h"
#include "presentation/drawing/SceneSprites.h"

namespace minigames::dodge {

namespace {

namespace sp = presentation::sprites;
using engine::Color;
using engine::PartOffset;
using engine::Pose;
using engine::PoseKey;
using engine::Vec2;
using engine::Vec3;

engine::World& World() {
    return engine::Engine::Get().world();
}

// The position is local to the parent; with a null parent the object stands at the top of the
// world.
engine::GameObject& Empty(const std::string& name, engine::GameObject* parent, Vec3 at = {}) {
    auto& o = World().CreateObject(name, parent);
    o.transform().localPosition = at;
    return o;
}

// A key is an offset from the part's rest pose at t seconds, so Key(0.3f) alone means the part is
// back as it was built. The scale works on x and y only, and the turn is about z, in the plane of
// the picture.
PoseKey Key(float t, Vec3 position = {}, float scale = 1, float alpha = 1, float degrees = 0) {
    PartOffset o;
    o.position = position;
    o.scale = {scale, scale, 1};
    o.alpha = alpha;
    o.euler = {0, 0, degrees};
    return {t, o};
}

void TagAsEnemy(engine::GameObject& o) {
    o.SetTag(kEnemyTag);
}

// A kinematic body is not driven by gravity or forces, which leaves the position to the behaviours
// that write it.
void KinematicBody(engine::GameObject& o) {
    o.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
}

engine::GameObject& Burst(const char* name, engine::GameObject* parent, const char* glyph,
                          Color color, int count, float speed, float size, float seconds) {
    auto& o = Empty(name, parent);
    auto& burst = o.AddComponent<engine::ParticleBurst>();
    burst.count = count;
    burst.speed = speed;
    burst.lifetime = seconds;
    burst.particleSize = size;
    burst.color = color;
    if (glyph) burst.glyph = glyph;
    burst.sortingLayer = layer::kEffect;
    // The object outlives its particles by 0.2 s, so the last of them are not cut off: a burst of
    // 0.45 s is removed after 0.65 s.
    o.AddComponent<presentation::SelfDestroyingEffect>().delayDestroyTime = seconds + 0.2f;
    return o;
}

}  // namespace

engine::GameObject& BuildNinja(engine::GameObject& level, const TemplateSpec& layout,
                               const DodgeTuning& tuning) {
    auto& ninja = Empty(kNinjaObject, &level, {layout.player, 0});
    // Child 0: the body.
    auto& body = Empty("body", &ninja);
    auto& figure = sp::Glyph("figure", &body, {0, 0.05f, 0}, 1.25f, "🥷", layer::kNinja, 2);
    figure.flipX = true;  // faces left at rest; a drag to the right mirrors it
    auto& skeleton = body.AddComponent<engine::SkeletonAnimation>();
    skeleton.AddClip("Idle", 1.0f, Pose().Breathe("figure", 0.04f), 0);
    skeleton.AddClip("IdleBack", 1.2f, Pose().Breathe("figure", 0.05f).Bob("figure", 0.03f), 0);
    skeleton.AddClip("Run", 0.36f, Pose().Bob("figure", 0.12f).Swing("figure", 9), 0);
    skeleton.AddClip("Shoot", 0.3f, Pose().Squash("figure", 0.18f).Bob("figure", 0.1f));
    // The ninja is thrown up 0.6 and upside down by 0.3 s, then completes the full turn while it
    // sinks, shrinks and fades to a quarter. The last key falls on the clip's length of 1 s.
    skeleton.AddClip("Die", 1.0f,
                     Pose().Keys("figure", {Key(0), Key(0.3f, {0, 0.6f, 0}, 1.1f, 1, 180),
                                            Key(1.0f, {0, -0.2f, 0}, 0.8f, 0.25f, 360)}));
    // Child 1: the shield, shown while the ninja has a spare hit.
    auto& shield = Empty("shield", &ninja);
    // Both discs are drawn above the figure, at orders 3 and 4 against its 2, and are translucent
    // so that the ninja shows through.
    sp::Shape("glow", &shield, {0, 0.05f, 0}, {1.7f, 1.7f}, Color::Hex(0x7FDBFF, 0.28f),
              layer::kNinja, engine::ShapeKind::Circle, 3);
    sp::Shape("core", &shield, {0, 0.05f, 0}, {1.45f, 1.45f}, Color::Hex(0xFFFFFF, 0.18f),
              layer::kNinja, engine::ShapeKind::Circle, 4);
    shield.SetActive(false);

    KinematicBody(ninja);
    auto& area = ninja.AddComponent<engine::CircleCollider2D>();
    area.radius = tuning.ninjaRadius;
    // As a trigger the collider reports overlaps without pushing anything away.
    area.isTrigger = true;
    auto& player = ninja.AddComponent<DodgeNinja>();
    player._levelindex = layout.mode;
    player._speed = layout.dragGain;
    // The lifetime is copied out because the function stored below outlives this call; capturing
    // the tuning reference could leave it pointing at an object that is gone.
    const float beamSeconds = tuning.beamSeconds;
    player._lineRederer = [beamSeconds](engine::GameObject* parent) -> engine::GameObject& {
        return MakeBeam(parent, beamSeconds);
    };
    // The ninja gets its effects as functions, so it can make a fresh one under any parent without
    // knowing how it is drawn.
    player._effect = [](engine::GameObject* parent) -> engine::GameObject& {
        return MakeSpark(parent);
    };
    player._selfEffect = [](engine::GameObject* parent) -> engine::GameObject& {
        return MakePuff(parent);
    };
    return ninja;
}

// The shadow's height is local to the robot, so the floor is converted: with the floor at -3 and
// the robot at 2 the shadow is placed at -5, which lands it on the floor.
engine::GameObject& BuildRobot(engine::GameObject& group, const RobotSpec& layout,
                               const DodgeTuning& tuning, float floorY) {
    auto& robot = Empty("robot", &group, {layout.at, 0});
    TagAsEnemy(robot);
    // Child 0: the body, a round robot that rolls: a steel ball with a robot's face.
    auto& body = Empty("body", &robot);
    auto& ball = Empty("ball", &body);
    // The shell, band, bolts and face all hang under the ball, which lets the hit clip scale them
    // as one by naming only that part.
    sp::Shape("shell", &ball, {}, {1.3f, 1.3f}, Color::Hex(0x9FB3C8), layer::kEnemy,
              engine::ShapeKind::Circle, 1);
    sp::Shape("band", &ball, {0, -0.3f, 0}, {1.1f, 0.16f}, Color::Hex(0x5C7A99), layer::kEnemy,
              engine::ShapeKind::RoundedRect, 2);
    for (float x : {-0.42f, 0.42f})
        sp::Shape("bolt", &ball, {x, -0.3f, 0}, {0.14f, 0.14f}, Color::Hex(0xFFD54F), layer::kEnemy,
                  engine::ShapeKind::Circle, 3);
    sp::Glyph("face", &ball, {0, 0.08f, 0}, 0.8f, kRobotGlyph, layer::kEnemy, 3);
    auto& skeleton = body.AddComponent<engine::SkeletonAnimation>();
    // A hit swells the ball to one and a half times its size by 0.2 s and shrinks it to a
    // twentieth by 0.5 s.
    skeleton.AddClip("Hit", 0.5f,
                     Pose().Keys("ball", {Key(0), Key(0.2f, {}, 1.5f), Key(0.5f, {}, 0.05f)}));
    // Child 1: the shadow on the floor.
    auto& shadow =
        sp::Shape("shadow", &robot, {0, floorY - layout.at.y, 0}, {1.2f, 0.28f},
                  Color::Hex(0x000000, 0.22f), layer::kShadow, engine::ShapeKind::Circle);

    KinematicBody(robot);
    auto& area = robot.AddComponent<engine::CircleCollider2D>();
    area.radius = tuning.robotRadius;
    area.isTrigger = true;
    auto& behaviour = robot.AddComponent<DodgeRobot>();
    behaviour._moveXspeed = layout.speedX;
    behaviour._moveYspeedmax = layout.bounceSpeed;
    // As a child the shadow is carried along when the robot moves, so the behaviour is given a
    // pointer to it.
    behaviour._shadow = &shadow.gameObject();
    return robot;
}

// Species 0 makes the block and any other value a bomb. The same number chooses the picture, the
// collider's shape and, through SetSpecies, the movement, so the three agree.
engine::GameObject& BuildBomb(engine::GameObject* parent, int species, const DodgeTuning& tuning) {
    const bool block = species == 0;
    auto& bomb = Empty(block ? "block" : "bomb", parent);
    TagAsEnemy(bomb);
    // The body has to stay the root's first child: DodgeBomb::Start takes the skeleton from child
    // 0.
    auto& body = Empty("body", &bomb);
    // The clips move the wrapper; the body part and its shadow fade in on their own.
    auto& wrap = Empty("wrap", &body);
    const float side = block ? tuning.blockSize : 1.0f;
    // Shadows fade in to a full colour of their own, a darker tatami.
    sp::Shape(kBombShadow, &body, {0, -side * 0.5f, 0}, {side * 1.1f, side * 0.3f},
              Color::Hex(0xC2B574, 0.0f), layer::kShadow, engine::ShapeKind::Circle);
    if (block) {
        auto& crate = sp::Shape(kBlockBody, &wrap, {}, {side, side}, Color::Hex(0xB98A5E, 0.0f),
                                layer::kEnemy, engine::ShapeKind::RoundedRect, 1);
        crate.cornerRadius = 0.18f;
        // DodgeBomb finds the face and the spikes by these names and changes them with the danger,
        // so a new name here must be changed there too.
        sp::Glyph("face", &wrap, {0, 0.05f, 0}, side * 0.55f, "😠", layer::kEnemy, 2);
        auto& spikes = Empty("spikes", &wrap);
        // The four sparks go to the corners: i = 0 is top left, 1 top right, 2 bottom left and 3
        // bottom right. The parity of i picks the side and its half picks the height.
        for (int i = 0; i < 4; ++i) {
            const float x = (i % 2 == 0 ? -1.0f : 1.0f) * side * 0.5f;
            const float y = (i < 2 ? 1.0f : -1.0f) * side * 0.5f;
            sp::Glyph("spark", &spikes, {x, y, 0}, side * 0.4f, "⚡", layer::kEnemy, 3);
        }
        spikes.SetActive(false);
    } else {
        auto& picture = sp::Glyph(kBlockBody, &wrap, {}, 1.05f, "💣", layer::kEnemy, 1);
        // The bomb starts invisible like the crate above, with the glyph's alpha cleared after it
        // is made.
        picture.color.a = 0;
    }
    auto& skeleton = body.AddComponent<engine::SkeletonAnimation>();
    // This wobble is the clip DodgeBomb plays when the fuse has burnt down and the rush begins.
    skeleton.AddClip("Hit2", 0.24f, Pose().Swing("wrap", 10).Squash("wrap", 0.08f), 0);
    skeleton.AddClip("Hit", 0.5f,
                     Pose().Keys("wrap", {Key(0), Key(0.2f, {}, 1.6f), Key(0.5f, {}, 0.05f)}));

    KinematicBody(bomb);
    if (block) {
        auto& area = bomb.AddComponent<engine::BoxCollider2D>();
        // The box is a tenth smaller than the picture: a block of side 2 hurts over 1.8, so its
        // outer 0.1 on each side can be touched without harm.
        area.size = {side * 0.9f, side * 0.9f};
        area.isTrigger = true;
        area.SetEnabled(false);  // harmless for its first 5 seconds
    } else {
        auto& area = bomb.AddComponent<engine::CircleCollider2D>();
        area.radius = tuning.bombRadius;
        area.isTrigger = true;
    }
    // The component's own default is the bomb, so without this call a block would burn a fuse and
    // rush instead of bouncing.
    bomb.AddComponent<DodgeBomb>().SetSpecies(species);
    return bomb;
}

// All parts are sized from targetSize, so the picture and the box collider grow together when that
// one number changes. The root gets a collider but no rigid body, unlike the robot and the bomb.
engine::GameObject& BuildTarget(engine::GameObject* parent, const DodgeTuning& tuning,
                                float warnSeconds) {
    auto& target = Empty("target", parent);
    TagAsEnemy(target);
    auto& body = Empty("body", &target);
    // The clips move the wrappers; the shadow, the eyes and the sign fade on their own.
    auto& wrap = Empty("wrap", &body);
    const float side = tuning.targetSize;
    sp::Shape(kTargetShadow, &body, {0, -side * 0.62f, 0}, {side, side * 0.25f},
              Color::Hex(0xD9C3A0, 0.0f), layer::kShadow, engine::ShapeKind::Circle);
    // A round target with eyes: red, white and red rings.
    const Color red = Color::Hex(0xE5533D);
    // The rings are full discs stacked by drawing order, each smaller one covering the middle of
    // the one below. For a side of 2 they are 2, 1.44 and 0.88 wide.
    sp::Shape("ringOuter", &wrap, {}, {side, side}, red, layer::kEnemy, engine::ShapeKind::Circle,
              1);
    sp::Shape("ringMiddle", &wrap, {}, {side * 0.72f, side * 0.72f}, Color::Hex(0xFFFFFF),
              layer::kEnemy, engine::ShapeKind::Circle, 2);
    sp::Shape("ringInner", &wrap, {}, {side * 0.44f, side * 0.44f}, red, layer::kEnemy,
              engine::ShapeKind::Circle, 3);
    // The eyes mirror each other about the centre and start at alpha 0, so the target is first
    // seen without them.
    sp::Shape(kRightEye, &wrap, {side * 0.13f, side * 0.02f, 0}, {side * 0.1f, side * 0.15f},
              Color::Hex(0xFFFFFF, 0.0f), layer::kEnemy, engine::ShapeKind::Circle, 4);
    sp::Shape(kLeftEye, &wrap, {-side * 0.13f, side * 0.02f, 0}, {side * 0.1f, side * 0.15f},
              Color::Hex(0xFFFFFF, 0.0f), layer::kEnemy, engine::ShapeKind::Circle, 4);
    // The zap it fights back with, shown by the target when it does.
    auto& zap = Empty("zap", &target);
    // The line hangs on the root and not on the wrapper, which keeps the swings and squashes of
    // the clips from bending its aim.
    auto& line = zap.AddComponent<engine::LineRenderer>();
    line.width = 0.12f;
    line.color = Color::Hex(0xFF3B30, 0.85f);
    line.sortingLayer = layer::kEffect;
    zap.SetActive(false);
    // The sign's holder is inside the wrapper, so it swings with the target while the warning clip
    // also bobs it. The glyph is a separate child, which leaves its alpha free of the holder's
    // movement.
    auto& sign = Empty("sign", &wrap, {0, side * 0.85f, 0});
    sp::Glyph(kWarningSign, &sign, {}, side * 0.55f, "❗", layer::kEnemy, 3).color.a = 0;
    auto& skeleton = body.AddComponent<engine::SkeletonAnimation>();
    skeleton.AddClip("Warning", 1.2f, Pose().Swing("wrap", 9, 4).Bob("sign", 0.12f, 4));
    skeleton.AddClip("FightBack", 0.3f, Pose().Squash("wrap", 0.22f).Swing("wrap", 14), 0);
    // The target grows and tilts by 0.15 s, then spins on to 200 degrees while it shrinks to
    // almost nothing.
    skeleton.AddClip(
        "Hit", 0.5f,
        Pose().Keys("wrap", {Key(0), Key(0.15f, {}, 1.35f, 1, 40), Key(0.5f, {}, 0.05f, 1, 200)}));

    auto& area = target.AddComponent<engine::BoxCollider2D>();
    area.size = {side, side};
    area.isTrigger = true;
    // The warning time is set per target by the caller and not read from the tuning.
    target.AddComponent<DodgeTarget>()._time = warnSeconds;
    return target;
}

engine::SkeletonAnimation& BuildVersus() {
    auto& root = Empty(kVersus, nullptr);
    sp::Shape("band", &root, {}, {22, 4.2f}, Color::Hex(0x2B1B3D, 0.78f), layer::kIntro,
              engine::ShapeKind::Rect, 0);
    sp::Shape("ninjaPlate", &root, {-4.2f, 0, 0}, {3.4f, 3.4f}, Color::Hex(0x4FA3E0), layer::kIntro,
              engine::ShapeKind::Circle, 1);
    sp::Shape("enemyPlate", &root, {4.2f, 0, 0}, {3.4f, 3.4f}, Color::Hex(0xE5533D), layer::kIntro,
              engine::ShapeKind::Circle, 1);
    sp::Glyph("ninja", &root, {-4.2f, 0, 0}, 2.6f, "🥷", layer::kIntro, 2);
    sp::Glyph("enemy", &root, {4.2f, 0, 0}, 2.6f, kRobotGlyph, layer::kIntro, 2);
    sp::Label({.name = "vs",
               .parent = &root,
               .at = {0, 0, 0},
               .box = {3, 2},
               .text = "VS",
               .textHeight = 1.6f,
               .color = Color::Hex(0xFFD54F),
               .layer = layer::kIntro,
               .order = 3});
    auto& skeleton = root.AddComponent<engine::SkeletonAnimation>();
    // The length matches the last key at 2.2 s, when the fighters are back outside and the band
    // has faded.
    const float d = 2.2f;
    // x is the offset at which a part waits before it slides in. The ninja rests at -4.2, so -10
    // starts it at -14.2; at 0.35 s it overshoots by 0.6 to -3.6, settles by 0.45 s, holds until
    // 1.9 s and leaves the way it came. The plate behind it uses the same keys, so the two move as
    // one.
    const auto from = [](float x) {
        return std::vector<PoseKey>{Key(0, {x, 0, 0}), Key(0.35f, {-x * 0.06f, 0, 0}), Key(0.45f),
                                    Key(1.9f), Key(2.2f, {x, 0, 0})};
    };
    const Pose pose =
        Pose()
            .Keys("band", {Key(0, {}, 1, 0), Key(0.2f), Key(2.0f), Key(2.2f, {}, 1, 0)})
            .Keys("ninja", from(-10))
            .Keys("ninjaPlate", from(-10))
            .Keys("enemy", from(10))
            .Keys("enemyPlate", from(10))
            .Keys("vs", {Key(0, {}, 0.01f), Key(0.4f, {}, 0.01f), Key(0.55f, {}, 1.5f), Key(0.7f),
                         Key(1.9f), Key(2.1f, {}, 0.01f)});
    // The three clips share one pose and differ in name only; the opponent's picture is changed by
    // DressVersus. The spellings, uneven as they are, must match the keys of its table.
    for (const char* clip : {"NinjiaVsCatRobot", "NinJiaVsBomb", "NinjiaVsTarget"})
        skeleton.AddClip(clip, d, pose);
    root.SetActive(false);
    return skeleton;
}

// Call this with the name of the clip about to be played, since the picture stays as last set. A
// name outside the table shows a question mark, and a missing enemy part leaves everything
// unchanged.
void DressVersus(engine::SkeletonAnimation& versus, const std::string& animation) {
    static const std::map<std::string, const char*> kEnemies = {
        {"NinjiaVsCatRobot", kRobotGlyph}, {"NinJiaVsBomb", "💣"}, {"NinjiaVsTarget", "🎯"}};
    const auto it = kEnemies.find(animation);
    engine::GameObject* enemy = versus.gameObject().FindChild("enemy");
    if (auto* sprite = enemy ? enemy->GetComponent<engine::SpriteRenderer>() : nullptr)
        sprite->SetGlyph(it == kEnemies.end() ? "❓" : it->second);
}

engine::SkeletonAnimation& BuildReadyGo() {
    auto& root = Empty(kReadyGo, nullptr, {0, 0.4f, 0});
    const Color ink = Color::Hex(0xFFFFFF);
    sp::Shape("ring", &root, {}, {5.4f, 2.4f}, Color::Hex(0x2B1B3D, 0.6f), layer::kIntro,
              engine::ShapeKind::RoundedRect, 0);
    sp::Label({.name = "ready",
               .parent = &root,
               .at = {},
               .box = {5, 2},
               .text = presentation::Say("准备", "Ready"),
               .textHeight = 1.3f,
               .color = ink,
               .layer = layer::kIntro,
               .order = 1});
    sp::Label({.name = "go",
               .parent = &root,
               .at = {},
               .box = {5, 2},
               .text = presentation::Say("开始！", "Go!"),
               .textHeight = 1.5f,
               .color = Color::Hex(0xFFD54F),
               .layer = layer::kIntro,
               .order = 1});
    auto& skeleton = root.AddComponent<engine::SkeletonAnimation>();
    // The two words lie on the same spot, so the first is fully faded at 0.8 s, just when the
    // second begins to show. The second word's equal keys at 0 and 0.8 s hold it invisible; with
    // only the first of them it would creep in behind the other word. The ring spans both and
    // fades out with the second by 1.6 s.
    skeleton.AddClip(
        "ReadyGo2", 1.6f,
        Pose()
            .Keys("ready", {Key(0, {}, 0.2f), Key(0.2f, {}, 1.2f), Key(0.3f), Key(0.75f),
                            Key(0.8f, {}, 1, 0)})
            .Keys("go", {Key(0, {}, 0.5f, 0), Key(0.8f, {}, 0.5f, 0), Key(0.85f, {}, 0.7f),
                         Key(1.0f, {}, 1.3f), Key(1.1f), Key(1.5f), Key(1.6f, {}, 1.2f, 0)})
            .Keys("ring", {Key(0, {}, 0.6f, 0), Key(0.15f), Key(1.5f), Key(1.6f, {}, 1, 0)}));
    root.SetActive(false);
    return skeleton;
}

// Only the look and the lifetime are set here; the line gets no end points, so whoever asks for
// the beam has to place them.
engine::GameObject& MakeBeam(engine::GameObject* parent, float seconds) {
    auto& beam = Empty("beam", parent);
    auto& line = beam.AddComponent<engine::LineRenderer>();
    line.width = 0.14f;
    line.color = Color::Hex(0xFFF59D);
    line.sortingLayer = layer::kEffect;
    beam.AddComponent<DodgeGameLine>().time = seconds;
    return beam;
}

engine::GameObject& MakeSpark(engine::GameObject* parent) {
    return Burst("spark", parent, "✨", Color::Hex(0xFFFFFF), 10, 3.5f, 0.35f, 0.45f);
}

engine::GameObject& MakeExplosion(engine::GameObject* parent) {
    return Burst("explosion", parent, "💥", Color::Hex(0xFFFFFF), 14, 4.5f, 0.5f, 0.6f);
}

// The slowest burst and the longest lived, gone after 1 s; BuildNinja hands it to the ninja as its
// _selfEffect.
engine::GameObject& MakePuff(engine::GameObject* parent) {
    return Burst("puff", parent, "💫", Color::Hex(0xFFFFFF), 12, 3.0f, 0.45f, 0.8f);
}

}  // namespace minigames::dodge
