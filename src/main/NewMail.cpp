/*
 * Recomputes the unread flag from the mail container, then updates the badge if a lobby exists.
 */
#include "main/NewMail.h"

#include "core/data/ccMailContainer.h"
#include "main/CStateMain.h"
#include "main/lobby/CLayerLobby2.h"

namespace kavo {

void refreshNewMail() {
    IsHadNewMail = g_pMailContainer->hasUnread();
    if (auto* lobby = mainScreen<CLayerLobby2>()) lobby->showMailBadge(IsHadNewMail);
}

}  // namespace kavo
