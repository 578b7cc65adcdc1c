// Whether unread mail waits, which the lobby shows as a badge on its mail button.
#pragma once

namespace kavo {

inline bool IsHadNewMail = false;

// Call after any change to the mail container.
void refreshNewMail();

}  // namespace kavo
