/*
 * Emits, moves and draws particles for as long as the node is updated. Each update first adds the
 * particles that have come due, then advances them all and drops those that have outlived their
 * life. Drawing reads what the last update left and paints one tinted square per particle.
 * Positions are relative to the node, so moving it carries the living particles along.
 */
#include "render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "render/Image.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"

namespace kavo {
namespace {

// A white dot that fades towards its rim.
class DotTexture : public Texture {
public:
    // The size is fixed at 16 by 16 whatever the display, and the name stays empty because no file
    // stands behind it.
    DotTexture() : Texture({}, {kSide, kSide}, Resolution::Fixed) {}

private:
    static constexpr int kSide = 16;

    void load(GlDevice& device, float) override {
        Image image(kSide, kSide);
        const float radius = kSide / 2.f;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Measured from the pixel's centre, in radii. A corner pixel lies about 1.33 away,
                // where the fall-off would be negative, so the level is held at 0 before it is
                // cast to a byte.
                const float distance = Point(x + 0.5f - radius, y + 0.5f - radius).length() / radius;
                const auto level = static_cast<std::uint8_t>(255 * std::max(0.f, 1 - distance * distance));
                // White with its alpha already multiplied in, which is why all four channels carry
                // the same level.
                image.fill(x, y, 1, 1, {level, level, level, level});
            }
        }
        store(device, image);
    }
};

// The clamp matters because a start colour with variance can lie outside 0 to 1, and casting such
// a value to a byte would not be well defined.
Rgba mix(const ParticleColor& from, const ParticleColor& to, float share) {
    const auto channel = [share](float start, float end) {
        return static_cast<std::uint8_t>(255 * std::clamp(start + (end - start) * share, 0.f, 1.f));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

// The spread of half the width on either side of the centre covers the whole edge, and the 10
// points above it let particles appear out of sight.
ParticleSettings fallingFromTheTop() {
    return {.position = {kDesignSize.width / 2, kDesignSize.height + 10},
            .positionVariance = {kDesignSize.width / 2, 0},
            .angle = -90,
            .angleVariance = 5};
}

}  // namespace

ParticleSettings ParticleSettings::rain() {
    ParticleSettings rain = fallingFromTheTop();
    // At 25 a second for 4 seconds about 100 drops are alive at once, so this cap is not reached
    // unless the rate or life is raised.
    rain.totalParticles = 800;
    rain.emissionRate = 25;
    rain.life = 4;
    rain.speed = 150;
    rain.speedVariance = 30;
    rain.gravity = {8, -12};
    rain.startSize = 5;
    rain.startSizeVariance = 2;
    rain.startColor = {0.75f, 0.85f, 1, 1};
    rain.endColor = {0.75f, 0.85f, 1, 0.4f};
    return rain;
}

ParticleSettings ParticleSettings::snow() {
    ParticleSettings snow = fallingFromTheTop();
    // About 300 flakes live at once, 10 a second for some 30 seconds, which stays below the cap.
    snow.totalParticles = 600;
    snow.emissionRate = 10;
    snow.life = 30;
    snow.lifeVariance = 10;
    snow.speed = 12;
    snow.speedVariance = 4;
    snow.gravity = {0, -1};
    snow.startSize = 11;
    snow.startSizeVariance = 4;
    snow.startColor = {1, 1, 1, 1};
    snow.endColor = {1, 1, 1, 0};
    return snow;
}

ParticleSystem::ParticleSystem(const ParticleSettings& settings, Ref<Texture> texture)
    : m_settings(settings), m_texture(std::move(texture)), m_noise(static_cast<std::uint32_t>(rng::next())) {
    setPosition(settings.position);
    scheduleUpdate();
}

Ref<ParticleSystem> ParticleSystem::create(const ParticleSettings& settings, std::string_view picture) {
    Ref<Texture> texture = picture.empty() ? nullptr : TextureCache::instance().addImage(picture);
    // Covers both the empty name and the picture that failed to load, so `draw` can use the
    // texture without a check.
    if (!texture) texture = makeRef<DotTexture>();
    return makeRef<ParticleSystem>(settings, std::move(texture));
}

// From a sequence of its own, seeded once: how long the weather has run must not change what the game rolls next.
float ParticleSystem::vary(float value, float variance) {
    // The multiplication wraps at 32 bits by design. The low 8 bits, the least random ones of such
    // a sequence, are dropped; the other 24 fit a float exactly and give a unit from 0 up to but
    // not including 1. A value of 30 with a variance of 10 thus lands from 20 to just under 40.
    m_noise = m_noise * 1664525u + 1013904223u;
    const float unit = static_cast<float>(m_noise >> 8) / (1 << 24);
    return value + variance * (2 * unit - 1);
}

ParticleSystem::Particle ParticleSystem::makeParticle() {
    const ParticleSettings& s = m_settings;
    const float angle = toRadians(vary(s.angle, s.angleVariance));
    // Braced initialisers run from left to right, so the draws from the sequence come in a fixed
    // order. Reordering the fields would change the particles that a given seed produces.
    return {.position = {vary(0, s.positionVariance.x), vary(0, s.positionVariance.y)},
            .velocity = Point(std::cos(angle), std::sin(angle)) * vary(s.speed, s.speedVariance),
            .size = vary(s.startSize, s.startSizeVariance),
            .life = vary(s.life, s.lifeVariance),
            .startColor = {vary(s.startColor.r, s.startColorVariance.r), vary(s.startColor.g, s.startColorVariance.g),
                           vary(s.startColor.b, s.startColorVariance.b), vary(s.startColor.a, s.startColorVariance.a)}};
}

void ParticleSystem::update(float dt) {
    // Fractions carry over between frames: at 25 a second and 0.016 seconds a frame, 0.4 comes due
    // each time, so the third frame emits one particle and keeps 0.2.
    m_particlesDue += m_settings.emissionRate * dt;
    while (m_particlesDue >= 1 && std::ssize(m_particles) < m_settings.totalParticles) {
        m_particles.push_back(makeParticle());
        --m_particlesDue;
    }
    // A full system saves nothing up for a burst later.
    m_particlesDue = std::min(m_particlesDue, 1.f);

    const Point pull = m_settings.gravity * dt;
    for (Particle& particle : m_particles) {
        particle.age += dt;
        // The velocity changes before the position, so a new particle feels gravity from its first
        // step.
        particle.velocity += pull;
        particle.position += particle.velocity * dt;
    }
    // Must come after the ageing: what remains has an age below its life, so the division in
    // `draw` never meets a life of zero.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::draw(Renderer& renderer) {
    const Rect source(Point(), m_texture->getContentSize());
    for (const Particle& particle : m_particles) {
        const Size size(particle.size, particle.size);
        const Rect box(particle.position - size.center(), size);
        const Rgba color = mix(particle.startColor, m_settings.endColor, particle.age / particle.life);
        renderer.drawRect(box, {m_texture.get(), textureMapping(box, source), color, m_settings.blend});
    }
}

}  // namespace kavo
