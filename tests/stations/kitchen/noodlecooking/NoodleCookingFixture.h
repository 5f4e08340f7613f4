#pragma once
// The noodle cooking station "煮面条", built with its real builder; the target zone can be
// parked where a test wants it.
#include "stations/StationFixture.h"
#include "stations/kitchen/noodlecooking/CookFood.h"
#include "stations/kitchen/noodlecooking/CookHandler.h"
#include "stations/kitchen/noodlecooking/CookShow.h"
#include "stations/kitchen/noodlecooking/FirePointMove.h"
#include "stations/kitchen/noodlecooking/NoodleCookingNames.h"
#include "stations/kitchen/noodlecooking/TimerPointer.h"

namespace nc = stations::noodlecooking;

class NoodleCookingTest : public StationTest {
  protected:
    using ShowState = nc::CookShow::CookShowState;

    void LoadStation() { Load(nc::kSceneName); }
    nc::CookShow& Show() { return nc::CookShow::Instance(); }
    nc::CookHandler& Handler() { return nc::CookHandler::Instance(); }
    nc::FirePointMove& Zone() { return nc::FirePointMove::Instance(); }
    float MarkerX() { return Find(nc::kMarkerName)->transform().position().x; }

    // The zone stops wandering and stands at world x.
    void ParkZoneAt(float x) {
        Zone().Stop();
        engine::Vec3 at = Zone().transform().position();
        at.x = x;
        Zone().transform().SetPosition(at);
        Frames(2);  // the physics step sees it there
    }
    void ParkZoneOnMarker() { ParkZoneAt(MarkerX()); }
    void ParkZoneAwayFromMarker() { ParkZoneAt(MarkerX() > 0 ? Zone().minX : Zone().maxX); }
    void LightFire() { Tap(nc::kOpenButtonName); }
    // The ingredient that waits to be dragged, or null.
    nc::CookFood* WaitingFood() {
        for (nc::CookFood* food : world().FindAllOfType<nc::CookFood>())
            if (food->cookFoodState == nc::CookFood::CookFoodState::wait) return food;
        return nullptr;
    }
    void DragFoodInto(const std::string& place) {
        nc::CookFood* food = WaitingFood();
        ASSERT_NE(food, nullptr);
        Drag(food->gameObject().name(), place);
    }
};
