#include "opening/CLayerStartCGMgr.h"

#include "core/CSingleton.h"

namespace kavo {

bool g_bNewUser = false;
bool g_bTutorial = false;

void forgetOpening() {
    g_bNewUser = false;
    g_bTutorial = false;
    *CSingleton<CLayerStartCGMgr>::getMe() = {};
}

}  // namespace kavo
