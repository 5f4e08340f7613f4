// Sounds played faster or slower: the samples a pitch keeps, and what lies between them.
#include "engine/audio/PitchShift.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Samples = std::vector<std::int16_t>;

Samples Shift(const Samples& in, std::size_t channels, float pitch) {
    return engine::PitchShifted(in.data(), in.size() / channels, channels, pitch);
}

TEST(PitchShift, FasterKeepsEveryOtherSampleSlowerFillsTheGapsStereoStaysInStep) {
    const Samples ramp{0, 100, 200, 300, 400, 500, 600, 700, 800, 900};
    EXPECT_EQ(Shift(ramp, 1, 2.0f), (Samples{0, 200, 400, 600, 800}));
    EXPECT_EQ(Shift(ramp, 1, 1.0f), ramp);
    const Samples slow = Shift(ramp, 1, 0.5f);
    ASSERT_EQ(slow.size(), 19u);  // as long again, less the half step past the last sample
    EXPECT_EQ(slow[1], 50);
    EXPECT_EQ(slow[17], 850);
    EXPECT_EQ(slow[18], 900);
    // Left rises, right falls: the channels never mix.
    const Samples stereo{0, 0, 100, -100, 200, -200, 300, -300, 400, -400};
    EXPECT_EQ(Shift(stereo, 2, 2.0f), (Samples{0, 0, 200, -200, 400, -400}));
    // Loud samples do not wrap round.
    EXPECT_EQ(Shift(Samples{32767, 32767, -32768, -32768}, 1, 1.5f), (Samples{32767, -1, -32768}));
}

TEST(PitchShift, NothingToPlayGivesNothing) {
    const Samples one{5};
    EXPECT_TRUE(engine::PitchShifted(nullptr, 4, 1, 2.0f).empty());
    EXPECT_TRUE(engine::PitchShifted(one.data(), 0, 1, 2.0f).empty());
    EXPECT_TRUE(engine::PitchShifted(one.data(), 1, 0, 2.0f).empty());
    EXPECT_TRUE(engine::PitchShifted(one.data(), 1, 1, 0.0f).empty());
    EXPECT_EQ(engine::PitchShifted(one.data(), 1, 1, 2.0f), one);
}

}  // namespace
