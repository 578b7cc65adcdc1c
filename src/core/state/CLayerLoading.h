// The screen of the loading state: a picture with a looping animation over it.
#pragma once

#include "ui/ILayer.h"

namespace kavo {

class CLayerLoading : public ILayer {
public:
    static Ref<CLayerLoading> create() { return makeInitialized<CLayerLoading>(); }
    bool init();
};

}  // namespace kavo
