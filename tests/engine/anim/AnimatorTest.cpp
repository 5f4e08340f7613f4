// Frame-animator stand-in: parameters choose states, clip events call named functions.
#include <string>

#include "engine/anim/Animator.h"
#include "support/EngineFixture.h"

namespace {

using engine::Animator;

// Runs a small animator through parameter changes and clip ends, and counts the functions its end
// events call by name. The fixture builds one object with three states and their transitions; a
// test then adds the component that registers the functions, steps frames and reads the state and
// counters. The animator has to be on the object first, because the component looks it up there
// when it wakes.
struct CutFoodControl : engine::Component {
    int appeared = 0;
    int left = 0;
    void Awake() override {
        auto* anim = gameObject().GetComponent<Animator>();
        anim->RegisterEvent(
            "Appear", [this] { ++appeared; }, this);
        anim->RegisterEvent(
            "Disappear", [this] { ++left; }, this);
    }
};

class AnimatorTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        obj_ = &world().CreateObject("food");
        anim_ = &obj_->AddComponent<Animator>();
        anim_->AddState("Appear", 0.5f, false);
        anim_->AddState("Leave", 0.5f, false);
        anim_->AddState("Idle", 1.0f);
        anim_->AddEndEvent("Appear", "Appear");
        anim_->AddEndEvent("Leave", "Disappear");
        anim_->AddTransition("Appear", "Idle", {}, true);
        anim_->AddTransition("", "Leave", {Animator::IntEquals("state", 1)});
        // State 0 alone must not bring Leave back to Appear, so this asks for the flag as well.
        anim_->AddTransition("", "Appear",
                             {Animator::IntEquals("state", 0), Animator::BoolIs("again", true)});
    }
    engine::GameObject* obj_ = nullptr;
    Animator* anim_ = nullptr;
};

TEST_F(AnimatorTest, EndEventsCallTheNamedFunctionAndParametersChooseStates) {
    auto& control = obj_->AddComponent<CutFoodControl>();
    Frames(1);
    EXPECT_EQ(anim_->currentState(), "Appear");
    // The first frame enters Appear and the clip's 0.5 s takes 30 frames of 1/60 s after it, so
    // the event comes on the 31st.
    Frames(29);
    EXPECT_EQ(control.appeared, 0);
    Frames(1);
    EXPECT_EQ(control.appeared, 1);
    Frames(2);
    EXPECT_EQ(anim_->currentState(), "Idle") << "after its end, the clip hands over";

    anim_->SetInteger("state", 1);
    Frames(1);
    EXPECT_EQ(anim_->currentState(), "Leave");
    // Twice the clip's length: state is still 1 here, and a restart would count a second
    // Disappear.
    Frames(60);
    EXPECT_EQ(control.left, 1);
    EXPECT_EQ(anim_->currentState(), "Leave")
        << "a transition from any state never re-enters its own";

    anim_->SetInteger("state", 0);
    Frames(5);
    EXPECT_EQ(anim_->currentState(), "Leave") << "both conditions must hold";
    anim_->SetBool("again", true);
    Frames(1);
    EXPECT_EQ(anim_->currentState(), "Appear");
    EXPECT_EQ(anim_->GetInteger("state"), 0);
    EXPECT_TRUE(anim_->GetBool("again"));
    EXPECT_FALSE(anim_->GetBool("unknown"));
}

TEST_F(AnimatorTest, UnregisteredOrDeadFunctionsWarnInsteadOfCrashing) {
    auto& control = obj_->AddComponent<CutFoodControl>();
    control.DestroySelf();  // its callbacks must not run once it is gone
    // The end event finds no function, yet the clip still hands over to Idle.
    Frames(40);
    EXPECT_EQ(anim_->currentState(), "Idle");
    EXPECT_TRUE(engine::Logger::Get().Contains("no function \"Appear\""));

    anim_->SetEnabled(false);  // a disabled animator is frozen
    // Set while frozen, the value is kept: once enabled again, 40 frames are enough to enter Leave
    // and reach its end.
    anim_->SetInteger("state", 1);
    Frames(30);
    EXPECT_EQ(anim_->currentState(), "Idle");
    anim_->SetEnabled(true);
    Frames(40);
    EXPECT_TRUE(engine::Logger::Get().Contains("no function \"Disappear\""));
    EXPECT_FALSE(anim_->Play("Missing"));
}

}  // namespace
