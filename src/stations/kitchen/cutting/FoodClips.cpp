/*
 * Builds a food's clips one after another from two records per part: the offset shown before
 * anything is cut, and the offset reached by the latest clip. Held, To and Grow read the second
 * record, so a track must be built after the clip before it has been added. ShowStart reads only
 * the first, so it can come last.
 */
#include "stations/kitchen/cutting/FoodClips.h"

#include <set>

namespace stations::cutting {

namespace {

// Not quite zero, so that a squeezed part keeps a direction to grow in.
constexpr float kSqueezed = 0.001f;

}  // namespace

FoodClips& FoodClips::Start(const std::string& part, const engine::PartOffset& offset) {
    start_[part] = offset;
    held_[part] = offset;
    return *this;
}

engine::PartOffset FoodClips::Held(const std::string& part) const {
    const auto it = held_.find(part);
    return it == held_.end() ? engine::PartOffset{} : it->second;
}

FoodClips& FoodClips::Clip(const std::string& name, float seconds,
                           const std::vector<PartKeys>& tracks) {
    engine::Pose pose;
    std::set<std::string> moved;
    for (const PartKeys& track : tracks) {
        // A track without keys does not count as moving, so its part is held below like the
        // others.
        if (track.keys.empty()) continue;
        std::vector<engine::PoseKey> keys;
        for (const auto& [fraction, offset] : track.keys)
            keys.push_back({fraction * seconds, offset});
        pose.Keys(track.part, std::move(keys));
        moved.insert(track.part);
    }
    // One key at time 0 keeps the part still for the whole clip.
    for (const auto& [part, offset] : held_)
        if (!moved.contains(part)) pose.Keys(part, {{0, offset}});
    // A part never given to Start enters the record here, so later clips hold it too. If two
    // tracks name one part, the later track counts.
    for (const PartKeys& track : tracks)
        if (!track.keys.empty()) held_[track.part] = track.keys.back().second;
    skeleton_.AddClip(name, seconds, std::move(pose));
    return *this;
}

PartKeys FoodClips::Grow(const std::string& part) const {
    constexpr float kDarkFrom = 0.06f;
    const engine::PartOffset from = Held(part);
    // Taken on the way from the held offset to rest, so the line's growth stays even while only
    // its alpha runs ahead.
    engine::PartOffset early = engine::Blend(from, {}, kDarkFrom);
    early.alpha = 1;
    return {part, {{0, from}, {kDarkFrom, early}, {1, {}}}};
}

void FoodClips::ShowStart() {
    engine::Pose pose;
    for (const auto& [part, offset] : start_) pose.Keys(part, {{0, offset}});
    skeleton_.AddClip(kRestClip, 1, std::move(pose));
    skeleton_.SetPoseAt(kRestClip, 0);
}

// Scaling works about the centre, so the part also moves up by the half height it loses: at height
// 1.9 it moves 0.94905 and keeps a half height of 0.00095, which leaves the top edge at 0.95.
engine::PartOffset ShrunkToTop(float height) {
    return OffsetAt({0, height / 2 * (1 - kSqueezed), 0}, {1, kSqueezed, 1});
}

engine::PartOffset ShrunkToLeft(float width) {
    return OffsetAt({-width / 2 * (1 - kSqueezed), 0, 0}, {kSqueezed, 1, 1});
}

engine::PartOffset ShrunkToRight(float width) {
    return OffsetAt({width / 2 * (1 - kSqueezed), 0, 0}, {kSqueezed, 1, 1});
}

engine::PartOffset Hidden() {
    return OffsetAt({}, {1, 1, 1}, 0, 0);
}

engine::PartOffset Unseen(engine::PartOffset offset) {
    offset.alpha = 0;
    return offset;
}

}  // namespace stations::cutting
