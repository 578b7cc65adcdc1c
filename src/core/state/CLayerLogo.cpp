#include "core/state/CLayerLogo.h"

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "audio/Audio.h"
#include "core/SoundSwitches.h"
#include "render/Sprite.h"

namespace kavo {
namespace {

constexpr float kCompanyLogoSeconds = 5;

}  // namespace

bool CLayerLogo::init() {
    initWithColor(withAlpha(kWhite, 255));
    initAnimLayer("LayerLogo");
    loadSoundSwitches();

    CEffect* companyLogo = addEffect("company_logo", {.at = {0, 800}, .z = 100});
    companyLogo->setVisible(true);
    companyLogo->play("idle_1", CAnim::kOnce);
    if (g_soundeffectswitch) audio::playEffect("music/logo.mp3");

    Sprite* gameLogo = addChild(Sprite::createOrBlank(kLogoPicture));
    gameLogo->setPosition(kDesignSize.center());
    gameLogo->setOpacity(0);

    scheduleOnce("gameLogo", kCompanyLogoSeconds, [companyLogo, gameLogo] {
        companyLogo->setVisible(false);
        gameLogo->runAction(act::fadeIn(0.5f));
    });
    scheduleUpdate();
    return true;
}

void CLayerLogo::callback_anim(CAnim* anim, std::string_view type, std::string_view) {
    if (CAnim::isComplete(type)) anim->setVisible(false);
}

}  // namespace kavo
