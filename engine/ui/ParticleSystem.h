// A simple particle effect in the interface: particles leave the object's origin in random
// directions at one speed, keep the colour and size they were emitted with, and die after their
// lifetime. Drawn as squares (or the sprite) in the object's local space, so they move with it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class ParticleSystem : public Graphic {
  public:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        Color color;
    };

    ParticleSystem() { raycastTarget = false; }
    ParticleSystem(const ParticleSystem& other) = default;
    SW_CLONEABLE(ParticleSystem)

    // Taken by each particle when it is emitted.
    Color startColor{1, 1, 1, 1};
    // A looping system starts its cycle again after `duration`; another stops emitting then.
    bool loop = true;
    float duration = 5;       // seconds of one cycle
    float emissionRate = 10;  // particles per second
    float startLifetime = 2;  // seconds
    float startSpeed = 200;   // local units per second
    float startSize = 20;     // the side of a particle's square, in local units
    int maxParticles = 1000;  // emission skips particles beyond this many

    // None: a plain square.
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { Assign(sprite_, std::move(sprite)); }

    // A new system plays. Play starts a stopped system's cycle from its beginning; Stop ends
    // emission. Particles already out live their lifetime either way.
    void Play();
    void Stop();
    // Whether it emits: false after Stop, and after a cycle that does not loop.
    bool isPlaying() const { return playing_; }

    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void AddDrawCommands(UiDrawList& list) const override;

  protected:
    void Update() override;

  private:
    // A fixed seed: the same settings make the same particles, run after run.
    static constexpr uint64_t kSeed = 1;

    void Age(float seconds);
    // The part of `seconds` that falls inside the cycle; moves the cycle on.
    double AdvanceCycle(float seconds);
    void Emit(long count);

    SpritePtr sprite_;
    std::vector<Particle> particles_;
    Random random_{kSeed};
    bool playing_ = true;
    // Seconds into the current cycle, and the fraction of a particle owed from earlier frames.
    double cycleTime_ = 0;
    double owed_ = 0;
};

}  // namespace engine
