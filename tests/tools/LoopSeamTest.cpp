// Music tracks and looping effects must join end to start as smoothly as any two neighbouring
// samples inside them, or every loop turn clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EffectRecipe.h"
#include "Music.h"
#include "Wav.h"

namespace {

// |x[0] - x[N-1]| against the 99.9th percentile of the jumps between neighbours.
void ExpectSeamless(const assetgen::Samples& s) {
    ASSERT_GT(s.size(), 1000u);
    std::vector<float> jumps;
    jumps.reserve(s.size());
    for (std::size_t i = 1; i < s.size(); ++i) jumps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(jumps.begin(), jumps.begin() + jumps.size() * 999 / 1000, jumps.end());
    const float typical = jumps[jumps.size() * 999 / 1000];
    const float seam = std::abs(s.front() - s.back());
    EXPECT_LE(seam, typical) << "seam " << seam << ", 99.9% of inner jumps below " << typical;
    // The slope carries on too: the seam is not a corner.
    const float slopeBefore = s[s.size() - 1] - s[s.size() - 2];
    const float slopeAcross = s[0] - s[s.size() - 1];
    EXPECT_LE(std::abs(slopeAcross - slopeBefore), 2 * typical);
}

}  // namespace

TEST(LoopSeamTest, MusicTrackHasTheExactLengthAndNoSeam) {
    // Long held pad notes and a lead note on the last beat both ring over the loop point.
    std::string error;
    const auto recipe = assetgen::ParseMusicRecipe(
        "tempo=120 bars=12 form=ABC key=G4 prog=I,IV,V7 pad=flute padvol=0.6 lead=triangle "
        "arp=bell arpp=0123012301230123 bassp=r-r-f-o- seed=3",
        {}, error);
    ASSERT_TRUE(recipe) << error;
    const assetgen::Samples track = assetgen::RenderMusic(*recipe);
    EXPECT_EQ(track.size(), 12u * 4 * 11025);  // 12 bars of four half-second beats
    EXPECT_LE(assetgen::Peak(track), 0.7071);
    EXPECT_GT(std::abs(track.back()), 1e-4) << "the test needs sound across the loop point";
    ExpectSeamless(track);
}

TEST(LoopSeamTest, LoopingEffectWrapsItsTail) {
    std::string error;
    const auto recipe = assetgen::ParseEffectRecipe(
        "len=1.2 loop=1 tone wave=triangle f=196 dur=1.5 att=0.3 rel=0.3 noise mode=lp cut=400 "
        "dur=1.5 att=0.3 rel=0.3 vol=0.3",
        {}, error);
    ASSERT_TRUE(recipe) << error;
    const assetgen::Samples clip = assetgen::RenderEffect(*recipe, 7);
    EXPECT_EQ(clip.size(), 26460u);
    ExpectSeamless(clip);
}
