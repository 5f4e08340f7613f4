/*
 * Turns the layouts of the tuning into functions that each build a fresh level under a given
 * parent; no scene object is made until one is called. A call makes the level root with its
 * victory, then the ground, the ninja and the enemy group, and last the robots themselves or a
 * wave component with its spawn points and enemy factory. Each function holds its own copy of the
 * layout and a share in one copy of the tuning, so it does not depend on the tuning passed in by
 * the caller.
 */
#include "minigames/dodge/DodgeLevelTemplates.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "minigames/dodge/DodgeFigures.h"
#include "minigames/dodge/DodgeGameLevel.h"
#include "minigames/dodge/DodgeGameLevel2.h"
#include "minigames/dodge/DodgeGameLevel3.h"
#include "minigames/dodge/DodgeNames.h"
#include "presentation/drawing/SceneSprites.h"

namespace minigames::dodge {

namespace {

namespace sp = presentation::sprites;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

engine::World& World() {
    return engine::Engine::Get().world();
}

// The level object with its victory; the ground, the ninja and the enemies are added to it.
engine::GameObject& LevelRoot(engine::GameObject* parent, int index) {
    auto& level = World().CreateObject("Level" + std::to_string(index), parent);
    // The victory sits on the root itself because DodgeManager::VictoryManager asks the level
    // object for this component, not its children.
    auto& victory = level.AddComponent<DodgeGameLevel>();
    victory._effect = [](engine::GameObject* p) -> engine::GameObject& { return MakeExplosion(p); };
    return level;
}

// Handle i belongs to points[i], in the same order. The positions are local to the level, so the
// points move with it.
std::vector<engine::ObjectHandle> SpawnPoints(engine::GameObject& level,
                                              const std::vector<Vec2>& points) {
    std::vector<engine::ObjectHandle> handles;
    for (std::size_t i = 0; i < points.size(); ++i) {
        auto& p = World().CreateObject("point" + std::to_string(i), &level);
        p.transform().localPosition = {points[i], 0};
        handles.emplace_back(&p);
    }
    return handles;
}

void RobotGround(engine::GameObject& level) {
    // The centre lies half the plank's height below the floor line: -0.68 - 0.55 = -1.23, which
    // puts the top edge of the 1.1 high plank back at -0.68, where the robots roll.
    sp::Shape("plank", &level, {0, kRobotFloorY - 0.55f, 0}, {12, 1.1f}, Color::Hex(0xC68B59),
              layer::kGround, engine::ShapeKind::Rect, 0);
    sp::Shape("plankTop", &level, {0, kRobotFloorY - 0.04f, 0}, {12, 0.12f}, Color::Hex(0xE9B47F),
              layer::kGround, engine::ShapeKind::Rect, 1);
    // Five nails at x -4.8, -2.4, 0, 2.4 and 4.8, inside the plank's half width of 6.
    for (int i = -2; i <= 2; ++i)
        sp::Shape("nail", &level, {2.4f * static_cast<float>(i), kRobotFloorY - 0.55f, 0},
                  {0.14f, 0.14f}, Color::Hex(0x8D5A33), layer::kGround, engine::ShapeKind::Circle,
                  2);
}

// The mat reaches from -5.3 to 5.3 across and from -3.05 to 2.35 in height, a little more than the
// box that DodgeNames gives the ninja. A change to that box should be checked against these
// numbers.
void BombGround(engine::GameObject& level, const std::vector<Vec2>& points) {
    auto& mat = sp::Shape("tatami", &level, {0, -0.35f, 0}, {10.6f, 5.4f}, Color::Hex(0xE6DCA0),
                          layer::kGround, engine::ShapeKind::RoundedRect, 0);
    mat.cornerRadius = 0.05f;
    // One faint stripe along each lane of the first three spawn points.
    for (std::size_t i = 0; i < 3 && i < points.size(); ++i)
        sp::Shape("lane", &level, {0, points[i].y, 0}, {10.4f, 0.9f}, Color::Hex(0xD3C67F, 0.55f),
                  layer::kGround, engine::ShapeKind::RoundedRect, 1);
}

void TargetGround(engine::GameObject& level, const TemplateSpec& layout) {
    sp::Shape("mat", &level, {layout.player.x, layout.player.y - 0.65f, 0}, {3.2f, 0.5f},
              Color::Hex(0x8FBF6A), layer::kGround, engine::ShapeKind::RoundedRect, 0);
    // Where a beam that misses every target ends: the ceiling and the two doors.
    auto& walls = World().CreateObject(kWalls, &level);
    // The ceiling's lower edge is at 5.1 and the doors' inner edges are at x -6 and 6. The ceiling
    // is 16 wide, so it reaches past both doors and leaves no gap in the corners. There is no box
    // below, since a beam goes away from a tap that must lie under the ninja.
    const struct {
        Vec2 at, size;
    } kWallBoxes[] = {{{0, 5.4f}, {16, 0.6f}}, {{-6.3f, 0}, {0.6f, 12}}, {{6.3f, 0}, {0.6f, 12}}};
    for (const auto& w : kWallBoxes) {
        auto& wall = World().CreateObject("wall", &walls);
        wall.transform().localPosition = {w.at, 0};
        auto& area = wall.AddComponent<engine::BoxCollider2D>();
        area.size = w.size;
        area.isTrigger = true;
    }
}

ObjectTemplate RobotLevel(const TemplateSpec& layout, std::shared_ptr<const DodgeTuning> tuning) {
    return [layout, tuning](engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& level = LevelRoot(parent, layout.index);
        RobotGround(level);
        BuildNinja(level, layout, *tuning);
        auto& group = World().CreateObject(kEnemys, &level);
        // Robots are placed while the level is built, so this kind needs no wave component and no
        // spawn points.
        for (const RobotSpec& r : layout.robots) BuildRobot(group, r, *tuning, kRobotFloorY);
        return level;
    };
}

ObjectTemplate BombLevel(const TemplateSpec& layout, std::shared_ptr<const DodgeTuning> tuning) {
    return [layout, tuning](engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& level = LevelRoot(parent, layout.index);
        BombGround(level, layout.points);
        BuildNinja(level, layout, *tuning);
        // The group starts empty here; the bombs are made later, through _enemy2, under the parent
        // the wave component passes in.
        World().CreateObject(kEnemys, &level);
        auto& waves = level.AddComponent<DodgeGameLevel2>();
        waves._point = SpawnPoints(level, layout.points);
        // Capturing the shared pointer keeps the tuning alive for as long as the wave component
        // can still make bombs.
        waves._enemy2 = [tuning](engine::GameObject* p, int species) -> engine::GameObject& {
            return BuildBomb(p, species, *tuning);
        };
        return level;
    };
}

ObjectTemplate TargetLevel(const TemplateSpec& layout, std::shared_ptr<const DodgeTuning> tuning) {
    return [layout, tuning](engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& level = LevelRoot(parent, layout.index);
        TargetGround(level, layout);
        BuildNinja(level, layout, *tuning);
        World().CreateObject(kEnemys, &level);
        auto& waves = level.AddComponent<DodgeGameLevel3>();
        waves._points = SpawnPoints(level, layout.points);
        // Copied into a local so that _enemy3 holds the number itself and needs neither the layout
        // nor the template once the level stands.
        const float warn = layout.warnSeconds;
        waves._enemy3 = [tuning, warn](engine::GameObject* p) -> engine::GameObject& {
            return BuildTarget(p, *tuning, warn);
        };
        return level;
    };
}

}  // namespace

std::vector<ObjectTemplate> BuildLevelTemplates(const DodgeTuning& tuning) {
    auto shared = std::make_shared<const DodgeTuning>(tuning);
    std::vector<ObjectTemplate> templates;
    for (const TemplateSpec& layout : tuning.templates) {
        // A negative index would turn into a huge size in the casts below, and a large one would
        // grow the vector for nothing, so both are skipped.
        if (layout.index < 0 || layout.index > 64) continue;
        // Grows only when needed: a first layout with index 4 makes five slots, and 0 to 3 stay
        // empty until a layout fills them. HasTemplate reports an empty slot as missing. The
        // reference to the slot is taken after the resize, which may move the elements. If two
        // layouts share an index, the later one wins.
        if (templates.size() <= static_cast<std::size_t>(layout.index))
            templates.resize(static_cast<std::size_t>(layout.index) + 1);
        ObjectTemplate& slot = templates[static_cast<std::size_t>(layout.index)];
        // A mode other than 1 or 2 gives a target level, so a new mode needs its own branch before
        // the last one.
        if (layout.mode == 1)
            slot = RobotLevel(layout, shared);
        else if (layout.mode == 2)
            slot = BombLevel(layout, shared);
        else
            slot = TargetLevel(layout, shared);
    }
    return templates;
}

}  // namespace minigames::dodge
