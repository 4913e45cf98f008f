#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    cycleTime_ = 0;
    owed_ = 0;
}

void ParticleSystem::Stop() { playing_ = false; }

// Game time: a paused game (time scale 0) holds its particles still.
void ParticleSystem::Update() {
    const float seconds = engine().time().deltaTime;
    if (seconds <= 0) return;
    // Particles out move, or die, in every frame of game time.
    if (!particles_.empty()) MarkChanged();
    Age(seconds);
    if (!playing_) return;
    owed_ += std::max(static_cast<double>(emissionRate), 0.0) * AdvanceCycle(seconds);
    // A particle due exactly at a frame's end (the end of a cycle) must not be lost to rounding.
    const double whole = std::floor(owed_ + 1e-6);
    owed_ -= whole;
    Emit(static_cast<long>(whole));
}

void ParticleSystem::Age(float seconds) {
    for (Particle& p : particles_) {
        p.age += seconds;
        p.position = p.position + p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

double ParticleSystem::AdvanceCycle(float seconds) {
    if (loop) {
        cycleTime_ += seconds;
        if (duration > 0) cycleTime_ = std::fmod(cycleTime_, static_cast<double>(duration));
        return seconds;
    }
    const double inside = std::clamp(duration - cycleTime_, 0.0, static_cast<double>(seconds));
    cycleTime_ += seconds;
    if (cycleTime_ >= duration) playing_ = false;
    return inside;
}

void ParticleSystem::Emit(long count) {
    // A particle without a lifetime would be gone before it is drawn.
    if (startLifetime <= 0) return;
    for (long i = 0; i < count && particleCount() < maxParticles; ++i) {
        const float angle = random_.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        const Vector2 direction{std::cos(angle), std::sin(angle)};
        particles_.push_back({{0, 0}, direction * startSpeed, 0, startLifetime, startSize, startColor});
        MarkChanged();
    }
}

void ParticleSystem::AddDrawCommands(UiDrawList& list) const {
    const Color tint = drawnColor();
    for (const Particle& p : particles_) {
        const Rect square{p.position.x - p.size / 2, p.position.y - p.size / 2, p.size, p.size};
        const Color color{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
        if (sprite_ && sprite_->texture) {
            list.AddTexture(sprite_->texture, sprite_->x, sprite_->y, sprite_->width, sprite_->height, square,
                            color);
        } else {
            list.AddRect(square, color);
        }
    }
}

}  // namespace engine
