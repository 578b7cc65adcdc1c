/*
 * Turns a map's weather number into a particle system: none, rain, snow or coloured sparks. Rain
 * and snow start from the library's presets and override some settings, while every other number
 * ends up as sparks.
 */
#include "battle/road/Weather.h"

#include <array>

#include "ui/widgets/RisingSparks.h"

namespace kavo {
namespace {

// The values are the numbers that maps use, so the order matters. kFirstSparks must stay last, as
// the spark pictures take the numbers from 5 to 9.
enum WeatherKind { kFair, kHeavyRain, kLightRain, kHeavySnow, kLightSnow, kFirstSparks };

constexpr std::array kSparkPictures{"particle/blue.png", "particle/orange.png", "particle/green.png",
                                    "particle/purple.png", "particle/red.png"};

void emitAtFullRate(ParticleSettings& settings, int particles) {
    settings.totalParticles = particles;
    // At this rate the pool stays full: 1500 particles living 3 s need 500 a second. The life must
    // be set beforehand and not be zero.
    settings.emissionRate = static_cast<float>(particles) / settings.life;
}

Ref<ParticleSystem> rain(bool heavy) {
    ParticleSettings settings = ParticleSettings::rain();
    settings.startSize = 10;
    settings.angle = -100;
    settings.speed = 300;
    settings.emissionRate = heavy ? 70 : 40;
    return ParticleSystem::create(settings, "particle/rain.png");
}

Ref<ParticleSystem> snow(bool heavy) {
    ParticleSettings settings = ParticleSettings::snow();
    settings.gravity = {0, -10};
    settings.speed = 130;
    settings.speedVariance = 30;
    settings.emissionRate = 10;
    // Replaces the rate of 10 set just above.
    if (heavy) emitAtFullRate(settings, 1500);
    return ParticleSystem::create(settings, "particle/snow.png");
}

Ref<ParticleSystem> sparks(int kind) {
    const bool hasPicture = kind >= kFirstSparks && kind < kFirstSparks + std::ssize(kSparkPictures);
    // Kind 7 gives index 2, the green picture. Negative kinds and those from 10 up have no entry
    // in the table.
    return risingSparks(hasPicture ? kSparkPictures[kind - kFirstSparks] : "");
}

}  // namespace

Ref<ParticleSystem> createWeather(int kind) {
    switch (kind) {
        case kFair: return nullptr;
        case kHeavyRain:
        case kLightRain: return rain(kind == kHeavyRain);
        case kHeavySnow:
        case kLightSnow: return snow(kind == kHeavySnow);
        default: return sparks(kind);
    }
}

}  // namespace kavo
