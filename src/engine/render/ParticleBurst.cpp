/*
 * Simulates a small set of particles and submits each live one as a world item. Play seeds the
 * random generator and throws the first burst; Update then ages, moves and removes particles
 * before adding newly emitted ones. Submit changes nothing: it works out turn and fade from each
 * particle's age.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/DrawList.h"

namespace engine {

void ParticleBurst::Start() {
    if (playOnAwake) Play();
}

void ParticleBurst::Play() {
    if (!isActiveAndEnabled()) return;  // an inactive effect neither emits nor ages
    // Xorshift would stay at zero for good, so the low bit is forced on. The seed is set once; a
    // second Play continues the sequence.
    if (rng_ == 0) rng_ = static_cast<std::uint32_t>(gameObject().id() * 2654435761u) | 1u;
    emitting_ = ratePerSecond > 0;
    emitAccumulator_ = 0;
    Emit(count);
}

void ParticleBurst::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

float ParticleBurst::Random01() {
    // xorshift32: cheap, and the same sequence on every machine.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The low 24 bits over 2^24 give 0 up to but not including 1, exact in a float.
    return static_cast<float>(rng_ & 0xFFFFFF) / static_cast<float>(0x1000000);
}

void ParticleBurst::Emit(int n) {
    const Vec2 origin = transform().position().xy();
    for (int i = 0; i < n && particles_.size() < kMaxParticles; ++i) {
        const float angle = (directionDegrees + (Random01() - 0.5f) * spreadDegrees) * kDegToRad;
        const float s = speed * (1.0f + (Random01() * 2.0f - 1.0f) * speedVariation);
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(angle) * s, std::sin(angle) * s};
        p.spinDegrees = (Random01() - 0.5f) * 360.0f;
        particles_.push_back(p);
    }
}

void ParticleBurst::Update() {
    const Clock& clock = Engine::Get().clock();
    const float dt = unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime();
    if (dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removal comes before emission, so it frees room under kMaxParticles, and new particles stay
    // at age 0 until the next Update.
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
    if (emitting_) {
        // The fraction carries over: 50 per second at dt 0.03 gives 1.5, so one particle now and
        // 0.5 kept.
        emitAccumulator_ += ratePerSecond * dt;
        const int n = static_cast<int>(emitAccumulator_);
        emitAccumulator_ -= static_cast<float>(n);
        Emit(n);
    }
}

void ParticleBurst::Submit(DrawList& frame) const {
    if (color.a <= 0.0f) return;
    for (const auto& p : particles_) {
        const float life = lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1.0f;
        DrawItem item;
        item.space = DrawSpace::World;
        item.layer = sortingLayer;
        item.order = sortingOrder;
        // spinDegrees is the whole turn over a lifetime, not a rate: 90 at half life draws at 45.
        const float rz = p.spinDegrees * life * kDegToRad;
        const float cs = std::cos(rz), sn = std::sin(rz);
        item.transform = {cs, sn, -sn, cs, p.position.x, p.position.y};
        item.size = {particleSize, particleSize};
        item.color = color;
        if (fadeOut) item.color.a *= 1.0f - life;
        if (glyph.empty()) {
            item.kind = DrawKind::Shape;
            item.shape = ShapeKind::Circle;
        } else {
            item.kind = DrawKind::Glyph;
            item.text = glyph;
        }
        frame.Add(std::move(item));
    }
}

}  // namespace engine
