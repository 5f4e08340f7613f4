#include "minigames/tower/TowerPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "kit/MiniGame.h"
#include "kit/bot/ScreenPoint.h"
#include "minigames/tower/TowerManager.h"
#include "minigames/tower/TowerNames.h"
#include "minigames/tower/TowerTips.h"
#include "minigames/tower/TowerUI.h"

namespace minigames::tower {

namespace {

// A tap goes down on the next frame, the rise takes about a quarter second and the runner
// then drops onto the floor: the landing spot is this far ahead in time.
constexpr float kLandingSeconds = 0.5f;
// The landing spot must be this far inside solid floor (half the runner and a little more).
constexpr float kMarginUnits = kRunnerWidth * 0.5f + 0.25f;

struct Span {
    float from, to;
};

// The solid parts (world x) of the floors whose walkable top is near `y`.
std::vector<Span> SolidAt(float y) {
    std::vector<Span> spans;
    for (engine::GameObject* ground : engine::Engine::Get().world().FindAllWithTag(kGroundTag)) {
        if (!ground->activeInHierarchy() || ground->destroyPending()) continue;
        auto* box = ground->GetComponent<engine::BoxCollider2D>();
        if (!box) continue;
        const engine::Vec3 p = ground->transform().position();
        if (std::abs(p.y - y) > 0.3f) continue;
        const float half = box->size.x * 0.5f * std::abs(ground->transform().lossyScale().x);
        spans.push_back({p.x - half, p.x + half});
    }
    return spans;
}

bool Solid(const std::vector<Span>& spans, float x) {
    for (const Span& s : spans)
        if (x >= s.from + kMarginUnits && x <= s.to - kMarginUnits) return true;
    return false;
}

// The finish stands over the floor at `floorY` where the runner is.
bool FinishAbove(engine::Vec3 runner, float floorY) {
    for (engine::GameObject* end : engine::Engine::Get().world().FindAllWithTag(kEndTag)) {
        const engine::Vec3 e = end->transform().position();
        if (e.y > floorY && e.y < floorY + 2 * kFloorStep && std::abs(e.x - runner.x) < kHalfWidth)
            return true;
    }
    return false;
}

bool Shown(const engine::ObjectHandle& h) {
    const engine::GameObject* o = h.get();
    return o && o->activeInHierarchy();
}

}  // namespace

float TowerPlayer::Travel(float x, float speed, float seconds, float left, float right) {
    float at = x + speed * seconds;
    // Fold the straight run back between the walls.
    const float width = right - left;
    if (width <= 0) return x;
    float u = std::fmod(at - left, 2 * width);
    if (u < 0) u += 2 * width;
    at = u <= width ? left + u : right - (u - width);
    return at;
}

void TowerPlayer::Play(bot::BotActions& act) {
    TowerUI* ui = TowerUI::Find();
    if (!TowerManager::Find() || !ui) {
        act.Note("waiting for the tower game");
        return;
    }
    if (Shown(ui->levelPanel)) {
        // The highest open level: the one a child who has won the others comes back for.
        const int level = std::clamp(kit::MiniGame::Instance().Level(), 1, kLevelCount);
        const std::string number = std::to_string(level);
        engine::GameObject* button = act.Find(std::string(kLevelButtonPrefix) + number);
        if (!button || !ui->clickable(level - 1)) {
            act.Note("waiting for level " + number + " to open on the level panel");
            return;
        }
        act.Note("choosing level " + number);
        act.Tap(*button);
        return;
    }
    if (TowerTips* tips = ui->_tips.get(); tips && tips->showing()) {
        if (engine::GameObject* area = act.Find(kTipsBackdrop)) {
            act.Note("stepping through the tutorial cards");
            act.Tap(*area);
        }
        return;
    }
    if (Shown(ui->_nextUI) || Shown(ui->_returnUI)) {
        act.Note("the round is over");
        return;
    }
    engine::GameObject* runner = act.Find(kRunner);
    auto* rb = runner ? runner->GetComponent<engine::Rigidbody2D>() : nullptr;
    if (!rb) {
        act.Note("waiting for the runner");
        return;
    }
    const engine::Vec3 p = runner->transform().position();
    const engine::Vec2 velocity = rb->velocity();
    const float feet = p.y - kRunnerHeight * 0.5f;
    // Standing: still vertically, with a floor's top right under the feet.
    const float floorY = feet - kSlabThickness * 0.5f;
    const std::vector<Span> here = SolidAt(floorY);
    bool standing = std::abs(velocity.y) < 0.2f;
    bool onFloor = false;
    for (const Span& s : here) onFloor = onFloor || (p.x >= s.from - 0.3f && p.x <= s.to + 0.3f);
    if (!standing || !onFloor) {
        act.Note("watching the runner rise or fall");
        return;
    }
    const std::vector<Span> above = SolidAt(floorY + kFloorStep);
    // The walls of the storey above: the outer ends of its floor.
    float left = p.x - kHalfWidth, right = p.x + kHalfWidth;
    if (!above.empty()) {
        left = above.front().from;
        right = above.front().to;
        for (const Span& s : above) left = std::min(left, s.from), right = std::max(right, s.to);
    }
    const float r = kRunnerWidth * 0.5f;
    const float landing = Travel(p.x, velocity.x, kLandingSeconds, left + r, right - r);
    if (above.empty()) {
        // Nothing above: the finish (jump into it), or a bridge's deck on the way to the next
        // tower (run on).
        if (!FinishAbove(p, floorY)) {
            act.Note("running along the bridge");
            return;
        }
        act.Note("tapping up to the finish");
    } else if (p.x < left + r || p.x > right - r) {
        // Under the side of a tower over a bridge's deck: a jump would meet its wall.
        act.Note("waiting: running in under the tower");
        return;
    } else if (!Solid(above, landing)) {
        act.Note("waiting: the floor above has a hole where the runner would land");
        return;
    } else {
        act.Note("tapping: solid floor above");
    }
    // Anywhere on the tower does; the middle of the view is never under a button.
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vec2 at =
        camera ? camera->transform().position().xy() - engine::Vec2{0, 2} : engine::Vec2{p.x, p.y};
    if (act.PressAt(at)) act.Lift();
}

void TowerPlayer::Leave(bot::BotActions& act) {
    // Each panel's two buttons slide in on top of each other and part at the end: the return
    // button is tapped once it stands clear of its neighbour.
    const char* pairs[][2] = {{kWinBackButton, kNextButton}, {kLossBackButton, kAgainButton}};
    for (const auto& [backName, otherName] : pairs) {
        engine::GameObject* back = act.Find(backName);
        engine::GameObject* other = act.Find(otherName);
        const auto point = back ? bot::TouchPoint(*back) : std::nullopt;
        const auto otherPoint = other ? bot::TouchPoint(*other) : std::nullopt;
        if (!point || !otherPoint || !bot::OnScreen(*point, bot::BotActions::kEdgePixels)) continue;
        if (engine::Vec2::Distance(*point, *otherPoint) < kApartPixels) {
            act.Note("the climb is over: waiting for the result panel to settle");
            return;
        }
        act.Note(std::string("the climb is over: tapping ") + backName);
        act.TapSteady(*back);
        return;
    }
    act.Note("the climb is over: waiting for a result panel's return button");
}

}  // namespace minigames::tower
