// Sweeping a stage that has three stars: as many of the passes wanted as the stamina pays for.
#include <algorithm>

#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/battle/Spoils.h"
#include "server/player/DailyTasks.h"
#include "server/player/Pushes.h"
#include "server/player/Stamina.h"

namespace kavo::server {
namespace {

// Repeats a stage without a battle and grants the spoils of each pass. admit decides once, before
// any stamina is spent, whether the stage may be swept; onSweep then pays for, rolls and grants
// one pass after another, and sends them in a single reply. The pushes follow that reply.
enum Result : std::uint8_t { kSwept = 0, kNoStamina = 1, kNoSuchMap = 2, kBagFull = 3, kNeedsThreeStars = 4 };

constexpr std::uint8_t kStarsNeeded = 3;
constexpr std::uint8_t kMostPasses = 10;

Result admit(const Account& account, const Mapdiaoluounit* stage) {
    // This test comes first because the lines below, and onSweep after a kSwept, use the stage
    // without checking it for null.
    if (!stage || stage->mapId >= kFirstActivityResultId) return kNoSuchMap;
    const auto stars = account.mapStars.find(stage->mapId);
    // A stage with no entry in mapStars is treated like one with too few stars.
    if (stars == account.mapStars.end() || stars->second < kStarsNeeded) return kNeedsThreeStars;
    return account.units.size() >= account.soulCapacity ? kBagFull : kSwept;
}

void writePass(Packet& reply, const Spoils& spoils) {
    reply << spoils.exp << spoils.gold << spoils.skillStones;
    writeUnitsWon(reply, spoils);
    reply.writeList<std::uint32_t>(spoils.weapons).writeList<std::uint32_t>(spoils.fragments);
    reply.writeList<std::uint32_t>(spoils.stones) << spoils.souls;
}

void onSweep(Context& context, Packet& request) {
    const Mapdiaoluounit* stage = context.tables.stage(request.readU32());
    // A wish for 0 passes becomes 1, and one for 25 becomes 10.
    const std::size_t wanted = std::clamp<std::uint8_t>(request.readU8(), 1, kMostPasses);
    if (const Result refusal = admit(context.account, stage); refusal != kSwept) {
        context.reply() << refusal;
        return;
    }

    std::vector<Spoils> passes;
    // The count is tested before spendStamina, so no stamina goes on a pass beyond the wanted
    // number. If 5 are wanted and the stamina covers 3, the sweep ends with 3 and still succeeds.
    while (passes.size() < wanted && spendStamina(context.account, stage->stamina, context.now)) {
        grantSpoils(context, passes.emplace_back(rollSpoils(context, *stage)));
    }
    // Not even the first pass could be paid for, so nothing has been granted.
    if (passes.empty()) {
        context.reply() << kNoStamina;
        return;
    }
    // The daily task counts the passes made, not those wanted.
    countTask(context, Task::Sweep, static_cast<std::uint32_t>(passes.size()));
    (context.reply() << kSwept << stage->mapId).writeList<std::uint8_t>(passes, writePass);
    // The client asks neither for its fragments nor for the experience of its heroes.
    pushFragments(context);
    pushUnits(context);
}

const Handlers kHandlers{{msg::Sweep, onSweep}};

}  // namespace
}  // namespace kavo::server
