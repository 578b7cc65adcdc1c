// An endless emitter of falling or rising particles. Take a preset, change its fields and create the system from it.
#pragma once

#include <string_view>
#include <vector>

#include "render/BlendFunc.h"
#include "render/Texture.h"
#include "scene/Node.h"

namespace kavo {

// Each channel from 0 to 1.
struct ParticleColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

// A particle's value lies within the variance on either side of the setting.
struct ParticleSettings {
    // Both fall from the whole top edge of the screen.
    static ParticleSettings rain();
    static ParticleSettings snow();

    int totalParticles = 0;
    // Particles a second.
    float emissionRate = 0;
    float life = 0;
    float lifeVariance = 0;
    // Where the node is put at first.
    Point position;
    Point positionVariance;
    // Degrees, anticlockwise from the x axis.
    float angle = 0;
    float angleVariance = 0;
    float speed = 0;
    float speedVariance = 0;
    Point gravity;
    float startSize = 0;
    float startSizeVariance = 0;
    ParticleColor startColor;
    ParticleColor startColorVariance;
    ParticleColor endColor;
    BlendFunc blend = kNormalBlend;
};

class ParticleSystem : public Node {
public:
    ParticleSystem(const ParticleSettings& settings, Ref<Texture> texture);

    // Never null. Without a picture, or with a missing one, the particles are plain dots.
    static Ref<ParticleSystem> create(const ParticleSettings& settings, std::string_view picture = {});

    const ParticleSettings& getSettings() const { return m_settings; }
    Texture* getTexture() const { return m_texture.get(); }
    std::size_t getParticleCount() const { return m_particles.size(); }

    void update(float dt) override;
    void draw(Renderer& renderer) override;

private:
    struct Particle {
        Point position;
        Point velocity;
        float size = 0;
        float age = 0;
        float life = 0;
        ParticleColor startColor;
    };

    Particle makeParticle();
    float vary(float value, float variance);

    ParticleSettings m_settings;
    Ref<Texture> m_texture;
    std::vector<Particle> m_particles;
    float m_particlesDue = 0;
    std::uint32_t m_noise;
};

}  // namespace kavo
