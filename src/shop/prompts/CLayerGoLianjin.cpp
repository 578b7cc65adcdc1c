#include "shop/prompts/CLayerGoLianjin.h"

#include "shop/alchemy/CLayerLianjin.h"
#include "ui/Modal.h"

namespace kavo {
namespace {

// Gold often runs short in a dialog, which stays open below the alchemy screen and must not get its touches.
constexpr Modal kAlchemyModal{.z = 110,
                              .priority = Modal{}.priority - 1,
                              .shield = LayerDlg::kDefaultShield,
                              .tag = CLayerGoLianjin::kAlchemyTag};

}  // namespace

bool CLayerGoLianjin::init() {
    buildPrompt("LayerGoLianjin", "etc/jinbibuzu.png", {46, 229, 388, 196});
    addChoice("etc/lianjin.png", {124, 376}, [this] { GoLianjin(); });
    addChoice(
        "etc/guanbi.png", {269, 376}, [this] { removeFromParent(); }, sound::kCancel);
    return true;
}

void CLayerGoLianjin::GoLianjin() {
    openOnScene(CLayerLianjin::create(), kAlchemyModal);
    removeFromParent();
}

}  // namespace kavo
