#include "core/state/CLayerLoading.h"

#include "core/state/LoadingPictures.h"
#include "render/Sprite.h"

namespace kavo {

bool CLayerLoading::init() {
    initWithColor(withAlpha(kWhite, 255));
    initAnimLayer("LayerLoading");
    addChild(Sprite::createOrBlank(loadingPicture()), 256)->setPosition(kDesignSize.center());
    loopEffect("loading_2", {.at = {0, 800}, .z = 500});
    scheduleUpdate();
    return true;
}

}  // namespace kavo
