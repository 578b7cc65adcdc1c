// Brings the pictures back after the platform has recreated the graphics context. Meanwhile an opaque busy circle
// hides the screen and server messages wait.
#pragma once

namespace kavo {

// True while the textures are being reloaded.
extern bool g_appforceswapflg;

// Has the engine call `LoadTextureDlgShow` whenever the context was lost.
void watchForContextLoss();

}  // namespace kavo

extern "C" void LoadTextureDlgShow();
