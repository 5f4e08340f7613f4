#pragma once
// The rice painter of the spreading stage: while painting is allowed (`able`), every stroke of
// the finger stamps rice along its path into the painted picture, so rice shows wherever the
// brush passed and nowhere else. The picture is a render target that is never cleared: the
// painted area only grows. Each segment of a stroke runs from the previous touch point to the
// current one, bent by the point before (Beizier), with a point every `radius` pixels of it;
// a stamp goes on each point but those lying within a sliver of the stamp before (they would
// add nothing to the picture, which keeps only its latest stamps). Grains of rice are strewn
// along the stroke into the same picture, each laid once the stroke has moved on past it, so
// that the stroke's own stamps do not cover it.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/EventList.h"

namespace stations::roll {

class DrawMask : public core::SceneRole<DrawMask> {
  public:
    static constexpr float kStillPixels = 0.5f;  // a touch that moved no more paints nothing
    // Stamps closer than this share of a stamp's width to the previous one are left out.
    static constexpr float kStampSpacing = 0.2f;
    static constexpr float kGrainLength = 0.16f;  // world units

    float radius = 0.5f;       // stamp scale, and pixels of stroke per stamp
    engine::DrawItem brush;    // one stamp at scale 1, centred on the origin
    bool startDraw = false;    // a stroke is in progress
    bool twoPoints = false;    // the stroke has a previous point
    engine::Vec2 lastPos{};    // previous touch point of the stroke, screen pixels
    engine::Vec2 penultPos{};  // the point before it
    bool able = false;         // painting is allowed
    engine::EventList<engine::Vec2> onStartDraw, onEndDraw, drawing;  // world points

    // The picture painted into.
    std::shared_ptr<engine::RenderTarget> mask;

    void Awake() override { RegisterInstance(); }
    void Update() override { GetInput(); }

    void SetAble(bool val) { able = val; }
    // One frame of the finger: starts, continues or ends the stroke.
    void GetInput();
    // Stamps rice at a world point.
    void InstanceBrush(engine::Vec2 pos);
    // n + 1 points from `mid` to `end` along the quadratic curve with `start` as its control.
    [[nodiscard]] static std::vector<engine::Vec2> Beizier(engine::Vec2 start, engine::Vec2 mid,
                                                           engine::Vec2 end, int segments);
    // A screen point (pixels) to the world, through the main camera.
    [[nodiscard]] static engine::Vec2 VectorTransfer(engine::Vec2 point);

    [[nodiscard]] std::uint64_t stampsPainted() const { return stamps_; }
    [[nodiscard]] std::uint64_t grainsPainted() const { return grains_; }

  private:
    void EndStroke();
    void StampAlong(const std::vector<engine::Vec2>& screenPoints);
    // Lays the waiting grains farther than `clearance` from `pos` (all with a negative one).
    void LayGrains(engine::Vec2 pos, float clearance);
    std::uint64_t stamps_ = 0;
    std::uint64_t grains_ = 0;
    std::vector<engine::Vec2> waitingGrains_;
    bool stamped_ = false;  // the stroke has a stamp
    engine::Vec2 lastStamp_{};
};

}  // namespace stations::roll
