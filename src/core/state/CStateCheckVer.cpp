#include "core/state/CStateCheckVer.h"

#include "actions/Actions.h"
#include "core/login/update/LayerUpdateDlg.h"
#include "core/state/CLayerLogo.h"
#include "scene/Scene.h"
#include "ui/layout/AddWidgets.h"

namespace kavo {

void CStateCheckVer::Load() {
    Scene& scene = createScene();
    scene.addChild(LayerUpdateDlg::create(), 999);
    // The last picture of the logo state dissolves over the updater.
    addSprite(scene, kLogoPicture, {.at = kDesignSize.center(), .z = 100000})->runAction(act::fadeOut(1));
}

}  // namespace kavo
