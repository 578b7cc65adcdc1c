// The seven activity dungeons, of which one is open on each day of the week.
#include <ctime>

#include "server/Handlers.h"

namespace kavo::server {
namespace {

constexpr int kActivityTypes = 7;

// Monday's is type 0.
int activityOfDay(std::int64_t now) {
    const std::time_t time = now;
    std::tm local{};
    localtime_r(&time, &local);
    return (local.tm_wday + kActivityTypes - 1) % kActivityTypes;
}

void onOpenActivities(Context& context, Packet&) {
    Packet& reply = context.reply().writeU32(kActivityTypes);
    for (int type = 0; type < kActivityTypes; ++type) reply.writeU32(type).writeU32(type == activityOfDay(context.now));
}

const Handlers kHandlers{{msg::OpenActivities, onOpenActivities}};

}  // namespace
}  // namespace kavo::server
