// The look-ahead limiter and the float bus mix: piled-up sounds never go past the ceiling,
// sound below it passes untouched, the gain moves without jumps and comes back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/BusMixer.h"
#include "engine/audio/PeakLimiter.h"

using namespace engine;

namespace {

constexpr int kRate = 44100;

PeakLimiter::Config Stereo(float ceiling = 0.891f) {
    PeakLimiter::Config c;
    c.sampleRate = kRate;
    c.channels = 2;
    c.ceiling = ceiling;
    return c;
}

// `frames` stereo frames of f(frame, channel).
std::vector<float> Signal(std::size_t frames, const std::function<float(std::size_t, int)>& f) {
    std::vector<float> out(frames * 2);
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < 2; ++c) out[i * 2 + static_cast<std::size_t>(c)] = f(i, c);
    return out;
}

float Sine(std::size_t i, double hz, double phase = 0) {
    return static_cast<float>(
        std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / kRate + phase));
}

// Processed in the uneven blocks an audio callback gives.
std::vector<float> Limit(PeakLimiter& limiter, std::vector<float> s) {
    const std::size_t frames = s.size() / 2;
    for (std::size_t at = 0, block = 1; at < frames; at += block, block = block * 3 % 1500 + 1)
        limiter.Process(s.data() + at * 2, std::min(block, frames - at));
    return s;
}

float Peak(const std::vector<float>& s) {
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

}  // namespace

TEST(LimiterTest, NothingComesOutAboveTheCeilingHoweverTheSoundPilesUp) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    const struct {
        std::string name;
        std::function<float(std::size_t, int)> f;
    } cases[] = {
        {"sixteen full-scale tones at once",
         [](std::size_t i, int c) {
             float sum = 0;
             for (int k = 0; k < 16; ++k) sum += Sine(i, 220.0 * (k + 1), c * 0.3 + k);
             return sum;
         }},
        {"a lone click fifty times too loud",
         [](std::size_t i, int) { return i == 3000 ? 50.0f : 0.0f; }},
        {"a square wave jumping from silence to four times full scale",
         [](std::size_t i, int) { return (i / 2000) % 2 ? 4.0f : 0.0f; }},
        {"loud noise bursts over a quiet tone",
         [&](std::size_t i, int) {
             return 0.3f * Sine(i, 440) + ((i / 4410) % 3 == 1 ? 3.0f * noise(random) : 0.0f);
         }},
        {"one channel loud, the other quiet",
         [](std::size_t i, int c) { return c == 0 ? 2.5f * Sine(i, 300) : 0.2f * Sine(i, 300); }},
    };
    for (const auto& tc : cases) {
        PeakLimiter limiter(Stereo());
        const std::vector<float> in = Signal(kRate, tc.f);
        const std::vector<float> out = Limit(limiter, in);
        EXPECT_LE(Peak(out), limiter.ceiling()) << tc.name;
        // Turned down, not cut off: both channels of a frame by one gain of at most 1, so the
        // shape of the sound stays (a clipped top would not).
        const std::size_t late = limiter.latencyFrames() * 2;
        for (std::size_t i = late; i + 1 < out.size(); i += 2) {
            const float left = in[i - late], right = in[i - late + 1];
            const std::size_t louder = std::fabs(left) >= std::fabs(right) ? i : i + 1;
            if (std::fabs(in[louder - late]) < 1e-3f) continue;
            const float gain = out[louder] / in[louder - late];
            ASSERT_LE(gain, 1.0f + 1e-6f) << tc.name << " at " << i;
            ASSERT_NEAR(out[i], gain * left, 1e-4f) << tc.name << " at " << i;
            ASSERT_NEAR(out[i + 1], gain * right, 1e-4f) << tc.name << " at " << i;
        }
    }
}

TEST(LimiterTest, SoundBelowTheCeilingComesThroughUnchangedOnlyLater) {
    PeakLimiter limiter(Stereo());
    const std::vector<float> in =
        Signal(kRate / 2, [](std::size_t i, int c) { return 0.88f * Sine(i, 500, c); });
    const std::vector<float> out = Limit(limiter, in);
    const std::size_t late = limiter.latencyFrames();
    ASSERT_GT(late, 0u);
    for (std::size_t i = 0; i < late * 2; ++i) ASSERT_EQ(out[i], 0.0f) << i;
    for (std::size_t i = late * 2; i < out.size(); ++i) ASSERT_EQ(out[i], in[i - late * 2]) << i;
    EXPECT_EQ(limiter.gain(), 1.0f);
}

TEST(LimiterTest, TheGainGlidesDownBeforeABurstAndBackUpAfterIt) {
    PeakLimiter::Config config = Stereo();
    PeakLimiter limiter(config);
    // Half a second of a quiet tone, a tenth of a second at three times full scale, then quiet.
    const auto loud = [](std::size_t i) { return i >= kRate / 2 && i < kRate / 2 + kRate / 10; };
    const std::vector<float> in = Signal(
        2 * kRate, [&](std::size_t i, int) { return (loud(i) ? 3.0f : 0.5f) * Sine(i, 200); });
    std::vector<float> gains;
    std::vector<float> s = in;
    for (std::size_t i = 0; i < s.size() / 2; ++i) {
        limiter.Process(s.data() + i * 2, 1);
        gains.push_back(limiter.gain());
    }
    // The lowest gain is what the burst needs; no step between frames is a click.
    const float lowest = *std::min_element(gains.begin(), gains.end());
    EXPECT_NEAR(lowest, config.ceiling / 3.0f, 0.01f);
    const float window = static_cast<float>(limiter.latencyFrames() + 1);
    for (std::size_t i = 1; i < gains.size(); ++i)
        ASSERT_LE(std::fabs(gains[i] - gains[i - 1]), 1.0f / window + 1e-5f) << i;
    // Back to the full level within five release times of the burst's end.
    const std::size_t back = kRate / 2 + kRate / 10 + limiter.latencyFrames() +
                             static_cast<std::size_t>(5 * config.releaseSeconds * kRate);
    EXPECT_GT(gains[back], 0.99f);
    EXPECT_LE(Peak(s), config.ceiling);
}

namespace {

std::vector<std::int16_t> Pcm(std::size_t frames, double amplitude, double hz, int channels = 2) {
    std::vector<std::int16_t> out(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::int16_t>(
            std::lround(amplitude * 32767 * Sine(i / static_cast<std::size_t>(channels), hz)));
    return out;
}

int PeakOf(const std::vector<std::int16_t>& s) {
    int peak = 0;
    for (std::int16_t v : s) peak = std::max(peak, std::abs(int{v}));
    return peak;
}

}  // namespace

TEST(LimiterTest, AMixOfManyLoudEffectsWithMusicAndAVoiceNeverClips) {
    BusMixer mix(kRate, 2);
    const std::size_t block = 1024;
    std::vector<std::int16_t> out(block * 2);
    int peak = 0;
    for (int b = 0; b < 40; ++b) {
        // A coin shower: twenty effects at full volume, each as loud as an effect may be.
        for (int e = 0; e < 20; ++e)
            mix.Add(AudioBus::effects, Pcm(block, 0.707, 600 + 37 * e).data(), block, 0, 1.0f);
        mix.Add(AudioBus::music, Pcm(block, 0.707, 110).data(), block, 0, 0.5f);
        mix.Add(AudioBus::voices, Pcm(block, 0.707, 240).data(), block, 0, 1.0f);
        std::fill(out.begin(), out.end(), 0);
        mix.Finish(out.data(), block);
        peak = std::max(peak, PeakOf(out));
    }
    EXPECT_LT(peak, 32767);
    EXPECT_LE(peak, static_cast<int>(BusMixer::kMasterCeiling * 32767) + 1);
    EXPECT_LT(mix.effectGain(), 0.2f);  // the stack was brought down to one effect's level
}

TEST(LimiterTest, OneEffectAloneIsNotTouchedAndSilentVoicesAddNothing) {
    BusMixer mix(kRate, 2);
    const std::size_t block = 512, blocks = 20;
    const std::vector<std::int16_t> effect = Pcm(block * blocks, 0.707, 700);
    std::vector<std::int16_t> out(block * blocks * 2);
    for (std::size_t b = 0; b < blocks; ++b) {
        // Two pieces of one block, as a looping clip gives them.
        const std::int16_t* at = effect.data() + b * block * 2;
        mix.Add(AudioBus::effects, at, 200, 0, 1.0f);
        mix.Add(AudioBus::effects, at + 400, block - 200, 200, 1.0f);
        mix.Add(AudioBus::music, Pcm(block, 0.7, 90).data(), block, 0, 0.0f);  // muted
        mix.Finish(out.data() + b * block * 2, block);
    }
    const std::size_t late = mix.latencyFrames() * 2;
    for (std::size_t i = late; i < out.size(); ++i) ASSERT_NEAR(out[i], effect[i - late], 1) << i;
    EXPECT_EQ(mix.effectGain(), 1.0f);
    EXPECT_EQ(mix.masterGain(), 1.0f);

    // Once the delayed end of the effect is out, voices and effects at volume 0 add nothing.
    std::vector<std::int16_t> quiet(block * 2);
    for (int b = 0; b < 4; ++b) {
        std::fill(quiet.begin(), quiet.end(), 0);
        mix.Add(AudioBus::voices, Pcm(block, 0.9, 300).data(), block, 0, 0.0f);
        mix.Add(AudioBus::effects, effect.data(), block, 0, 0.0f);
        mix.Finish(quiet.data(), block);
    }
    EXPECT_EQ(PeakOf(quiet), 0);
}
