#include "support/DeathNote.h"

#include <algorithm>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own interface, which not every compiler ships a header for.
extern "C" void __sanitizer_set_death_callback(void (*callback)());
#endif

namespace kavo::test {
namespace {

// A fixed buffer, since the process may be dying of a broken heap.
char g_note[512] = "";

#if defined(__SANITIZE_ADDRESS__)
void printNote() {
    if (g_note[0] != '\0') std::fprintf(stderr, "%s\n", g_note);
}
#endif

}  // namespace

void setDeathNote(std::string_view note) {
#if defined(__SANITIZE_ADDRESS__)
    static const bool installed = [] {
        __sanitizer_set_death_callback(printNote);
        return true;
    }();
    (void)installed;
#endif
    const std::size_t length = std::min(note.size(), sizeof g_note - 1);
    std::copy_n(note.data(), length, g_note);
    g_note[length] = '\0';
}

}  // namespace kavo::test
