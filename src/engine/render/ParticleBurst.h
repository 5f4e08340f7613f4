#pragma once
// A simple particle effect: Play() throws out `count` particles at once from the object's
// world position (and, with `ratePerSecond`, keeps emitting until Stop()). Particles fly in
// world space, fall with `gravity`, and fade and die after `lifetime` seconds of game time.
// Headless runs age and finish bursts exactly like drawn ones; only drawing is skipped.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleBurst : public Renderer {
  public:
    static constexpr std::size_t kMaxParticles = 1000;

    int count = 20;
    float speed = 3.0f;           // world units per second
    float speedVariation = 0.5f;  // each particle's speed is speed * (1 +- this)
    float lifetime = 1.0f;        // seconds of game time
    float gravity = 0.0f;         // world units per second squared, pulling down
    float directionDegrees = 90;  // centre of the spray (90 = up)
    float spreadDegrees = 360;    // full width of the spray
    float particleSize = 0.2f;    // world units
    Color color = kWhite;         // read live, so fading the effect fades its particles
    std::string glyph;            // empty: small circles
    bool fadeOut = true;
    float ratePerSecond = 0;  // continuous emission while playing
    bool playOnAwake = false;
    bool unscaledTime = false;  // true: moves while the game clock is stopped (panels over a pause)

    void Play();
    // Stops emitting; live particles finish their flight unless `clear`.
    void Stop(bool clear = false);
    // Emitting, or particles still alive.
    [[nodiscard]] bool isPlaying() const { return emitting_ || !particles_.empty(); }
    [[nodiscard]] bool isEmitting() const { return emitting_; }
    [[nodiscard]] std::size_t aliveCount() const { return particles_.size(); }

    void Start() override;
    void Update() override;
    void OnDisable() override { Stop(true); }
    void Submit(DrawList& frame) const override;

  private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float spinDegrees = 0;
    };
    void Emit(int n);
    float Random01();
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emitAccumulator_ = 0;
    std::uint32_t rng_ = 0;  // seeded per object so runs repeat exactly
};

}  // namespace engine
