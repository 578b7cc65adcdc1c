#include "core/CSingleton.h"

#include <vector>

namespace kavo {
namespace {

std::vector<void (*)()> g_destroyers;

}  // namespace

void onDestroySingletons(void (*destroy)()) {
    g_destroyers.push_back(destroy);
}

void destroySingletons() {
    // A destructor may create another singleton, so the list can grow on the way.
    while (!g_destroyers.empty()) {
        const auto destroy = g_destroyers.back();
        g_destroyers.pop_back();
        destroy();
    }
}

}  // namespace kavo
