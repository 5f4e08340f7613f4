#include "engine/audio/PeakLimiter.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {
// The running mean is summed afresh this often, so rounding never builds up.
constexpr std::size_t kResumFrames = 1u << 16;
}  // namespace

// Why no sample gets through too loud: the envelope of a frame is never above the smallest
// need of the window_ frames up to it, and the gain of the frame leaving the delay is the mean
// of the last window_ envelopes, each of which saw that frame in its window.
PeakLimiter::PeakLimiter(const Config& config)
    : channels_(std::max(1, config.channels)),
      ceiling_(std::clamp(config.ceiling, 0.01f, 1.0f)),
      window_(std::max<std::size_t>(
          1, static_cast<std::size_t>(std::lround(config.lookAheadSeconds * config.sampleRate)))),
      releaseStep_(1.0 - std::exp(-1.0 / (std::max(1e-4f, config.releaseSeconds) *
                                          std::max(1, config.sampleRate)))),
      delay_((window_ - 1) * static_cast<std::size_t>(channels_), 0.0f),
      minQueue_(window_),
      envelopes_(window_, 1.0f),
      envelopeSum_(static_cast<double>(window_)) {
    assert(config.sampleRate > 0 && config.channels > 0 && "a limiter needs a real format");
}

void PeakLimiter::Process(float* interleaved, std::size_t frames) {
    const std::size_t ch = static_cast<std::size_t>(channels_);
    for (std::size_t f = 0; f < frames; ++f, ++frameIndex_) {
        float* frame = interleaved + f * ch;
        float peak = 0;
        for (std::size_t c = 0; c < ch; ++c) peak = std::max(peak, std::fabs(frame[c]));
        const float need = peak > ceiling_ ? ceiling_ / peak : 1.0f;

        // Smallest need of the window: drop larger needs behind this one, and the front once
        // it has left the window.
        while (minCount_ > 0) {
            const std::size_t back = (minHead_ + minCount_ - 1) % window_;
            if (minQueue_[back].gain < need) break;
            --minCount_;
        }
        minQueue_[(minHead_ + minCount_) % window_] = {frameIndex_, need};
        ++minCount_;
        if (minQueue_[minHead_].index + window_ <= frameIndex_) {
            minHead_ = (minHead_ + 1) % window_;
            --minCount_;
        }
        const float smallest = minQueue_[minHead_].gain;

        // Down at once, back up slowly.
        if (smallest < envelope_)
            envelope_ = smallest;
        else
            envelope_ += static_cast<float>((smallest - envelope_) * releaseStep_);

        envelopeSum_ += static_cast<double>(envelope_) - envelopes_[envelopePos_];
        envelopes_[envelopePos_] = envelope_;
        envelopePos_ = (envelopePos_ + 1) % window_;
        if (++sinceResume_ >= kResumFrames) {
            sinceResume_ = 0;
            envelopeSum_ = 0;
            for (float e : envelopes_) envelopeSum_ += e;
        }
        const float gain =
            std::clamp(static_cast<float>(envelopeSum_ / static_cast<double>(window_)), 0.0f, 1.0f);
        lastGain_ = gain;

        // The frame that entered window_ - 1 frames ago leaves now; this one takes its place.
        if (!delay_.empty()) {
            float* slot = delay_.data() + delayPos_ * ch;
            for (std::size_t c = 0; c < ch; ++c) std::swap(slot[c], frame[c]);
            delayPos_ = (delayPos_ + 1) % (window_ - 1);
        }
        // Rounding of the mean may leave a hair above the ceiling; never let it out.
        for (std::size_t c = 0; c < ch; ++c)
            frame[c] = std::clamp(frame[c] * gain, -ceiling_, ceiling_);
    }
}

}  // namespace engine
