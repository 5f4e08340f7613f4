#pragma once
// Writes the cutting clips of a food's drawing. A clip pose puts every part back to rest
// unless it names the part, so each clip here also holds every part where the clips before
// it left it: the slice cut off in phase 1 stays apart in phase 2. Clips are added in cutting
// order; each track's keys are offsets from the part's rest pose at fractions 0..1 of the
// clip, interpolated linearly (a scrubbed clip follows the finger evenly).
//
//   FoodClips clips(skeleton);
//   clips.Start("cut1", ShrunkToTop(1.8f));                 // not cut yet
//   clips.Clip("slice1", 1, {{"cut1", {{0, clips.Held("cut1")}, {1, {}}}}});
//   clips.Clip("slice1Over", kCutOverSeconds, {{"piece1", {{0, {}}, {1, At({-0.3f, 0, 0})}}}});
//   clips.ShowStart();
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/anim/Pose.h"
#include "engine/anim/SkeletonAnimation.h"

namespace stations::cutting {

struct PartKeys {
    std::string part;
    std::vector<std::pair<float, engine::PartOffset>> keys;  // (fraction of the clip, offset)
};

class FoodClips {
  public:
    // The clip that holds the start pose.
    static constexpr const char* kRestClip = "rest";

    explicit FoodClips(engine::SkeletonAnimation& skeleton) : skeleton_(skeleton) {}

    // The offset `part` shows before the first clip.
    FoodClips& Start(const std::string& part, const engine::PartOffset& offset);
    // Where `part` stands after the clips added so far (its start offset, or rest).
    [[nodiscard]] engine::PartOffset Held(const std::string& part) const;
    // Adds clip `name` of `seconds`: the parts of `tracks` move through their keys, every other
    // part holds. Afterwards each moved part holds its last key.
    FoodClips& Clip(const std::string& name, float seconds, const std::vector<PartKeys>& tracks);
    // A track from where the part stands to `to`.
    [[nodiscard]] PartKeys To(const std::string& part, const engine::PartOffset& to) const {
        return {part, {{0, Held(part)}, {1, to}}};
    }
    // A cut line from where it stands (unseen, squeezed) to its full length at rest: it is
    // fully dark from the first few percent of the cut on.
    [[nodiscard]] PartKeys Grow(const std::string& part) const;
    // Adds the rest clip and shows it: the food as it comes onto the board.
    void ShowStart();

  private:
    engine::SkeletonAnimation& skeleton_;
    std::map<std::string, engine::PartOffset> start_;
    std::map<std::string, engine::PartOffset> held_;
};

// The pose code's keyframe offset (moved, scaled, turned about z, faded), used by every look.
using engine::OffsetAt;
// A part of `height` (`width`) squeezed to nothing against one of its edges, which stays put:
// growing it back to rest draws it away from that edge (a cut line growing downwards from
// the top), shrinking it to this rolls it up there (a skin pulled off).
[[nodiscard]] engine::PartOffset ShrunkToTop(float height);
[[nodiscard]] engine::PartOffset ShrunkToLeft(float width);
[[nodiscard]] engine::PartOffset ShrunkToRight(float width);
// Invisible.
[[nodiscard]] engine::PartOffset Hidden();
// `offset`, invisible: a cut line before its cut (squeezed to nothing it would still show a
// speck), fading in as it grows.
[[nodiscard]] engine::PartOffset Unseen(engine::PartOffset offset);

}  // namespace stations::cutting
