// The server's notice about a city of the stronghold contest, which is the way to the contest's map.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerMainNotice : public LayerDlg {
public:
    // The open notice is the scene's child with this tag; a later notice replaces its text rather than stacking.
    static constexpr int kSceneTag = 7015;

    static Ref<CLayerMainNotice> create() { return makeInitialized<CLayerMainNotice>(); }
    bool init();

    // What the figure means is up to the server.
    void SetDetail(std::uint32_t figure, std::uint32_t cityId);
};

}  // namespace kavo
