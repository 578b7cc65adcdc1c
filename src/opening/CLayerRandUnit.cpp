/*
 * Hosts the summon pane above its own layout, whose OK button starts hidden. The button and the
 * pane both finish through refreshlayer, which passes control back to the story layer.
 */
#include "opening/CLayerRandUnit.h"

#include "core/CSingleton.h"
#include "opening/CLayerStartCG.h"
#include "opening/CLayerStartCGMgr.h"
#include "roster/summon/CLayerSummon.h"
#include "ui/layout/Buttons.h"

namespace kavo {

bool CLayerRandUnit::init() {
    constexpr std::uint8_t kOpeningSummon = 1;
    setShieldRect(kDesignRect);
    setZOrder(11);
    buildScreen({.file = "cg/LayerRandUnit.xml", .tagBase = 2000, .menuZ = 10});
    MenuItem* ok = widget<MenuItem>(this, kOkButton);
    onTap(ok, [this] { onOKClick(); });
    ok->setVisible(false);
    addChild(CLayerSummon::create(kOpeningSummon), 1201);
    return true;
}

void CLayerRandUnit::refreshlayer() {
    // The local Ref keeps the story layer alive during the call, and a missing layer is skipped.
    if (const Ref<CLayerStartCG> story = CSingleton<CLayerStartCGMgr>::getMe()->getLayer()) story->onUnitRandFinish();
}

}  // namespace kavo
