#pragma once
// The bot's player of the skewer scene "烤串", by touch alone.
// Skewering: once the skewer is back at the bottom it picks a flying food, works out from the
// food's flight (where it is, how it moves, how it falls) where the thrust will meet it, and
// taps there; the lesson food of the first visit comes first.
// Roasting: it drags the soy brush over every piece that has no soy yet, then drags each
// shaker onto every skewer that has not had it yet.
// When the station is done it taps go on the phase panel.
//
// A Style makes it a clumsy player instead: it taps where it saw the food a moment ago (late,
// and beside it), taps whether or not the skewer is ready, brushes slowly and wobbly and now
// and then forgets a piece.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "kit/bot/ScenePlayer.h"

namespace stations::skewer {

class Food;
class Fork;
class ForkManager;
class SeasonBrush;

class SkewerPlayer : public bot::ScenePlayer {
  public:
    struct Style {
        bool predicts = true;          // aims where the thrust will meet the food
        float reactionMinSeconds = 0;  // from choosing a food to the tap
        float reactionMaxSeconds = 0;
        float wobbleUnits = 0;  // the tap lands up to this far beside the aim
        float brushSecondsPerPiece = 0.22f;
        float brushWobbleUnits = 0;
        float forgetPieceChance = 0;  // a piece left out of a brushing stroke
        std::uint32_t seed = 1;
    };
    // A child who taps late (0.3 to 0.7 s) and up to 1.2 units beside the food.
    [[nodiscard]] static Style Clumsy(std::uint32_t seed);

    SkewerPlayer() = default;
    explicit SkewerPlayer(Style style) : style_(style), random_(style.seed) {}

    void Begin(bot::BotActions& act) override;
    void Play(bot::BotActions& act) override;

    [[nodiscard]] int taps() const { return taps_; }

  private:
    struct Aim {
        bool found = false;
        engine::Vec2 tap{};
        float seconds = 0;  // until the thrust meets the food
    };
    void PlaySkewering(bot::BotActions& act, ForkManager& forks);
    void PlayCareful(bot::BotActions& act, const Fork& fork);
    void PlayClumsy(bot::BotActions& act);
    void PlayRoasting(bot::BotActions& act, ForkManager& forks);
    void Brush(bot::BotActions& act, ForkManager& forks, SeasonBrush& brush);
    void Shake(bot::BotActions& act, ForkManager& forks, SeasonBrush& brush, int stage);
    [[nodiscard]] Aim AimAt(const Food& food, const Fork& fork) const;
    [[nodiscard]] std::vector<Food*> FlyingFood() const;
    [[nodiscard]] float Uniform(float from, float to);
    bool Tap(bot::BotActions& act, engine::Vec2 world);

    Style style_;
    std::mt19937 random_{1};
    int taps_ = 0;
    // The clumsy player's plan: the point it saw and when it will tap there.
    bool planned_ = false;
    engine::Vec2 plannedAt_{};
    double tapAt_ = 0;
};

}  // namespace stations::skewer
