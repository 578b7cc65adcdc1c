#include "main/NewMail.h"

#include "core/data/ccMailContainer.h"

namespace kavo {

void refreshNewMail() {
    IsHadNewMail = g_pMailContainer->hasUnread();
}

}  // namespace kavo
