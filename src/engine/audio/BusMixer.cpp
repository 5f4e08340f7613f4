/*
 * Sums voices into two float buses and turns them into one 16-bit block. Any number of Add calls
 * fill the buses, then one Finish limits the effects, joins the delayed direct bus to them, limits
 * the sum and clears both for the next block.
 */
#include "engine/audio/BusMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

PeakLimiter::Config LimiterConfig(int sampleRate, int channels, float ceiling) {
    PeakLimiter::Config c;
    c.sampleRate = sampleRate;
    c.channels = channels;
    c.ceiling = ceiling;
    return c;
}

}  // namespace

BusMixer::BusMixer(int sampleRate, int channels)
    : channels_(std::max(1, channels)),
      effectLimiter_(LimiterConfig(sampleRate, channels_, kEffectCeiling)),
      masterLimiter_(LimiterConfig(sampleRate, channels_, kMasterCeiling)),
      directDelay_(effectLimiter_.latencyFrames() * static_cast<std::size_t>(channels_), 0.0f) {}

std::size_t BusMixer::latencyFrames() const {
    // The limiters run in series, so their delays add up; the direct bus matches the first through
    // directDelay_.
    return effectLimiter_.latencyFrames() + masterLimiter_.latencyFrames();
}

void BusMixer::Grow(std::size_t frames) {
    const std::size_t samples = frames * static_cast<std::size_t>(channels_);
    // Both buses are resized together, so checking one is enough; they never shrink, and new
    // samples start silent.
    if (effects_.size() >= samples) return;
    effects_.resize(samples, 0.0f);
    direct_.resize(samples, 0.0f);
}

void BusMixer::Add(AudioBus bus, const std::int16_t* samples, std::size_t frames,
                   std::size_t offsetFrames, float gain) {
    if (frames == 0 || gain <= 0.0f) return;
    Grow(offsetFrames + frames);
    const std::size_t ch = static_cast<std::size_t>(channels_);
    float* to = (bus == AudioBus::effects ? effects_.data() : direct_.data()) + offsetFrames * ch;
    const float scale = gain / 32768.0f;
    for (std::size_t i = 0; i < frames * ch; ++i) to[i] += static_cast<float>(samples[i]) * scale;
}

void BusMixer::Finish(std::int16_t* out, std::size_t frames) {
    // A block without any Add still needs buffers of full length.
    Grow(frames);
    const std::size_t n = frames * static_cast<std::size_t>(channels_);
    for (std::size_t i = 0; i < n; ++i) direct_[i] += static_cast<float>(out[i]) / 32768.0f;
    effectLimiter_.Process(effects_.data(), frames);
    for (std::size_t i = 0; i < n; ++i) {
        float value = direct_[i];
        if (!directDelay_.empty()) {
            // The ring hands out its oldest sample and stores the new one in its place, keeping
            // music in step with the limited effects.
            std::swap(value, directDelay_[directDelayPos_]);
            directDelayPos_ = (directDelayPos_ + 1) % directDelay_.size();
        }
        effects_[i] += value;
    }
    masterLimiter_.Process(effects_.data(), frames);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<std::int16_t>(
            std::clamp(std::lround(effects_[i] * 32767.0f), -32767L, 32767L));
    std::fill(effects_.begin(), effects_.end(), 0.0f);
    std::fill(direct_.begin(), direct_.end(), 0.0f);
}

}  // namespace engine
