// The rewarded-video question panel on its own: which dish the reward unlocks.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/HostNames.h"
#include "ads/UIRewardVideo.h"
#include "save/DataManager.h"

namespace {

using namespace ads;

class RewardVideoTest : public AdsTest {
  protected:
    save::DataManager& Data() { return save::DataManager::Instance(); }
    bool Locked(const std::string& dish) { return Data().GetDishData(dish)->isLock; }
};

TEST_F(RewardVideoTest, TheRewardUnlocksTheDishOfTheQuestionAndNothingElse) {
    EmptyScene();
    UIRewardVideo& panel = BuildRewardVideoPanel();
    host().SetOutcome(HostMethod::kShowOppoRewardVideoAD, Outcome::silent);
    Data().SaveSelectDish("虾生寿司");
    panel.RewardVideoUnit_IWannaToUnlock();
    Frames(1);
    ASSERT_TRUE(panel.shown());
    EXPECT_EQ(panel.curDishName, "虾生寿司");
    panel.Accept();
    // Another dish is selected while the video plays: the reward is still the asked one's.
    Data().SaveSelectDish("三文鱼牛油果青瓜卷寿司");
    panel.RewardAndUnlock();
    EXPECT_FALSE(Locked("虾生寿司"));
    EXPECT_TRUE(Locked("三文鱼牛油果青瓜卷寿司"));
    EXPECT_EQ(panel.curDishName, "");
    // A reward for a name that is no dish changes nothing (and a late second reward neither).
    Data().SaveSelectDish("比萨饼");
    panel.RewardVideoUnit_IWannaToUnlock();
    Frames(1);
    panel.RewardAndUnlock();
    panel.RewardAndUnlock();
    EXPECT_TRUE(Locked("三文鱼牛油果青瓜卷寿司"));
    EXPECT_TRUE(Logged("reward for no dish named '比萨饼'"));
    // The unlock leaves the dish's phase progress alone.
    EXPECT_EQ(Data().GetDishData("虾生寿司")->curPhase, 0);
}

}  // namespace
