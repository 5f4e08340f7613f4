// The title scene built by its own builder: entry bookkeeping, walkers, taps and the way in.
#include "hub/TitleScene.h"

#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "hub/CustomerAnimation.h"
#include "hub/GuestHand.h"
#include "hub/StartSushi.h"
#include "hub/WalkerTemplates.h"
#include "kit/StuckHand.h"
#include "kit/carried/SushiContainers.h"
#include "presentation/LanguageLocalization.h"
#include "presentation/SceneNames.h"
#include "presentation/VoiceManager.h"
#include "presentation/figures/CustomerFigure.h"

namespace {

using hub::CustomerAnimation;
using State = CustomerAnimation::CustomerState;
namespace names = presentation::SceneNames;

// Plays the title scene as a child would and checks what the scene, the saved game data and the
// scene loader hold afterwards. LoadTitle() builds the scene, guests come from Walker() or from
// the scene's own StartSushi spawner, and a tap at TouchPoint() may choose one. A chosen guest
// goes from walk through goTOMiddle to wait at the door, where its role is saved, and then on to
// the restaurant. StartSushi's hasCustomer is the state shared by all guests: once it is set, no
// other guest can be picked. Walkers and hands belong to the loaded title, so the tests fetch new
// ones after each LoadTitle().
class TitleSceneTest : public HubTest {
  protected:
    void LoadTitle() { LoadScene(names::kTitle, hub::BuildTitleScene); }
    static hub::StartSushi& Title() { return *hub::StartSushi::Instance(); }

    // A walker of the dog template on the street at `x`, facing +1 (walking left) or -1.
    CustomerAnimation& Walker(float x, float facing, std::size_t look = 0) {
        auto& root = hub::BuildWalker(presentation::CustomerLooks()[look]);
        root.transform().localPosition = {x, -5, 0};
        // The sign of the x scale is also the walking direction: +1 moves towards -x, -1 towards
        // +x.
        root.transform().localScale = {facing, 1, 1};
        Frames(1);  // it starts walking
        return *root.GetComponent<CustomerAnimation>();
    }
    static engine::Vec3 TouchPoint(const CustomerAnimation& walker) {
        // The touch area is a child object set off from the walker's own position, so taps have to
        // aim at it and not at the root.
        return walker.objTouch.get()->transform().position();
    }
    std::vector<CustomerAnimation*> Walkers() { return world().FindAllOfType<CustomerAnimation>(); }
};

// Dirties everything the title should reset, then enters it through the real SceneLoader, so that
// the cover and the carried objects take part as well.
TEST_F(TitleSceneTest, EntryResetsTheDishesSavesOnTitleDropsCarriedFoodAndLiftsTheCover) {
    RegisterEmptyScene(names::kRestaurant);
    eng().scenes().Register(names::kTitle, hub::BuildTitleScene);
    // Starting from a scene with another name makes the title a true scene change.
    LoadScene("上一个场景", [] {});
    save::Dish dish = *Data().GetDishData("虾生寿司");
    dish.curPhase = 2;
    Data().UpdateDishData(dish);
    Data().SaveMakeTimeAndAllTime(12, 30);
    Data().SaveGameState(save::GameState::onGameFinished);
    world().CreateObject("SushiContainers").AddComponent<kit::SushiContainers>();
    Frames(1);
    // Proves that the container would outlive an ordinary scene change, so its absence further
    // down is the doing of the title's entry.
    ASSERT_TRUE(world().Find("SushiContainers")->keptAcrossScenes());

    presentation::SceneLoader::Instance().LoadScene(names::kTitle, true, true);
    // Long enough for the covered load to finish and the cover to go; the load is not done when
    // LoadScene returns.
    Seconds(1.2);

    ASSERT_EQ(eng().scenes().activeScene(), names::kTitle);
    const save::GameData saved = Data().GetGameData();
    EXPECT_EQ(saved.gameState, save::GameState::onTitle);
    for (const save::Dish& d : saved.playerMenu) EXPECT_EQ(d.curPhase, 0) << d.name;
    EXPECT_EQ(saved.makeTime, 0.0f);
    EXPECT_EQ(saved.allTime, 0.0f);
    EXPECT_EQ(world().FindFirstOfType<kit::SushiContainers>(true), nullptr);
    EXPECT_FALSE(presentation::SceneLoader::Instance().coverShown());
    EXPECT_EQ(eng().clock().timeScale(), 1.0f);
    for (const char* figure : {"Chef", "LanternL", "LanternR", "Flag", "Noren"})
        EXPECT_EQ(world().Find(figure)->GetComponent<engine::SkeletonAnimation>()->currentClip(),
                  "Idle")
            << figure;
}

// Replaces the template list and spawns by hand, because the expected roles follow from lastIndex.
// With two templates and lastIndex 0 the first pick must be index 1 (小猴), then 0 (小狗), and so on
// in turn. With a single template there is nothing else to pick, so 小鹿 repeats.
TEST_F(TitleSceneTest, TemplatesAreNeverRepeatedBackToBackAndSidesSetParentAndDrawOrder) {
    LoadTitle();
    // A copy, since the loop clears the scene's own list and refills it from this one.
    const std::vector<hub::StartSushi::WalkerTemplate> all = Title().animationOfCustomers;
    ASSERT_EQ(all.size(), 5u);
    struct Case {
        std::vector<std::size_t> templates;
        std::vector<std::string> expectedRoles;
    };
    const std::vector<Case> cases{
        {{2}, {"小鹿", "小鹿", "小鹿", "小鹿", "小鹿", "小鹿"}},
        {{0, 1}, {"小猴", "小狗", "小猴", "小狗", "小猴", "小狗", "小猴", "小狗"}},
    };
    int fromLeft = 0;
    int fromRight = 0;
    for (const Case& c : cases) {
        hub::StartSushi& title = Title();
        title.animationOfCustomers.clear();
        for (std::size_t i : c.templates) title.animationOfCustomers.push_back(all[i]);
        // Both cases start from the same last pick; without this the second one would depend on
        // where the first ended.
        title.lastIndex = 0;
        for (const std::string& role : c.expectedRoles) {
            const int layerBefore = title.layer;
            engine::GameObject* walker = title.CreateWalkAlong();
            ASSERT_NE(walker, nullptr);
            auto* customer = walker->GetComponent<CustomerAnimation>();
            EXPECT_EQ(customer->roleName, role);
            EXPECT_EQ(walker->name(), hub::WalkerObjectName(role));
            // A negative x scale walks towards +x, so such a guest must have been born on the
            // left.
            const bool left = walker->transform().localScale.x < 0;
            engine::GameObject* anchor = (left ? title.leftBornPos : title.rightBornPos).get();
            EXPECT_EQ(walker->parent(), anchor);
            EXPECT_EQ(walker->transform().position(), anchor->transform().position());
            if (left) {
                ++fromLeft;
                // Guests from the left keep the template's draw order and leave the layer counter
                // alone; each one from the right raises the counter by one and takes the new
                // value.
                EXPECT_EQ(customer->animation->drawOrder(), hub::kWalkerTemplateDrawOrder);
                EXPECT_EQ(title.layer, layerBefore);
            } else {
                ++fromRight;
                EXPECT_EQ(customer->animation->drawOrder(), layerBefore + 1);
                EXPECT_EQ(title.layer, layerBefore + 1);
            }
        }
    }
    // The test does not choose the sides, so it makes sure that both turned up among the 14
    // spawns; otherwise one branch above would have checked nothing.
    EXPECT_GT(fromLeft, 0);
    EXPECT_GT(fromRight, 0);
}

// Guests are due at 0.5 s and 4.5 s. The checks stand at 0.4 s (none), 0.6 s (one) and 4.6 s
// (two), a tenth of a second either side of the first spawn.
TEST_F(TitleSceneTest, WalkersComeEveryFourSecondsAfterHalfASecondAndGoWhenOutOfView) {
    LoadTitle();
    Seconds(0.4);
    EXPECT_TRUE(Walkers().empty());
    Seconds(0.2);
    ASSERT_EQ(Walkers().size(), 1u);
    // A handle and not a reference, because the guest is destroyed during the test and alive() has
    // to be asked afterwards.
    const engine::ObjectHandle first(&Walkers().front()->gameObject());
    const float startX = first.get()->transform().position().x;
    EXPECT_GT(std::abs(startX), 9.6f + 0.8f) << "spawned in view";
    Seconds(4);
    EXPECT_EQ(Walkers().size(), 2u);

    // From 11 to the removal line at 13 on the other side is 24 units: 8 s at 3 units a second.
    Seconds(3);
    // At about 7.6 s the first guest has walked some 7.1 s, or 21 of its 24 units; 1.5 s later it
    // is past the line.
    EXPECT_TRUE(first.alive());
    Seconds(1.5);
    EXPECT_FALSE(first.alive());
}

TEST_F(TitleSceneTest, ATappedWalkerFacesTheDoorWalksInAndOpensTheRestaurant) {
    RegisterEmptyScene(names::kRestaurant);
    struct Case {
        float x;
        float facing;  // before the tap
        float facingToDoor;
    };
    // Both guests start out walking away from the door, one on each side of it, so the tap has to
    // turn them round.
    for (const Case& c : {Case{4, -1, 1}, Case{-4, 1, -1}}) {
        SCOPED_TRACE(c.x);
        LoadTitle();
        CustomerAnimation& walker = Walker(c.x, c.facing);
        TapWorld(TouchPoint(walker));
        EXPECT_EQ(walker.customerState, State::goTOMiddle);
        EXPECT_TRUE(Title().hasCustomer);
        EXPECT_TRUE(Logged("点中Walker_小狗"));
        EXPECT_EQ(walker.transform().localScale.x, c.facingToDoor);

        // At most 120 frames, two seconds, so a guest that never arrives fails the assertion below
        // and does not hang the test.
        for (int i = 0; i < 120 && walker.customerState != State::wait; ++i) Frames(1);
        ASSERT_EQ(walker.customerState, State::wait);
        EXPECT_EQ(walker.transform().position(), walker.middlePos);
        EXPECT_TRUE(Logged("播放进入动画"));
        // At the door the front figure is swapped for the one seen from behind, which stands 2
        // units above middlePos.
        EXPECT_FALSE(walker.animation->gameObject().activeInHierarchy());
        EXPECT_TRUE(walker.roleWalkBack->gameObject().activeInHierarchy());
        EXPECT_FLOAT_EQ(walker.roleWalkBack->transform().position().y, walker.middlePos.y + 2);
        EXPECT_EQ(Data().GetGameData().roleName, "小狗");

        Seconds(hub::kBackWalkSeconds + 0.05);
        EXPECT_FALSE(walker.roleWalkBack->gameObject().activeInHierarchy());
        // The loader already names the restaurant when the walk in ends, but the scene only
        // becomes active about a second later, behind the cover.
        EXPECT_EQ(presentation::SceneLoader::Instance().GetSceneName(), names::kRestaurant);
        Seconds(1.1);
        EXPECT_EQ(eng().scenes().activeScene(), names::kRestaurant);
        // The restaurant registered here is empty, so the test makes this call itself before the
        // next case loads the title again.
        presentation::SceneLoader::Instance().ShowScene();
    }
}

TEST_F(TitleSceneTest, AStuckChildIsShownAGuestAtOnceAfterAMissAndNoMoreOnceOneIsTapped) {
    LoadTitle();
    CustomerAnimation& walker = Walker(7, 1);  // walks left, past the door
    const kit::StuckHand& hand = *kit::StuckHand::Find();
    // The two waits end 0.2 s before and 0.2 s after the idle time, which pins the moment the hand
    // appears.
    Seconds(kit::StuckHand::kDefaultIdleSeconds - 0.2);
    EXPECT_FALSE(hand.isShown());
    Seconds(0.4);
    ASSERT_TRUE(hand.isShown());
    EXPECT_EQ(world().Find("GuestHand")->GetComponent<hub::GuestHand>()->target(), &walker);
    // The finger rides along on the guest's body.
    Seconds(0.5);
    const engine::Vec3 feet = walker.transform().position();
    // The guest covers 0.05 units a frame (3 units a second at 60 frames), so 0.1 lets the finger
    // trail by up to two frames.
    EXPECT_NEAR(hand.fingertip().x, feet.x, 0.1f);
    EXPECT_NEAR(hand.fingertip().y, feet.y + hub::GuestHand::kFingertipHeight, 0.01f);

    TapWorld(TouchPoint(walker));
    ASSERT_EQ(walker.customerState, State::goTOMiddle);
    EXPECT_FALSE(hand.isShown());
    // Waiting out more than a whole idle time shows that the tap ended the hint for good and did
    // not merely restart its timer.
    Seconds(kit::StuckHand::kDefaultIdleSeconds + 1);
    EXPECT_FALSE(hand.isShown());

    // A fresh title: a tap on the shop that found no guest shows the hand at once.
    LoadTitle();
    CustomerAnimation& next = Walker(5, 1);
    const kit::StuckHand& again = *kit::StuckHand::Find();
    Seconds(1);
    EXPECT_FALSE(again.isShown());
    TapWorld(TouchPoint(next) + engine::Vec3{0, 3.5f, 0});
    EXPECT_EQ(next.customerState, State::walk);
    EXPECT_TRUE(again.isShown());
}

TEST_F(TitleSceneTest, AGuestOnItsWayToTheDoorWaitsWhileTheClockIsStopped) {
    LoadTitle();
    CustomerAnimation& walker = Walker(5, 1);
    TapWorld(TouchPoint(walker));
    ASSERT_EQ(walker.customerState, State::goTOMiddle);
    const engine::Vec3 before = walker.transform().position();
    eng().clock().SetTimeScale(0);
    // Frames still run while the time scale is 0, so the guest is updated but must neither move
    // nor change state.
    Frames(10);
    EXPECT_EQ(walker.customerState, State::goTOMiddle);
    EXPECT_EQ(walker.transform().position(), before);
    // The role is saved on arrival at the door, not at the tap, so nothing is stored yet.
    EXPECT_EQ(Data().GetGameData().roleName, std::nullopt);
    eng().clock().SetTimeScale(1);
    Seconds(1.5);
    EXPECT_EQ(walker.customerState, State::wait);
}

TEST_F(TitleSceneTest, OnceAGuestIsChosenNoOtherWalkerCanBeNotEvenALaterOne) {
    LoadTitle();
    CustomerAnimation& chosen = Walker(-5, 1);
    CustomerAnimation& other = Walker(5, -1, 1);
    TapWorld(TouchPoint(chosen));
    ASSERT_EQ(chosen.customerState, State::goTOMiddle);

    TapWorld(TouchPoint(other));
    EXPECT_EQ(other.customerState, State::walk);

    // Choosing a guest does not stop the spawner from making walkers; they just cannot be picked.
    engine::GameObject* later = Title().CreateWalkAlong();
    ASSERT_NE(later, nullptr);
    // One frame lets it start walking; then it is moved from its birthplace out of view to a spot
    // on the street where a tap can land.
    Frames(1);
    later->transform().SetPosition({6, -5, 0});
    auto* laterWalker = later->GetComponent<CustomerAnimation>();
    TapWorld(TouchPoint(*laterWalker));
    EXPECT_EQ(laterWalker->customerState, State::walk);
    // Still empty, because the chosen guest has not reached the door and neither of the other taps
    // may store a role.
    EXPECT_EQ(Data().GetGameData().roleName, std::nullopt);
}

TEST_F(TitleSceneTest, APressOnAButtonOverAWalkerPressesTheButtonOnly) {
    LoadTitle();
    engine::GameObject* button = world().Find("SettingsButton");
    ASSERT_NE(button, nullptr);
    const engine::Vec3 buttonPoint = button->transform().position();
    CustomerAnimation& walker = Walker(0, 1);
    // Park the walker's touch area right under the button.
    walker.speed = 0;
    // The touch area's position is the walker's plus the child's offset, so taking the offset away
    // puts the area exactly on the button. This holds because facing 1 leaves the walker's scale
    // at 1 on every axis.
    walker.transform().SetPosition(buttonPoint - walker.objTouch.get()->transform().localPosition);
    const engine::Vec2 screen = ScreenOf(TouchPoint(walker));
    // Shows that the press would reach the guest if the button did not take it; without this the
    // test could pass with the guest out of reach.
    ASSERT_EQ(engine::PhysicsSystem::Get().RaycastFromScreen(screen).gameObject(),
              walker.objTouch.get());

    Tap(screen);
    EXPECT_TRUE(world().Find("SpreadPanel")->activeSelf());
    EXPECT_EQ(walker.customerState, State::walk);
    EXPECT_FALSE(Title().hasCustomer);
}

TEST_F(TitleSceneTest, AFingerLandingWhereTheGuestWasHalfASecondAgoStillPicksIt) {
    RegisterEmptyScene(names::kRestaurant);
    for (float facing : {1.0f, -1.0f}) {  // walking left, walking right
        SCOPED_TRACE(facing);
        // 0.45 s at 3 units a second is 1.35, plus 0.8 makes 2.15 units from the touch point.
        const float lag = 0.45f * 3 + 0.8f;  // a little under half a second behind its back
        struct Case {
            float offset;  // along the way it walks: + ahead of it, - behind it
            bool picked;
        };
        // The same distance is tried on both sides: only the place the guest has already passed
        // counts, not the one it is heading for.
        for (const Case& c : {Case{-lag, true}, Case{+lag, false}}) {
            LoadTitle();
            CustomerAnimation& walker = Walker(-3 * facing, facing);
            engine::Vec3 at = TouchPoint(walker);
            // For facing +1 and offset -2.15 this adds 2.15, a point to the right of a guest that
            // walks left, so behind it.
            at.x += -facing * c.offset;  // facing +1 walks towards -x
            const kit::StuckHand& hand = *kit::StuckHand::Find();
            // Press and release are sent apart so that the hand can be checked while the finger is
            // still down.
            Press(ScreenOf(at));
            EXPECT_EQ(walker.customerState == State::goTOMiddle, c.picked) << c.offset;
            // Only a press that picked no guest brings the stuck hand, not even for a frame.
            if (c.picked) {
                EXPECT_FALSE(hand.isShown()) << c.offset;
            }
            Release(ScreenOf(at));
            EXPECT_EQ(hand.isShown(), !c.picked) << c.offset;
        }
    }
}

TEST_F(TitleSceneTest, APressThatMissesEveryWalkerHoldsThemForThatFrameOnly) {
    LoadTitle();
    CustomerAnimation& walker = Walker(-3, 1);
    const float before = walker.transform().position().x;
    Press(ScreenOf({-7, 3.5f, 0}));  // the sky above the shop
    // The press takes a frame in which the guest would otherwise have gone 0.05 units, so an
    // unchanged x shows that it was held.
    EXPECT_FLOAT_EQ(walker.transform().position().x, before);
    Frames(1);  // still held down: it walks on
    EXPECT_NEAR(walker.transform().position().x, before - walker.speed / 60.0f, 1e-4f);
    Release(ScreenOf({-7, 3.5f, 0}));
    EXPECT_EQ(walker.customerState, State::walk);
    EXPECT_FALSE(Title().hasCustomer);
}

TEST_F(TitleSceneTest, AParentSwitchesLanguageInTheSettingsAndTheVoicesSpeakIt) {
    LoadTitle();
    presentation::VoiceManager& voices = presentation::VoiceManager::Instance();
    EXPECT_FALSE(voices.voiceSource()->mute);
    // Switching language loads the same scene again, so the active scene's name would show no
    // difference; the load counter does.
    const int loads = eng().scenes().loadCount();

    TapWidget("SettingsButton");
    Seconds(0.6);  // the panel has slid in
    TapWidget("togENG");
    Frames(1);
    EXPECT_EQ(eng().scenes().loadCount(), loads + 1);  // the title again, now in English
    EXPECT_FALSE(presentation::LanguageLocalization::IsChinese);
    EXPECT_EQ(world().Find("signText")->GetComponent<engine::SpriteRenderer>()->text,
              presentation::LanguageLocalization::Text("游戏名"));
    EXPECT_FALSE(voices.voiceSource()->mute);
    // The same voice name resolves to the English folder now and to the folder above it once
    // Chinese is back.
    EXPECT_EQ(voices.PlayVoices("欢迎光临"),
              engine::AudioClip::Load("Audio/Voices/English/欢迎光临"));

    // The reload has built a new title, so its settings panel has to be opened again.
    TapWidget("SettingsButton");
    Seconds(0.6);
    TapWidget("togCN");
    Frames(1);
    EXPECT_TRUE(presentation::LanguageLocalization::IsChinese);
    EXPECT_FALSE(voices.voiceSource()->mute);
    EXPECT_EQ(voices.PlayVoices("欢迎光临"), engine::AudioClip::Load("Audio/Voices/欢迎光临"));
}

TEST_F(TitleSceneTest, AChildWhoTapsNoGuestIsToldToAfterAWhileAndAgainLater) {
    LoadTitle();
    presentation::VoiceManager& voices = presentation::VoiceManager::Instance();
    const std::string prompt = hub::StartSushi::kIdleVoice;
    EXPECT_TRUE(voices.HasVoice(prompt));
    Seconds(hub::StartSushi::kIdlePromptSeconds - 0.2f);
    EXPECT_NE(voices.currentVoice(), prompt);
    Seconds(0.4f);
    EXPECT_EQ(voices.currentVoice(), prompt);
    // Stopping the voice clears the current one, so finding the prompt again later means that it
    // was played a second time.
    voices.StopVoice();
    // The first prompt is already about 0.2 s old here, so this wait ends 0.2 s before the repeat
    // and the next 0.4 s ends 0.2 s after it.
    Seconds(hub::StartSushi::kIdleRepeatSeconds - 0.4f);
    EXPECT_NE(voices.currentVoice(), prompt);
    Seconds(0.4f);
    EXPECT_EQ(voices.currentVoice(), prompt);
    // Once a guest is chosen, no more prompts.
    voices.StopVoice();
    // Sets the flag directly, without a tap, so that the guest's walk to the door cannot change
    // the scene during the wait.
    hub::StartSushi::Instance()->hasCustomer = true;
    Seconds(hub::StartSushi::kIdleRepeatSeconds + 1);
    EXPECT_NE(voices.currentVoice(), prompt);
}

}  // namespace
