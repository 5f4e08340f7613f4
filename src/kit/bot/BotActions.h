#pragma once
// The bot's eyes and hand as the scene players use them: find what is on screen, touch it
// like a child would (through the Finger), and say what the player is doing or waiting for,
// which is the state named when the bot gets stuck.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "kit/bot/Finger.h"
#include "kit/bot/Ledger.h"

namespace bot {

class BotActions {
  public:
    // A drag slides for this long and rests on the target before letting go, so that the
    // physics steps see the dragged thing touch its place.
    static constexpr float kDragSlideSeconds = 0.6f;
    static constexpr float kDragRestSeconds = 0.15f;
    // A touch point that moved less than this since the previous frame stands still.
    static constexpr float kSteadyPixels = 2.0f;
    // Touch points closer than this to the screen's edge are not touched.
    static constexpr float kEdgePixels = 40.0f;

    explicit BotActions(Finger& finger) : finger_(finger) {}

    // The active object of that name (World::Find); null when there is none.
    [[nodiscard]] engine::GameObject* Find(const std::string& name) const;

    // Taps the object at its touch point; false (and nothing done) when that point is off
    // screen or there is no camera.
    bool Tap(engine::GameObject& object);
    // Tap, once the object's touch point has stood still since the previous frame (a camera
    // that still glides or zooms would move it under the finger). Call it every frame until
    // it returns true.
    bool TapSteady(engine::GameObject& object);
    // Presses `from`, slides onto `to`, lets go; false when either point is off screen.
    bool Drag(engine::GameObject& from, engine::GameObject& to);
    // Presses the first world point, slides through the others in turn over `slideSeconds`,
    // lets go on the last (a sweep round a ball, a stroke along a path). The points are taken
    // through the camera as it stands now; false (and nothing done) when any of them is off
    // screen or there are fewer than two.
    bool DragAlong(const std::vector<engine::Vec2>& worldPath,
                   float slideSeconds = kDragSlideSeconds);
    // Presses `from` and goes `turns` times round the world point `centre` (clockwise as the
    // player sees it, or not), `secondsPerTurn` a turn, then lets go; false (and nothing done)
    // when the circle leaves the screen.
    bool Circle(engine::GameObject& from, engine::Vec2 centre, float turns, bool clockwise,
                float secondsPerTurn);

    // A finger that stays down across the player's turns: press on the object (false when its
    // point is off screen); slide the held finger to a world point; keep it still a while; lift.
    bool Press(engine::GameObject& object);
    bool PressAt(engine::Vec2 world);
    bool SlideHeldTo(engine::Vec2 world, float seconds);
    void HoldFor(float seconds);
    void Lift();
    // The finger is down (pressed and not lifted).
    [[nodiscard]] bool holding() const { return finger_.down(); }

    // What the scene player does or waits for now (for the stuck report). A state that says
    // "waiting" (or that a round "is over") marks a turn with nothing to touch: the director
    // measures how long such turns last (bot/WaitWatch.h).
    void Note(std::string state) { state_ = std::move(state); }
    [[nodiscard]] const std::string& state() const { return state_; }
    // Forgets what was seen in the previous scene (the ledger is kept for the whole run).
    void Reset();

    // Where the players count what the game paid out and used up.
    [[nodiscard]] Ledger& ledger() { return ledger_; }
    [[nodiscard]] const Ledger& ledger() const { return ledger_; }

  private:
    [[nodiscard]] bool Touchable(engine::GameObject& object, engine::Vec2& screen) const;

    struct Seen {
        engine::Vec2 point;
        std::uint64_t frame = 0;
    };
    Finger& finger_;
    std::string state_;
    std::map<std::uint64_t, Seen> seen_;  // by object id
    Ledger ledger_;
};

}  // namespace bot
