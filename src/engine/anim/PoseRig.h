#pragma once
// Applies pose offsets to the parts of one figure. The rest pose of a part (its local transform
// and alpha) is taken the first time the part is moved; every application starts again from
// it, and parts no longer moved return to it. The figure's own object is never moved: the game
// moves figures, the animation moves their parts.
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/anim/Pose.h"

namespace engine {

using PartOffsets = std::vector<std::pair<std::string, PartOffset>>;

// Adds every motion of `pose` at `seconds` into a play of `durationSeconds` to `out`.
void EvaluatePose(const Pose& pose, float seconds, float durationSeconds, PartOffsets& out);
// Per-part Combine of `b` onto `a`; parts missing on one side count as no offset.
void CombineInto(PartOffsets& a, const PartOffsets& b);
// Per-part blend from `a` (t = 0) to `b` (t = 1).
[[nodiscard]] PartOffsets BlendOffsets(const PartOffsets& a, const PartOffsets& b, float t);

class PoseRig {
  public:
    // `who` names the figure in warnings.
    void Apply(GameObject& figure, const PartOffsets& offsets, const std::string& who);
    // Every moved part back to its rest pose.
    void Reset();
    // Takes the rest poses afresh at the next application (after the game rearranged parts).
    void ForgetRest();

  private:
    struct Part {
        std::string name;
        ObjectHandle object;
        Vec3 position{};
        Vec3 euler{};
        Vec3 scale{1, 1, 1};
        float alpha = 1;
        bool hasAlpha = false;
        bool moved = false;
    };
    Part* Find(GameObject& figure, const std::string& name, const std::string& who);
    void Put(Part& part, const PartOffset& offset);
    std::vector<Part> parts_;
    std::vector<std::string> missing_;  // warned about once
};

}  // namespace engine
