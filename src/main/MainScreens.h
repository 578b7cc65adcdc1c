// How each main screen is made. This is the only place in the main state that knows their classes.
#pragma once

#include "main/LayerTag.h"

namespace kavo {

class CStateMain;
class ILayer;

// Makes the screen and adds it to the state's scene; null when it cannot be made.
using ScreenOpener = ILayer* (*)(CStateMain& state);

// Null for a tag without a screen.
ScreenOpener screenOpener(LayerTag tag);

}  // namespace kavo
