/*
 * Stores a clip's motions and turns them into offsets from the rest pose. The builder methods
 * funnel through Add, which appends one Motion and returns the pose so that calls can be chained.
 * Evaluate then takes a single motion and a time, works out a fresh offset and merges it into the
 * caller's `out`, so motions on one part stack up. Apart from custom functions, the result depends
 * only on the arguments and no playback state is kept here.
 */
#include "engine/anim/Pose.h"

#include <cmath>

namespace engine {

PartOffset OffsetAt(Vec3 position, Vec3 scale, float degreesZ, float alpha) {
    PartOffset o;
    o.position = position;
    o.euler = {0, 0, degreesZ};
    o.scale = scale;
    o.alpha = alpha;
    return o;
}

PartOffset OffsetAt(Vec3 position, float uniformScale, float degreesZ, float alpha) {
    return OffsetAt(position, {uniformScale, uniformScale, 1}, degreesZ, alpha);
}

namespace {

// 0 -> 1 -> 0 over each cycle, smooth at both ends.
float Pulse(float progress, float cycles, float phase) {
    // With 2 cycles and phase 0, progress 0.25 gives cos(pi) = -1 and so the peak of 1. A phase of
    // 0.5 starts at the peak instead of at 0.
    return (1 - std::cos(2 * kPi * (cycles * progress + phase))) / 2;
}

// -1 .. 1 over each cycle, 0 at the ends of the play.
float Wave(float progress, float cycles, float phase) {
    // A phase of 0.5 flips the sign, which is how two legs swing against each other. The ends are
    // 0 for whole cycles with phase 0 or 0.5.
    return std::sin(2 * kPi * (cycles * progress + phase));
}

Vec3 Mul(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

// Keys must be in ascending time order, since the first key at or after `seconds` ends the search.
// Where two keys share a time, the earlier one counts at exactly that time and the later one just
// after it, which makes a jump.
PartOffset KeyAt(const std::vector<PoseKey>& keys, float seconds) {
    if (keys.empty()) return {};
    if (seconds <= keys.front().timeSeconds) return keys.front().offset;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const PoseKey& a = keys[i - 1];
        const PoseKey& b = keys[i];
        if (seconds <= b.timeSeconds) {
            const float span = b.timeSeconds - a.timeSeconds;
            // Keys at 0.2 s and 0.6 s give t = 0.25 at 0.3 s.
            return Blend(a.offset, b.offset, span > 0 ? (seconds - a.timeSeconds) / span : 1);
        }
    }
    return keys.back().offset;
}

}  // namespace

PartOffset Combine(const PartOffset& a, const PartOffset& b) {
    // A default PartOffset is neutral here: zeros are added and ones multiplied.
    return {a.position + b.position, a.euler + b.euler, Mul(a.scale, b.scale), a.alpha * b.alpha};
}

PartOffset Blend(const PartOffset& a, const PartOffset& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.euler, b.euler, t), Lerp(a.scale, b.scale, t),
            Lerp(a.alpha, b.alpha, t)};
}

Pose& Pose::Add(Kind kind, std::string part, float amount, float cycles, float phase) {
    Motion m;
    m.kind = kind;
    m.part = std::move(part);
    m.amount = amount;
    m.cycles = cycles;
    m.phase = phase;
    motions_.push_back(std::move(m));
    return *this;
}

Pose& Pose::Bob(std::string part, float heightUnits, float cycles, float phase) {
    return Add(Kind::Bob, std::move(part), heightUnits, cycles, phase);
}
Pose& Pose::Sway(std::string part, float widthUnits, float cycles, float phase) {
    return Add(Kind::Sway, std::move(part), widthUnits, cycles, phase);
}
Pose& Pose::Swing(std::string part, float degrees, float cycles, float phase) {
    return Add(Kind::Swing, std::move(part), degrees, cycles, phase);
}
Pose& Pose::Squash(std::string part, float amount, float cycles, float phase) {
    return Add(Kind::Squash, std::move(part), amount, cycles, phase);
}
Pose& Pose::Breathe(std::string part, float amount, float cycles, float phase) {
    return Add(Kind::Breathe, std::move(part), amount, cycles, phase);
}
Pose& Pose::Turn(std::string part, float degrees) {
    return Add(Kind::Turn, std::move(part), degrees, 1, 0);
}
Pose& Pose::Fade(std::string part, float alpha) {
    return Add(Kind::Fade, std::move(part), alpha, 1, 0);
}

Pose& Pose::Keys(std::string part, std::vector<PoseKey> keys) {
    // Amount, cycles and phase are placeholders that key motions don't use. Add has just appended
    // the motion, so back() is the one to fill.
    Add(Kind::Keys, std::move(part), 0, 1, 0);
    motions_.back().keys = std::move(keys);
    return *this;
}

Pose& Pose::Custom(std::string part, std::function<void(PartOffset&, float progress)> fn) {
    Add(Kind::Custom, std::move(part), 0, 1, 0);
    motions_.back().custom = std::move(fn);
    return *this;
}

void Pose::Evaluate(const Motion& m, float seconds, float durationSeconds, PartOffset& out) {
    // A clip of no length counts as fully played, which also avoids dividing by zero.
    const float progress = durationSeconds > 0 ? Clamp01(seconds / durationSeconds) : 1.0f;
    PartOffset o;
    switch (m.kind) {
        case Kind::Bob:
            o.position.y = m.amount * Pulse(progress, m.cycles, m.phase);
            break;
        case Kind::Sway:
            o.position.x = m.amount * Wave(progress, m.cycles, m.phase);
            break;
        case Kind::Swing:
            o.euler.z = m.amount * Wave(progress, m.cycles, m.phase);
            break;
        case Kind::Squash: {
            const float s = m.amount * Pulse(progress, m.cycles, m.phase);
            // An amount of 0.2 at the peak gives 1.2 times the width and 0.8 times the height.
            o.scale = {1 + s, 1 - s, 1};
            break;
        }
        case Kind::Breathe:
            o.scale.y = 1 + m.amount * Pulse(progress, m.cycles, m.phase);
            break;
        case Kind::Turn:
            // Eases in and out: 180 degrees reaches about 28 at progress 0.25 and 90 at 0.5. It
            // ends at the full angle.
            o.euler.y = m.amount * (progress * progress * (3 - 2 * progress));
            break;
        case Kind::Fade:
            o.alpha = Lerp(1.0f, m.amount, progress);
            break;
        case Kind::Keys:
            // Key times are seconds into the play, so they don't stretch with the clip's duration.
            o = KeyAt(m.keys, seconds);
            break;
        case Kind::Custom:
            // The function starts from a neutral offset and need only set what it changes.
            if (m.custom) m.custom(o, progress);
            break;
    }
    out = Combine(out, o);
}

}  // namespace engine
