/*
 * Chooses where the ninja should go by simulating the threats a short time ahead. Choose asks
 * Predict for positions and Dangerous for the harmful moments, both sampled at the same steps, so
 * paths[j][i] and hurts[j][i] describe threat j at step i. It then moves the ninja towards each
 * candidate spot through those samples, measures with Gap and keeps the best score. The motion
 * rules here have to follow those of the real enemies, or the forecast drifts from the game.
 */
#include "minigames/dodge/DodgePlanner.h"

#include <algorithm>
#include <cmath>

#include "minigames/dodge/DodgeNames.h"

namespace minigames::dodge {

namespace {

// The extra one counts the sample at time 0: a horizon 10.5 steps long gives 11 samples, 0 to 10.
int Steps(float horizonSeconds) {
    return static_cast<int>(horizonSeconds / DodgePlanner::kStepSeconds) + 1;
}

// Half-open range: second 5 hurts, second 8 no longer does.
bool BlockHurts(float cycleSeconds) {
    return cycleSeconds >= kBlockDangerFrom && cycleSeconds < kBlockDangerTo;
}

// The gap between the ninja's circle and the threat at `q` (negative: they overlap).
float Gap(const Threat& t, engine::Vec2 ninja, float ninjaRadius, engine::Vec2 q) {
    // The block is a square with half side t.radius, measured from its nearest point. For a block
    // at the origin with radius 1 and a ninja of radius 0.3 at (2, 0.5), dx = 1 and dy = 0, so the
    // gap is 0.7.
    if (t.kind == Threat::Kind::block) {
        const float dx = std::max(std::fabs(ninja.x - q.x) - t.radius, 0.0f);
        const float dy = std::max(std::fabs(ninja.y - q.y) - t.radius, 0.0f);
        return std::sqrt(dx * dx + dy * dy) - ninjaRadius;
    }
    return engine::Vec2::Distance(ninja, q) - ninjaRadius - t.radius;
}

}  // namespace

std::vector<std::vector<engine::Vec2>> DodgePlanner::Predict(
    const std::vector<Threat>& threats) const {
    const int steps = Steps(horizonSeconds);
    const float dt = kStepSeconds;
    std::vector<std::vector<engine::Vec2>> paths;
    // Taken by copy, since the simulation changes entered and fuseSeconds.
    for (Threat t : threats) {
        std::vector<engine::Vec2> path;
        path.reserve(static_cast<std::size_t>(steps));
        engine::Vec2 p = t.at;
        engine::Vec2 v = t.velocity;
        for (int i = 0; i < steps; ++i) {
            // Stored before moving, so sample 0 is the present position.
            path.push_back(p);
            switch (t.kind) {
                case Threat::Kind::robot:
                    // Without this flag a robot starting beyond the line would flip at each step
                    // and never come in.
                    if (std::fabs(p.x) < kRobotTurnX) t.entered = true;
                    p.x += v.x * dt;
                    if (t.entered && std::fabs(p.x) > kRobotTurnX) v.x = -v.x;
                    if (p.y > 0) v.y -= kRobotGravity * dt;
                    if (p.y < 0) v.y = t.bounceSpeed;
                    p.y += v.y * dt;
                    break;
                case Threat::Kind::bomb:
                    // The bomb stands still until its fuse runs out, then moves along x alone; the
                    // sign of rushSpeed gives the direction.
                    t.fuseSeconds -= dt;
                    if (t.fuseSeconds <= 0) p.x += t.rushSpeed * dt;
                    break;
                case Threat::Kind::block:
                    if (p.y >= kBlockTopY || p.y < kBlockBottomY) v.y = -v.y;
                    p.y += v.y * dt;
                    if (std::fabs(p.x) > kBlockTurnX) v.x = -v.x;
                    p.x += v.x * dt;
                    break;
            }
        }
        paths.push_back(std::move(path));
    }
    return paths;
}

std::vector<std::vector<bool>> DodgePlanner::Dangerous(const std::vector<Threat>& threats) const {
    const int steps = Steps(horizonSeconds);
    std::vector<std::vector<bool>> hurts;
    for (const Threat& t : threats) {
        // Threats count as harmful at every step, except a block, whose cycle decides: one now at
        // second 4 hurts from about 1 s to 4 s ahead.
        std::vector<bool> h(static_cast<std::size_t>(steps), true);
        if (t.kind == Threat::Kind::block) {
            float c = t.cycleSeconds;
            for (int i = 0; i < steps; ++i) {
                h[static_cast<std::size_t>(i)] = BlockHurts(c);
                c += kStepSeconds;
                if (c >= kBlockCycleSeconds) c = 0;
            }
        }
        hurts.push_back(std::move(h));
    }
    return hurts;
}

Plan DodgePlanner::Choose(engine::Vec2 from, float ninjaRadius, const PlanArea& area,
                          const std::vector<Threat>& threats, float secondsPerUnit) const {
    const auto paths = Predict(threats);
    const auto hurts = Dangerous(threats);
    const int steps = Steps(horizonSeconds);

    // The present spot comes first, so staying put wins a tie and a candidate exists even when the
    // area yields none.
    std::vector<engine::Vec2> candidates{from};
    if (area.mode == 1) {
        // The 1e-4 slack keeps the far edge in the grid despite rounding in the repeated
        // additions.
        for (float x = area.minX; x <= area.maxX + 1e-4f; x += 0.2f)
            candidates.push_back({x, area.lineY});
    } else {
        for (float x = area.minX; x <= area.maxX + 1e-4f; x += 0.35f)
            for (float y = area.minY; y <= area.maxY + 1e-4f; y += 0.2f)
                candidates.push_back({x, y});
    }

    Plan best{from, -1, -1e9f};
    float bestScore = -1e9f;
    for (const engine::Vec2 c : candidates) {
        const float distance = engine::Vec2::Distance(from, c);
        // The minimum of 0.08 s also avoids dividing by zero for the present spot.
        const float travel = std::max(0.08f, distance * secondsPerUnit);
        float firstHit = horizonSeconds;
        float clearance = 1e9f;
        for (int i = 0; i < steps && firstHit >= horizonSeconds; ++i) {
            const float t = static_cast<float>(i) * kStepSeconds;
            const float k = std::min(1.0f, t / travel);
            const engine::Vec2 ninja = from + (c - from) * k;
            for (std::size_t j = 0; j < threats.size(); ++j) {
                if (!hurts[j][static_cast<std::size_t>(i)]) continue;
                const float gap =
                    Gap(threats[j], ninja, ninjaRadius, paths[j][static_cast<std::size_t>(i)]);
                // The smallest gap up to the first hit, or over the whole horizon when there is
                // none; harmless steps were skipped above.
                clearance = std::min(clearance, gap);
                if (gap < margin) {
                    firstHit = t;
                    break;
                }
            }
        }
        // Safe scores lie near 100: clearance 2 and distance 1 at (1, 0) give 100 + 1.2 - 0.06 -
        // 0.02 = 101.12, while a hit at 0.5 s with clearance 0.1 gives 5.1. The cap at 1.2 stops
        // far-off threats from outweighing the cost of distance.
        const bool safe = firstHit >= horizonSeconds;
        // Safe spots first, the roomiest and nearest; else the one that stays clear longest.
        const float score = safe ? 100 + std::min(clearance, 1.2f) - 0.06f * distance -
                                       0.02f * std::fabs(c.x) - 0.02f * std::fabs(c.y)
                                 : firstHit * 10 + std::min(clearance, 1.0f);
        if (score > bestScore) {
            bestScore = score;
            best = {c, firstHit, clearance};
        }
    }
    return best;
}

}  // namespace minigames::dodge
