/*
 * Holds the pointer to the host's shell, and hands out one shared shell of defaults while none is
 * set.
 */
#include "core/platform/AppShell.h"

namespace kavo {
namespace {

AppShell* g_shell = nullptr;

}  // namespace

AppShell& appShell() {
    static AppShell withoutServices;
    return g_shell ? *g_shell : withoutServices;
}

void setAppShell(AppShell* shell) {
    g_shell = shell;
}

}  // namespace kavo
