// The daily tasks and their boxes.
#include "core/data/tables/GameTables.h"
#include "server/Handlers.h"

namespace kavo::server {
namespace {

constexpr std::uint8_t kDone = 0;

void onProgress(Context& context, Packet&) {
    constexpr std::uint32_t kClaimedBoxes = 0;
    Packet& reply = context.reply() << kDone << kClaimedBoxes;
    reply.writeList<std::uint32_t>(context.tables.dailyTasks,
                                   [](Packet& packet, const dailyTask& task) { packet.writeU32(task.id).writeU32(0); });
}

const Handlers kHandlers{{msg::DailyProgress, onProgress}};

}  // namespace
}  // namespace kavo::server
