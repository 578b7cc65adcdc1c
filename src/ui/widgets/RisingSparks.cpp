/*
 * Turns the stock snow settings into a glowing upward drift.
 */
#include "ui/widgets/RisingSparks.h"

namespace kavo {

Ref<ParticleSystem> risingSparks(std::string_view picture) {
    constexpr int kSparks = 120;
    // Snow with a negative speed rises.
    ParticleSettings settings = ParticleSettings::snow();
    settings.angleVariance = 30;
    settings.speed = -60;
    settings.speedVariance = 30;
    settings.totalParticles = kSparks;
    // Births balance deaths at the full count: a life of 3 seconds would give 40 sparks a second.
    settings.emissionRate = static_cast<float>(kSparks) / settings.life;
    settings.position = {240, 300};
    settings.blend = kAdditiveBlend;
    return ParticleSystem::create(settings, picture);
}

}  // namespace kavo
