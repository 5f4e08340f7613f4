#pragma once
// The look of an animation clip: how the parts of a figure (descendant objects, found by name
// or path "a/b") move over one play of the clip. Every motion is an offset from the part's rest
// pose and returns to it at the end of the play, so a looping clip never jumps.
//
//   Pose().Bob("body", 0.08f, 2).Swing("legL", 25, 2).Swing("legR", 25, 2, 0.5f)  // walk
//   Pose().Squash("head", 0.15f, 2)                                              // eat
//   Pose().Breathe("body", 0.03f)                                                // idle
//
// `cycles` is the number of back-and-forth movements per play; `phase` (0..1 of a cycle)
// shifts one part against another (legs swinging in turn).
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// An offset from a part's rest pose.
struct PartOffset {
    Vec3 position{};      // local units, added
    Vec3 euler{};         // degrees, added (y turns the part around, as figures turn)
    Vec3 scale{1, 1, 1};  // multiplies the rest scale
    float alpha = 1;      // multiplies the rest alpha
};

// The offset of a part moved by `position`, its scale multiplied by `scale`, turned by `degreesZ`
// about z and its alpha multiplied by `alpha`: the usual keyframe of a figure's clip.
[[nodiscard]] PartOffset OffsetAt(Vec3 position, Vec3 scale = {1, 1, 1}, float degreesZ = 0,
                                  float alpha = 1);
// The same with one scale for x and y.
[[nodiscard]] PartOffset OffsetAt(Vec3 position, float uniformScale, float degreesZ = 0,
                                  float alpha = 1);

// A key of a keyframed motion: the offset at `timeSeconds` into the play. Between keys the
// offset is interpolated linearly; before the first and after the last key it holds.
struct PoseKey {
    float timeSeconds = 0;
    PartOffset offset;
};

class Pose {
  public:
    enum class Kind { Bob, Sway, Swing, Squash, Breathe, Turn, Fade, Keys, Custom };
    struct Motion {
        Kind kind = Kind::Bob;
        std::string part;
        float amount = 0;
        float cycles = 1;
        float phase = 0;
        std::vector<PoseKey> keys;
        std::function<void(PartOffset&, float progress)> custom;
    };

    // Up and down by `heightUnits`.
    Pose& Bob(std::string part, float heightUnits, float cycles = 1, float phase = 0);
    // Side to side by `widthUnits`.
    Pose& Sway(std::string part, float widthUnits, float cycles = 1, float phase = 0);
    // Rocks about z by +-`degrees`.
    Pose& Swing(std::string part, float degrees, float cycles = 1, float phase = 0);
    // Flattens (taller becomes wider) by up to `amount` (0.2 = 20 %).
    Pose& Squash(std::string part, float amount, float cycles = 1, float phase = 0);
    // Grows a little taller and back by up to `amount`.
    Pose& Breathe(std::string part, float amount, float cycles = 1, float phase = 0);
    // Turns about y by `degrees` over the play (180 shows the back).
    Pose& Turn(std::string part, float degrees);
    // Fades the part's alpha to `alpha` (of its rest alpha) over the play.
    Pose& Fade(std::string part, float alpha);
    Pose& Keys(std::string part, std::vector<PoseKey> keys);
    // Any motion: `fn` fills the offset for progress 0..1 of the play.
    Pose& Custom(std::string part, std::function<void(PartOffset&, float progress)> fn);

    [[nodiscard]] const std::vector<Motion>& motions() const { return motions_; }
    [[nodiscard]] bool empty() const { return motions_.empty(); }

    // The offset of one motion at `seconds` into a play of `durationSeconds`, combined into `out`.
    static void Evaluate(const Motion& motion, float seconds, float durationSeconds,
                         PartOffset& out);

  private:
    Pose& Add(Kind kind, std::string part, float amount, float cycles, float phase);
    std::vector<Motion> motions_;
};

// Combines `b` on top of `a` (offsets add, factors multiply).
[[nodiscard]] PartOffset Combine(const PartOffset& a, const PartOffset& b);
// `a` at t = 0, `b` at t = 1.
[[nodiscard]] PartOffset Blend(const PartOffset& a, const PartOffset& b, float t);

}  // namespace engine
