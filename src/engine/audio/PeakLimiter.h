#pragma once
// A look-ahead peak limiter for interleaved float audio (full scale = 1). Samples come out
// `latencyFrames()` frames late, scaled by a gain that has already fallen, smoothly, to what
// the loudest sample needs by the time that sample leaves: no output sample is ever louder
// than `ceiling`. The gain falls over the look-ahead and rises again over `releaseSeconds`;
// while the input stays below the ceiling it is 1 and the sound passes unchanged.
#include <cstddef>
#include <vector>

namespace engine {

class PeakLimiter {
  public:
    struct Config {
        int sampleRate = 44100;  // frames per second
        int channels = 2;
        float ceiling = 0.891f;  // -1 dBFS
        float lookAheadSeconds = 0.003f;
        float releaseSeconds = 0.15f;
    };

    explicit PeakLimiter(const Config& config);

    // Limits `frames` frames of `channels` interleaved samples in place.
    void Process(float* interleaved, std::size_t frames);

    [[nodiscard]] std::size_t latencyFrames() const { return window_ - 1; }
    // The gain of the frame that came out last (1 = untouched).
    [[nodiscard]] float gain() const { return lastGain_; }
    [[nodiscard]] float ceiling() const { return ceiling_; }

  private:
    // The gain a frame needs on its own, at `index` of the ring of needs.
    struct Need {
        std::size_t index;
        float gain;
    };

    int channels_;
    float ceiling_;
    std::size_t window_;        // look-ahead frames, the frame itself included
    double releaseStep_;        // share of the way back up to the needed gain per frame
    std::vector<float> delay_;  // window_ frames of input, oldest first at `delayPos_`
    std::size_t delayPos_ = 0;
    // Smallest need of the last window_ frames: a queue whose gains rise front to back.
    std::vector<Need> minQueue_;
    std::size_t minHead_ = 0;
    std::size_t minCount_ = 0;
    std::size_t frameIndex_ = 0;
    float envelope_ = 1.0f;
    // Mean of the envelope over the last window_ frames.
    std::vector<float> envelopes_;
    std::size_t envelopePos_ = 0;
    double envelopeSum_;
    std::size_t sinceResume_ = 0;
    float lastGain_ = 1.0f;
};

}  // namespace engine
