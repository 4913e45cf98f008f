// Particles stepped with fixed 1/60 s frames: emission at its rate on game time, movement and
// death, the end of a cycle with and without looping, the start colour, the particle cap, and the
// quads drawn (also into pixels). Set SPOTWELL_SCREENSHOT_DIR to keep the picture.
#include "engine/ui/ParticleSystem.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <tuple>

#include <SDL2/SDL.h>

#include "UiFixture.h"
#include "engine/app/Application.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "tests/TempFolder.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class ParticleSystemTest : public UiFixture {
  protected:
    // At the canvas's centre, which the 540 x 960 screen shows at pixel (270, 480).
    ParticleSystem& Emitter(const char* name = "Sparks") {
        ParticleSystem& p = CreateUiObject(*canvasObject, name).gameObject().AddComponent<ParticleSystem>();
        p.emissionRate = 30;
        p.startLifetime = 10;
        p.duration = 10;
        return p;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateOnGameTimeAndHoldsStillWhenTheGameIsPaused) {
    ParticleSystem& p = Emitter();
    Step(60);
    EXPECT_EQ(p.particleCount(), 30);
    Step(30);
    EXPECT_EQ(p.particleCount(), 45);

    const Vector2 before = p.particles().front().position;
    engine.time().timeScale = 0;
    Step(30);
    EXPECT_EQ(p.particleCount(), 45);
    EXPECT_EQ(p.particles().front().position, before);
}

TEST_F(ParticleSystemTest, ParticlesFlyOutAtTheirSpeedInRepeatableDirectionsAndDieAfterTheirLifetime) {
    ParticleSystem& p = Emitter();
    ParticleSystem& twin = Emitter("Twin");
    for (ParticleSystem* s : {&p, &twin}) {
        s->emissionRate = 60;
        s->startLifetime = 0.5f;
        s->startSpeed = 100;
    }
    Step(90);
    // Half a second's worth are alive, the oldest just under their lifetime.
    EXPECT_NEAR(p.particleCount(), 30, 1);
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const ParticleSystem::Particle& particle : p.particles()) {
        EXPECT_LT(particle.age, 0.5f);
        const Vector2 at = particle.position;
        EXPECT_NEAR(std::hypot(at.x, at.y), 100 * particle.age, 1e-3f);
        minX = std::min(minX, at.x), maxX = std::max(maxX, at.x);
        minY = std::min(minY, at.y), maxY = std::max(maxY, at.y);
    }
    EXPECT_LT(minX, -20);
    EXPECT_GT(maxX, 20);
    EXPECT_LT(minY, -20);
    EXPECT_GT(maxY, 20);
    ASSERT_EQ(twin.particleCount(), p.particleCount());
    for (int i = 0; i < p.particleCount(); ++i)
        EXPECT_EQ(twin.particles()[i].position, p.particles()[i].position);

    p.Stop();
    Step(31);
    EXPECT_EQ(p.particleCount(), 0);
}

TEST_F(ParticleSystemTest, ACycleThatDoesNotLoopEndsEmissionALoopingOneStartsAgain) {
    for (bool loop : {false, true}) {
        ParticleSystem& p = Emitter();
        p.duration = 1;
        p.loop = loop;
        Step(150);
        EXPECT_EQ(p.isPlaying(), loop) << loop;
        EXPECT_EQ(p.particleCount(), loop ? 75 : 30) << loop;
        engine.Destroy(p.gameObject());
        Step();
    }

    // Looping turned off mid-cycle lets that cycle finish; Play then runs a whole cycle again.
    ParticleSystem& p = Emitter();
    p.duration = 1;
    Step(90);
    p.loop = false;
    Step(60);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(p.particleCount(), 60);
    p.Play();
    Step(90);
    EXPECT_EQ(p.particleCount(), 90);

    p.Play();
    p.Stop();
    Step(60);
    EXPECT_EQ(p.particleCount(), 90);
}

TEST_F(ParticleSystemTest, MaxParticlesHoldsWhileOldParticlesMakeRoomForNewOnes) {
    ParticleSystem& p = Emitter();
    p.emissionRate = 1000;
    p.maxParticles = 25;
    p.startLifetime = 0.5f;
    for (int second = 0; second < 2; ++second) {
        Step(60);
        EXPECT_EQ(p.particleCount(), 25);
    }
    for (const ParticleSystem::Particle& particle : p.particles()) EXPECT_LT(particle.age, 0.5f);
}

// Each live particle is one quad of its own colour, a square of its size centred on its place,
// in the object's space: half a pixel per canvas unit, y down, the object at pixel (270, 480).
TEST_F(ParticleSystemTest, EachLiveParticleDrawsOneQuadInTheColourItWasEmittedWith) {
    ParticleSystem& p = Emitter();
    p.startColor = kRed;
    p.startSize = 40;
    Step(30);
    p.startColor = kBlue;
    Step(30);

    const std::vector<DrawQuad>& quads = ui.lastDrawList().quads;
    ASSERT_EQ(p.particleCount(), 30);
    ASSERT_EQ(quads.size(), 30u);
    for (size_t i = 0; i < quads.size(); ++i) {
        const ParticleSystem::Particle& particle = p.particles()[i];
        const Color expected = i < 15 ? kRed : kBlue;
        EXPECT_EQ(particle.color, expected) << i;
        EXPECT_EQ(quads[i].color, expected) << i;
        EXPECT_EQ(quads[i].texture, nullptr);
        const std::array<Vector2, 4>& c = quads[i].corners;
        EXPECT_NEAR(c[1].x - c[0].x, 20, 1e-3f);
        EXPECT_NEAR(c[3].y - c[0].y, 20, 1e-3f);
        const Vector2 centre = (c[0] + c[2]) * 0.5f;
        EXPECT_NEAR(centre.x, 270 + particle.position.x / 2, 1e-3f) << i;
        EXPECT_NEAR(centre.y, 480 - particle.position.y / 2, 1e-3f) << i;
    }

    SDL_Surface* dot = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    p.SetSprite(Sprite::FromTexture(std::make_shared<Texture>(dot), "Dot"));
    Step();
    EXPECT_EQ(ui.lastDrawList().quads.front().texture, p.sprite()->texture);
}

Uint32 PixelAt(SDL_Surface* shot, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot->pixels) + y * shot->pitch)[x];
}

// Drawn for real: two bursts on a dark background, red above the centre and blue below. Fresh
// particles sit on their emitter; nothing reaches the corners.
TEST(ParticleSystemPicture, ParticlesAreDrawnAroundTheirEmitters) {
    Log::SetEcho(false);
    Application app({.headless = true, .width = 270, .height = 480});
    app.engine().scenes().Register("Particles", [](Engine& engine) {
        GameObject& canvas = CreateCanvas(engine);
        Stretch(CreateUiObject(canvas, "Background"))
            .gameObject()
            .AddComponent<Image>()
            .SetColor({0, 0, 0, 1});
        for (auto [name, y, color] : {std::tuple{"Red", 480.0f, kRed}, std::tuple{"Blue", -480.0f, kBlue}}) {
            RectTransform& rect = CreateUiObject(canvas, name);
            rect.SetAnchoredPosition({0, y});
            ParticleSystem& p = rect.gameObject().AddComponent<ParticleSystem>();
            p.startColor = color;
            p.emissionRate = 60;
            p.startSpeed = 300;
            p.startSize = 24;
        }
    });
    app.engine().scenes().LoadScene("Particles");
    app.Step(60);

    testsupport::TempFolder temp;
    const char* keep = std::getenv("SPOTWELL_SCREENSHOT_DIR");
    const std::filesystem::path file = (keep ? std::filesystem::path(keep) : temp.Path()) / "particles.png";
    ASSERT_TRUE(app.SaveScreenshot(file.string()));
    SDL_Surface* shot = app.renderer()->ReadPixels();
    ASSERT_NE(shot, nullptr);
    // A quarter pixel per canvas unit: the emitters at (135, 120) and (135, 360).
    EXPECT_EQ(PixelAt(shot, 135, 120), 0xffff0000u);
    EXPECT_EQ(PixelAt(shot, 135, 360), 0xff0000ffu);
    EXPECT_EQ(PixelAt(shot, 2, 2), 0xff000000u);
    EXPECT_EQ(PixelAt(shot, 267, 477), 0xff000000u);
    SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace engine
