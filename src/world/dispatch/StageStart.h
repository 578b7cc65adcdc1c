// How the party screen and the run screen start a stage: the server names the stage, and its battle is asked for.
#pragma once

#include "world/dispatch/DispatchMessages.h"

namespace kavo {

// Sets `g_strDispatchMap` from the chosen line and the player's tier.
void nameDispatchStage();

void requestDispatchStage();

// Asks for the stage's battle, or explains the refusal.
void enterDispatchStage(const StartReply& reply);

}  // namespace kavo
