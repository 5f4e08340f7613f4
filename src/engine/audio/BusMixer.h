#pragma once
// The mix of one audio block in floats, so that nothing clips while sounds are summed: every
// sounding voice is added at its gain into its bus; the effect bus is limited to the peak of
// one loud effect (stacked effects never grow louder than that), music and voice lines join
// it, and the sum is limited below full scale before it becomes 16-bit samples. The device's
// audio thread drives it; it allocates only when a block is longer than any before.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioBus.h"
#include "engine/audio/PeakLimiter.h"

namespace engine {

class BusMixer {
  public:
    // The loudest single effect the asset generator makes peaks at -3 dBFS.
    static constexpr float kEffectCeiling = 0.707f;
    static constexpr float kMasterCeiling = 0.891f;  // -1 dBFS

    BusMixer(int sampleRate, int channels);

    // Adds `frames` frames of interleaved 16-bit samples, scaled by `gain`, into `bus` from
    // frame `offsetFrames` of the block being mixed.
    void Add(AudioBus bus, const std::int16_t* samples, std::size_t frames,
             std::size_t offsetFrames, float gain);
    // Ends the block: `out` (`frames` frames) holds whatever was mixed into it directly; the
    // buses are added to it, limited, and written back. The buses are then silent again.
    void Finish(std::int16_t* out, std::size_t frames);

    [[nodiscard]] int channels() const { return channels_; }
    // Gains of the two limiters after the last block (1 = untouched), for tests.
    [[nodiscard]] float effectGain() const { return effectLimiter_.gain(); }
    [[nodiscard]] float masterGain() const { return masterLimiter_.gain(); }
    // Frames the output lags behind the input.
    [[nodiscard]] std::size_t latencyFrames() const;

  private:
    void Grow(std::size_t frames);

    int channels_;
    PeakLimiter effectLimiter_;
    PeakLimiter masterLimiter_;
    std::vector<float> effects_;
    std::vector<float> direct_;  // music and voice lines
    // Music and voices wait as long as the effect limiter holds effects back.
    std::vector<float> directDelay_;
    std::size_t directDelayPos_ = 0;
};

}  // namespace engine
