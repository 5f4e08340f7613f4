// The rules of the noodle cooking station "煮面条": when the pot cooks, the heat marker and its
// fire buttons, the ingredient moments, the dial and the end.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "kit/Station.h"
#include "kit/StuckHand.h"
#include "presentation/TipsDirection.h"
#include "presentation/TipsFinger.h"
#include "presentation/VoiceManager.h"
#include "stations/kitchen/noodlecooking/HeatHint.h"
#include "stations/kitchen/noodlecooking/NoodleCookingFixture.h"

namespace {

std::string PlayingVoice() {
    const engine::AudioPlayer* player = presentation::VoiceManager::Instance().voiceSource();
    return player && player->clip ? player->clip->name() : "";
}

TEST_F(NoodleCookingTest, NothingCooksBeforeTheFireAndAfterItTheZoneSwitchesTheCookingOnAndOff) {
    LoadStation();
    ParkZoneOnMarker();
    EXPECT_TRUE(Handler().IsOnFire);
    EXPECT_EQ(Handler().face->glyph, Handler().normal);
    EXPECT_TRUE(presentation::TipsFinger::Instance().isShown());
    // Three taps add up to three steps of speed; the marker leaves the zone.
    for (int i = 0; i < 3; ++i) Tap(nc::kAddButtonName);
    EXPECT_NEAR(Handler().fireAddSpeed, 1 + 3 * nc::CookHandler::kFireStep, 1e-5);
    ASSERT_TRUE(RunUntil([&] { return !Handler().IsOnFire; }, 5));
    EXPECT_EQ(Handler().face->glyph, Handler().upset);
    Seconds(1);
    EXPECT_EQ(Show().cookShowState, ShowState::disable);
    EXPECT_FLOAT_EQ(Show().curCookTime, 0);

    // Lit while off the zone, the pot cooks until the marker first enters and leaves it.
    for (int i = 0; i < 3; ++i) Tap(nc::kReduceButtonName);  // the marker stands still again
    LightFire();
    EXPECT_EQ(Show().cookShowState, ShowState::add);
    EXPECT_FALSE(presentation::TipsFinger::Instance().isShown());
    const float start = Show().curCookTime;
    Seconds(1);
    EXPECT_NEAR(Show().curCookTime - start, 1, 0.05);
    ParkZoneOnMarker();
    EXPECT_EQ(Show().cookShowState, ShowState::add);
    ParkZoneAwayFromMarker();
    EXPECT_EQ(Show().cookShowState, ShowState::wait);
    const float stopped = Show().curCookTime;
    Seconds(1);
    EXPECT_FLOAT_EQ(Show().curCookTime, stopped);
    LightFire();  // a second tap on the switch changes nothing
    EXPECT_EQ(Show().cookShowState, ShowState::wait);
    ParkZoneOnMarker();
    EXPECT_EQ(Show().cookShowState, ShowState::add);
}

TEST_F(NoodleCookingTest, OffTheZoneTheFingerPointsAtTheFireButtonThatBringsTheMarkerBack) {
    LoadStation();
    LightFire();
    const presentation::TipsFinger& finger = presentation::TipsFinger::Instance();
    auto pointsAt = [&](const char* button) {
        return finger.isShown() &&
               finger.transform().position().xy() == WorldOf(button) + nc::HeatHint::kFingerOffset;
    };
    // The zone moves away to the right of the marker, which stands still: "大火".
    ParkZoneAt(Zone().maxX);
    EXPECT_FALSE(finger.isShown());  // not at the very moment it slips off
    Seconds(nc::HeatHint::kShowAfterSeconds + 0.1f);
    EXPECT_TRUE(pointsAt(nc::kAddButtonName));
    // Once the marker is on its way there, the finger goes; stopped again, it comes back.
    Tap(nc::kAddButtonName);
    EXPECT_FALSE(finger.isShown());
    Tap(nc::kReduceButtonName);
    Seconds(nc::HeatHint::kShowAfterSeconds + 0.1f);
    EXPECT_TRUE(pointsAt(nc::kAddButtonName));
    // Left pointing, the hand brings the heat game's line back.
    presentation::VoiceManager::Instance().StopVoice();
    Seconds(nc::HeatHint::kVoiceAfterSeconds);
    EXPECT_EQ(PlayingVoice(), nc::CookShow::kHeatVoice);
    // To the left: "小火"; back on the zone: nothing to do, no finger.
    ParkZoneAt(Zone().minX);
    Seconds(nc::HeatHint::kShowAfterSeconds + 0.1f);
    EXPECT_TRUE(pointsAt(nc::kReduceButtonName));
    ParkZoneOnMarker();
    EXPECT_FALSE(finger.isShown());
}

TEST_F(NoodleCookingTest, TheMarkerStopsAtTheEndsOfItsGaugeWhateverItsSpeed) {
    LoadStation();
    for (int i = 0; i < 10; ++i) Tap(nc::kReduceButtonName);
    Seconds(5);
    const engine::Transform& marker = Find(nc::kMarkerName)->transform();
    EXPECT_FLOAT_EQ(marker.localPosition.x, Handler().minX);
    for (int i = 0; i < 20; ++i) Tap(nc::kAddButtonName);
    Seconds(5);
    EXPECT_FLOAT_EQ(marker.localPosition.x, Handler().maxX);
    EXPECT_NEAR(Handler().fireAddSpeed, 1 + 10 * nc::CookHandler::kFireStep, 1e-4);
}

TEST_F(NoodleCookingTest, AnIngredientMomentPausesTheCookingUntilItIsDraggedIntoThePot) {
    LoadStation();
    ParkZoneOnMarker();
    LightFire();
    const float addTime = Show().cookPhaseData.front().addTime;
    ASSERT_TRUE(RunUntil([&] { return Show().cookShowState == ShowState::waitToAddFood; }, 10));
    EXPECT_TRUE(Logged("到达放材料时间"));
    EXPECT_TRUE(presentation::TipsDirection::Instance().handShown());
    Seconds(1);
    EXPECT_FLOAT_EQ(Show().curCookTime, addTime);
    EXPECT_FLOAT_EQ(Show().spriteRenderer->size.x,
                    addTime / Show().totalCookTime * Show().progressWidth);

    // Left alone, the stuck hand shows the drag into the pot.
    const kit::StuckHand& hand = kit::StuckHand::Instance();
    EXPECT_EQ(hand.expected(), kit::StuckHand::Gesture::drag);
    EXPECT_FALSE(hand.isShown());
    Seconds(hand.idleSeconds);
    EXPECT_TRUE(hand.isShown());

    // Let go beside the pot, it jumps back to where it appeared, and the hand shows again at once.
    nc::CookFood* food = WaitingFood();
    ASSERT_NE(food, nullptr);
    const engine::Vec2 home = food->originPos;
    Drag(home, {3, 3});
    EXPECT_EQ(food->cookFoodState, nc::CookFood::CookFoodState::wait);
    EXPECT_EQ(food->transform().position().xy(), home);
    Frames(1);
    EXPECT_TRUE(hand.isShown());

    DragFoodInto(nc::kPotName);
    EXPECT_EQ(food->cookFoodState, nc::CookFood::CookFoodState::adding);
    EXPECT_EQ(food->transform().position(),
              Find(nc::kPotName)->transform().position() + nc::CookFood::kInPotOffset);
    EXPECT_EQ(food->animator->GetInteger(nc::CookFood::kStateParameter), food->stateID);
    EXPECT_FALSE(presentation::TipsDirection::Instance().handShown());
    EXPECT_EQ(hand.expected(), kit::StuckHand::Gesture::nothing);
    EXPECT_EQ(Show().cookShowState, ShowState::waitToAddFood);
    const std::string name = food->gameObject().name();
    // After its animation it goes and the cooking resumes, the marker on the zone or not.
    ParkZoneAwayFromMarker();
    ASSERT_TRUE(RunUntil([&] { return Show().cookShowState == ShowState::add; }, 2));
    Frames(1);
    EXPECT_EQ(Find(name), nullptr);
    EXPECT_EQ(Show().curPhaseIndex, 1);
    EXPECT_GT(Show().curCookTime, addTime);
}

TEST_F(NoodleCookingTest, MomentsWithoutAnIngredientPassAndAfterTheLastOneThePotCooksToTheEnd) {
    LoadStation();
    nc::CookShow& show = Show();
    const nc::CookPhaseData withFood = show.cookPhaseData.front();
    nc::CookPhaseData empty;
    empty.addTime = 1;
    show.cookPhaseData = {empty, withFood};
    show.cookPhaseData[1].addTime = 2;
    show.totalCookTime = 4;
    ParkZoneOnMarker();
    LightFire();
    ASSERT_TRUE(RunUntil([&] { return show.curPhaseIndex == 1; }, 2));
    EXPECT_EQ(show.cookShowState, ShowState::add);
    EXPECT_EQ(LogCount("到达放材料时间"), 1u);
    ASSERT_TRUE(RunUntil([&] { return show.cookShowState == ShowState::waitToAddFood; }, 2));
    DragFoodInto(nc::kPotName);
    ASSERT_TRUE(RunUntil([&] { return show.IsTheLastCookItem; }, 2));
    EXPECT_TRUE(Logged("这是最后一个材料"));
    EXPECT_EQ(show.curPhaseIndex, 1);

    ASSERT_TRUE(RunUntil([&] { return kit::Station::Instance().finished(); }, 4));
    EXPECT_EQ(LogCount("到达放材料时间"), 2u);
    EXPECT_TRUE(Logged("烹调结束"));
    EXPECT_TRUE(show.IsCooked());
    EXPECT_FLOAT_EQ(show.curCookTime, show.totalCookTime);
    EXPECT_EQ(Zone().firePointState, nc::FirePointMove::FirePointState::finished);
    EXPECT_EQ(Handler().cookHandlerState, nc::CookHandler::CookHandlerState::finished);
    EXPECT_EQ(nc::TimerPointer::Instance().timerPointerState,
              nc::TimerPointer::TimerPointerState::pause);

    // Afterwards presses on the fire buttons and on an ingredient do nothing.
    const float speed = Handler().fireAddSpeed;
    Tap(nc::kAddButtonName);
    EXPECT_FLOAT_EQ(Handler().fireAddSpeed, speed);
    engine::GameObject& late = withFood.prefObj();
    Frames(2);
    Drag(late.name(), nc::kPotName);
    EXPECT_EQ(late.GetComponent<nc::CookFood>()->cookFoodState, nc::CookFood::CookFoodState::wait);
}

TEST_F(NoodleCookingTest, TheDialTurnsOnceInAMinuteAndItsEndChangesNothing) {
    LoadStation();
    nc::TimerPointer& dial = nc::TimerPointer::Instance();
    Seconds(dial.countdownTime / 2);
    EXPECT_NEAR(dial.transform().localEulerAngles.z, 270, 1);
    Seconds(dial.countdownTime / 2 + 1);
    EXPECT_EQ(dial.timerPointerState, nc::TimerPointer::TimerPointerState::timeOut);
    EXPECT_TRUE(Logged("时间结束"));
    EXPECT_FLOAT_EQ(dial.transform().localEulerAngles.z, 90);
    EXPECT_FALSE(kit::Station::Instance().finished());
    EXPECT_EQ(Show().cookShowState, ShowState::disable);
}

TEST_F(NoodleCookingTest, TheZoneWaitsAndSlidesInTurnWithinTheGauge) {
    LoadStation();
    nc::FirePointMove& zone = Zone();
    int moves = 0;
    auto last = zone.firePointState;
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 120 * 60; ++frame) {
        Frames(1);
        const float x = zone.transform().position().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        if (zone.firePointState != last &&
            zone.firePointState == nc::FirePointMove::FirePointState::move) {
            ++moves;
            EXPECT_TRUE(zone.curMoveTime == zone.baseMoveTime ||
                        zone.curMoveTime == zone.baseMoveTime - 1)
                << zone.curMoveTime;
            EXPECT_TRUE(zone.dt == 1 || zone.dt == -1);
        }
        last = zone.firePointState;
    }
    // Between one and two seconds of waiting and of moving: at least 30 moves in two minutes.
    EXPECT_GE(moves, 30);
    EXPECT_GE(lowest, zone.minX);
    EXPECT_LE(highest, zone.maxX);
    EXPECT_LT(lowest, highest);
}

TEST_F(NoodleCookingTest, TheHoldPhaseParksTheZoneAndCountsOnlyWhileTheMarkerIsOnIt) {
    LoadStation();
    nc::FirePointMove& zone = Zone();
    const engine::Vec2 marker = WorldOf(nc::kMarkerName);
    ParkZoneAt(zone.maxX);
    ASSERT_FALSE(Handler().IsOnFire);
    nc::CookPhaseData hold;
    hold.destPos = marker;
    hold.keepTime = 1;
    zone.Except(hold);
    EXPECT_TRUE(Logged("移动火候点到"));
    EXPECT_EQ(zone.firePointState, nc::FirePointMove::FirePointState::exceptWait);
    Frames(2);  // the marker meets the parked zone: the hold counts down
    EXPECT_EQ(zone.firePointState, nc::FirePointMove::FirePointState::except);
    EXPECT_TRUE(Logged("继续"));
    ASSERT_TRUE(RunUntil([&] { return Logged("完成特殊阶段"); }, 2));
    EXPECT_EQ(zone.firePointState, nc::FirePointMove::FirePointState::move);
}

}  // namespace
