/*
 * Checks the shuffles that hand out indices: the shape of the result, how evenly the orders come
 * up and the refusal of counts that are too small. The draws come from a generator shared by the
 * process, which the fixture seeds before a test and reseeds from the device afterwards.
 */
#include "core/IndexRandomNum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "core/Random.h"

namespace {

class IndexRandomNumTest : public ::testing::Test {
  protected:
    // With a fixed seed the draws repeat from run to run, so the statistical checks below cannot
    // fail by chance now and then.
    void SetUp() override { core::Random::Seed(20240611); }
    void TearDown() override { core::Random::SeedFromDevice(); }
};

TEST_F(IndexRandomNumTest, GetRandomOfThreeIsAPermutationThenTwoZeros) {
    std::map<std::array<int, 3>, int> seen;
    for (int i = 0; i < 600; ++i) {
        const auto r = core::IndexRandomNum::GetRandom(3);
        EXPECT_EQ(r[3], 0);
        EXPECT_EQ(r[4], 0);
        std::array<int, 3> head{r[0], r[1], r[2]};
        EXPECT_TRUE(
            std::is_permutation(head.begin(), head.end(), std::array<int, 3>{0, 1, 2}.begin()));
        ++seen[head];
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(IndexRandomNumTest, GetRandom5OfSixGivesEveryOrderTheSameChance) {
    constexpr int kOrders = 720;
    constexpr int kPerOrder = 100;
    std::map<std::array<int, 6>, int> counts;
    for (int i = 0; i < kOrders * kPerOrder; ++i) {
        const auto r = core::IndexRandomNum::GetRandom5(6);
        ASSERT_TRUE(
            std::is_permutation(r.begin(), r.end(), std::array<int, 6>{0, 1, 2, 3, 4, 5}.begin()));
        ++counts[r];
    }
    // An order that never came up has no entry in the map and would be left out of the sum below,
    // so all 720 must be present first.
    ASSERT_EQ(counts.size(), static_cast<std::size_t>(kOrders));
    double chiSquare = 0;
    // An order drawn 110 times adds (110 - 100) * (110 - 100) / 100 = 1 to the sum.
    for (const auto& [order, n] : counts)
        chiSquare += (n - kPerOrder) * (n - kPerOrder) / double(kPerOrder);
    // 719 degrees of freedom: mean 719, sd 38; 870 is beyond p = 0.0001.
    EXPECT_LT(chiSquare, 870.0);
}

TEST_F(IndexRandomNumTest, TooFewValuesIsACallerError) {
    EXPECT_THROW((void)core::IndexRandomNum::GetRandom(2), std::invalid_argument);
    EXPECT_THROW((void)core::IndexRandomNum::GetRandom(0), std::invalid_argument);
    EXPECT_THROW((void)core::IndexRandomNum::GetRandom5(5), std::invalid_argument);
    EXPECT_THROW((void)core::IndexRandomNum::GetRandom5(-1), std::invalid_argument);
    EXPECT_NO_THROW((void)core::IndexRandomNum::GetRandom5(7));
}

}  // namespace
