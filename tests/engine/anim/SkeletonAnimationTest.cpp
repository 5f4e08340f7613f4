// Skeletal-animation stand-in: play counts and their events, endless clips, held poses,
// queues, and clips that really move the figure's parts.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Fadeable.h"
#include "support/EngineFixture.h"

namespace {

using engine::Pose;
using engine::SkeletonAnimation;

// Plays clips on a figure with one child part and checks the events, the track time and where the
// part ends up. The fixture gives the child a rest height of 1, adds three clips that address it
// by name, and records both events in lists; tests step frames of 1/60 s and compare. The
// component declared first stands for something with an alpha, so that a clip's fade has a value
// to change.
struct Picture : engine::Component, engine::Fadeable {
    float alpha = 0.8f;
    [[nodiscard]] float GetAlpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
};

class SkeletonTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        figure_ = &world().CreateObject("小狗");
        body_ = &world().CreateObject("body", figure_);
        // Clip offsets are added to this rest place: a bob of 0.4 tops out at 1.4, and a stopped
        // part comes back to 1.
        body_->transform().localPosition = {0, 1, 0};
        skel_ = &figure_->AddComponent<SkeletonAnimation>();
        skel_->AddClip("Eat", 0.5f, Pose().Squash("body", 0.2f));
        skel_->AddClip("Walk", 1.0f, Pose().Bob("body", 0.4f));
        // The last 0 makes the clip endless by default, so a held pose at 5 s wraps, while Eat,
        // without it, stops at its end.
        skel_->AddClip("Idle", 2.0f, Pose().Breathe("body", 0.05f), 0);
        skel_->onComplete.AddListener(
            [this](const std::string& clip) { completes_.push_back(clip); });
        // Called at the end of each play, the last one included, so a count of 2 gives two entries
        // here and one in completes_.
        skel_->onLoopComplete.AddListener(
            [this](const std::string& clip) { loops_.push_back(clip); });
    }
    engine::GameObject* figure_ = nullptr;
    engine::GameObject* body_ = nullptr;
    SkeletonAnimation* skel_ = nullptr;
    std::vector<std::string> completes_;
    std::vector<std::string> loops_;
};

TEST_F(SkeletonTest, ClipPlayedTwiceEndsEachPlayAndCompletesOnceThenHolds) {
    ASSERT_TRUE(skel_->PlayAnimation("Eat", 2));
    Frames(29);
    EXPECT_TRUE(loops_.empty());
    Frames(1);
    EXPECT_EQ(loops_.size(), 1u);
    EXPECT_TRUE(completes_.empty()) << "complete waits for the whole play count";
    Frames(30);
    EXPECT_EQ(loops_.size(), 2u);
    EXPECT_EQ(completes_, (std::vector<std::string>{"Eat"}));
    EXPECT_TRUE(skel_->isCompleted());
    Frames(120);
    EXPECT_EQ(loops_.size(), 2u);
    EXPECT_EQ(completes_.size(), 1u);
    EXPECT_EQ(skel_->currentClip(), "Eat");
    EXPECT_FLOAT_EQ(skel_->trackTime(), 0.5f);
}

TEST_F(SkeletonTest, EndlessClipLoopsForEverAndStopsAtTimeScaleZero) {
    skel_->PlayAnimation("Walk", 0);
    Frames(15);  // a quarter of the play: the body is on its way up, the figure stays put
    EXPECT_GT(body_->transform().localPosition.y, 1.1f);
    EXPECT_EQ(figure_->transform().localPosition.y, 0.0f);
    // 300 frames in all are 5 s, five plays of a 1 s clip; with a count of 0 the complete event
    // does not come.
    Frames(285);
    EXPECT_EQ(loops_.size(), 5u);
    EXPECT_TRUE(completes_.empty());
    EXPECT_TRUE(skel_->isPlaying());

    const float t = skel_->trackTime();
    eng().clock().SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(skel_->trackTime(), t);
    eng().clock().SetTimeScale(1);
    skel_->timeScale = 2;  // twice as fast
    // 30 frames at double speed add 1 s of track time, which is the sixth play.
    Frames(30);
    EXPECT_EQ(loops_.size(), 6u);

    skel_->Stop();
    Frames(1);
    EXPECT_FLOAT_EQ(body_->transform().localPosition.y, 1.0f) << "stopped parts return to rest";
}

TEST_F(SkeletonTest, HeldPoseShowsTheClipAtThatTimeWithTimeFrozen) {
    ASSERT_TRUE(skel_->SetPoseAt("Walk", 0.5f));
    EXPECT_NEAR(body_->transform().localPosition.y, 1.4f, 1e-4) << "top of the bob, at once";
    // One second is a whole Walk cycle, so the height would be 1.4 again even if time ran; the
    // empty loop list is what shows it stood still.
    Frames(60);
    EXPECT_NEAR(body_->transform().localPosition.y, 1.4f, 1e-4);
    EXPECT_FALSE(skel_->isPlaying());
    EXPECT_TRUE(loops_.empty());
    skel_->SetPoseAt("Idle", 5.0f);  // endless clip: wraps to 1 s of 2
    EXPECT_FLOAT_EQ(skel_->trackTime(), 1.0f);
    skel_->SetPoseAt("Eat", 9.0f);  // played once: held at its end
    EXPECT_FLOAT_EQ(skel_->trackTime(), 0.5f);
}

TEST_F(SkeletonTest, QueuedClipsFollowAndListenersMayReplay) {
    skel_->PlayAnimation("Eat", 1);
    skel_->AddAnimation(0, "Idle", true);
    Frames(30);
    EXPECT_EQ(completes_, (std::vector<std::string>{"Eat"}));
    EXPECT_EQ(skel_->currentClip(), "Idle");

    // A customer eats three pieces: each completed "Eat" starts the next.
    completes_.clear();
    int eaten = 0;
    // The replay starts from inside the complete event: the counter goes 1, 2, 3 and the third
    // ends the chain, about 90 frames into the 200.
    skel_->onComplete.AddListener([&](const std::string& clip) {
        if (clip == "Eat" && ++eaten < 3) skel_->PlayAnimation("Eat", 1);
    });
    skel_->PlayAnimation("Eat", 1);
    Frames(200);
    EXPECT_EQ(eaten, 3);
    EXPECT_EQ(completes_.size(), 3u);
}

TEST_F(SkeletonTest, KeyframesAndFadesMovePartsFromRestAndStopRestoresThem) {
    auto& picture = body_->AddComponent<Picture>();
    engine::PartOffset up;
    up.position = {0, 2, 0};
    up.euler = {0, 0, 90};
    // Offsets at the middle key, over rest: height 1 + 2 = 3, angle 90, and alpha 0.8 * 0.5 = 0.4.
    // The last key has no offset, so the body comes down again while the fade stays at 0.
    skel_->AddClip("Jump", 1, Pose().Keys("body", {{0, {}}, {0.5f, up}, {1, {}}}).Fade("body", 0));
    skel_->PlayAnimation("Jump", 1);
    Frames(30);
    EXPECT_NEAR(body_->transform().localPosition.y, 3, 1e-3);
    EXPECT_NEAR(body_->transform().localEulerAngles.z, 90, 1e-2);
    EXPECT_NEAR(picture.alpha, 0.4f, 1e-3) << "halfway from its own alpha to nothing";
    Frames(40);
    EXPECT_NEAR(body_->transform().localPosition.y, 1, 1e-4);
    EXPECT_EQ(picture.alpha, 0.0f) << "a finished clip holds its last pose";
    skel_->Stop();
    Frames(1);
    EXPECT_FLOAT_EQ(picture.alpha, 0.8f);
    body_->transform().localPosition.x = 5;  // the game owns parts no clip moves
    Frames(5);
    EXPECT_EQ(body_->transform().localPosition.x, 5.0f);
}

TEST_F(SkeletonTest, MissingClipOrPartWarnsAndChangesNothing) {
    skel_->PlayAnimation("Walk", 0);
    EXPECT_FALSE(skel_->PlayAnimation("Dance", 1));
    EXPECT_TRUE(engine::Logger::Get().Contains("no clip \"Dance\""));
    EXPECT_EQ(skel_->currentClip(), "Walk");
    skel_->AddClip("Wave", 1, Pose().Swing("arm", 30));
    skel_->PlayAnimation("Wave", 0);
    // The part is missing on all ten frames, but the warning is logged once.
    Frames(10);
    EXPECT_EQ(engine::Logger::Get().Count("has no part \"arm\""), 1u);
}

}  // namespace
