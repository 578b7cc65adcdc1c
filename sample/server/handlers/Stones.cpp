// Rune stones: divining, wearing and feeding them, and buying them with chips.
#include <algorithm>

#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"
#include "equipment/stones/StoneMessages.h"
#include "equipment/stones/StoneRules.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/DailyTasks.h"
#include "server/player/Money.h"
#include "server/player/Pushes.h"
#include "server/player/Rewards.h"
#include "ui/guide/GuideId.h"

namespace kavo::server {
namespace {

// Handles divining, wearing, feeding and buying rune stones for one account. A divination is paid
// for first; then the card at divinationPosition decides both the yield and whether the position
// moves on or falls back to 0. Chips won that way are the currency of onExchange. Stones live in
// account.stones, where slot 0 means not worn, and both mayWear and onFeed build on that. Refusals
// are decided before any stone is changed.
enum Result : std::uint8_t { kDone = 0, kRefused = 1 };

// All in percent but the quality. Who does not move on starts again at the first card.
struct CardOdds {
    int nothing;
    int chip;
    int quality;
    int betterQuality;
    int moveOn;
};

// On the first card a roll of 0 to 19 gives nothing, 20 to 34 a chip and 35 to 99 a stone. The
// last card has a moveOn of 0, which sends the player back to the start.
constexpr CardOdds kOdds[kDivinationCards]{{20, 15, 0, 10, 65}, {15, 15, 0, 40, 55}, {10, 15, 1, 10, 50},
                                           {5, 15, 1, 40, 45},  {0, 10, 2, 10, 40},  {0, 0, 2, 60, 0}};

const fuwenshiinfo* rowOf(const GameTables& tables, std::uint32_t kind, std::uint32_t quality) {
    return findRow(tables.stones, [&](const fuwenshiinfo& row) { return row.kind == kind && row.quality == quality; });
}

// The guide waits for a stone, and blocks every way to more gold.
bool isBeingGuided(const Account& account) {
    return (account.finishedGuides & (1U << kGuideStones)) == 0;
}

// Free divinations are used up before gold is touched. After that the price depends on the card
// the player stands on.
bool payForDivination(Context& context) {
    Account& account = context.account;
    if (account.freeDivinationsUsed.today(context.now) < kFreeDivinationsPerDay) {
        account.freeDivinationsUsed.add(context.now);
        return true;
    }
    // pay comes first, so a guided player who has the gold is charged, and one who lacks it still
    // gets the draw.
    return pay(account.gold, priceOf(PriceType::Divination + account.divinationPosition)) || isBeingGuided(account);
}

StoneInfo drawYield(Context& context, const CardOdds& odds) {
    Account& account = context.account;
    Dice& dice = context.random;
    // A guided player skips this roll and so is sure to draw a stone.
    if (!isBeingGuided(account)) {
        const int roll = dice.below(100);
        if (roll < odds.nothing) return {};
        if (roll < odds.nothing + odds.chip) {
            earn(account.stoneChips, 1);
            return {.kind = kStoneChip};
        }
    }
    const auto kind = static_cast<std::uint8_t>(dice.between(kStoneShieldCard, kStoneCritical));
    // The chance adds 0 or 1: the third card gives quality 1, or 2 in ten percent of cases.
    return grantStone(account, kind, static_cast<std::uint8_t>(odds.quality + dice.chance(odds.betterQuality)));
}

void onDivine(Context& context, Packet& request) {
    Account& account = context.account;
    const std::uint8_t mode = request.readU8();
    if (!payForDivination(context)) {
        context.reply() << kRefused << mode;
        return;
    }
    // The card is picked before the position changes, because its moveOn is still needed after the
    // draw.
    const CardOdds& odds = kOdds[account.divinationPosition % kDivinationCards];
    const StoneInfo yield = drawYield(context, odds);
    countTask(context, Task::Divine);
    account.divinationPosition = context.random.chance(odds.moveOn) ? account.divinationPosition + 1 : 0;
    context.reply() << kDone << mode << account.divinationPosition << yield.kind << yield.quality << yield.id
                    << account.gold;
}

void onJump(Context& context, Packet&) {
    constexpr std::uint8_t kAlreadyThere = 2;
    Account& account = context.account;
    // Checked before payment, so that a player at or past the target loses no crystals.
    if (account.divinationPosition >= kDivinationJumpTarget) {
        context.reply() << kAlreadyThere;
    } else if (payCrystals(account, priceOf(PriceType::DivinationJump))) {
        account.divinationPosition = kDivinationJumpTarget;
        context.reply() << kDone << account.crystals;
    } else {
        context.reply() << kRefused;
    }
}

// Only one stone of a kind gives its bonus, so a second is refused.
bool mayWear(const Account& account, const StoneInfo& stone, std::uint8_t slot) {
    // Slots count from 1, and the range is checked before slot - 1 is used as an index.
    if (slot < 1 || slot > kStoneSlots || static_cast<int>(account.level()) < kStoneSlotLevels[slot - 1]) return false;
    return std::ranges::none_of(account.stones, [&](const StoneInfo& other) {
        // The stone now in the wanted slot does not count against the newcomer, since onWear takes
        // it off.
        return other.id != stone.id && other.kind == stone.kind && other.slot != 0 && other.slot != slot;
    });
}

void onWear(Context& context, Packet& request) {
    Account& account = context.account;
    const std::uint32_t id = request.readU32();
    const std::uint8_t slot = request.readU8();
    StoneInfo* stone = account.stone(id);
    const bool allowed = stone && mayWear(account, *stone, slot);
    if (allowed) {
        // The old stone comes off before the new one goes on. The other way round, the search
        // could find the new stone and take it off again.
        if (StoneInfo* replaced = findRow(account.stones, &StoneInfo::slot, slot)) replaced->slot = 0;
        stone->slot = slot;
    }
    context.reply() << id << slot << (allowed ? kDone : kRefused);
}

void onFeed(Context& context, Packet& request) {
    Account& account = context.account;
    const std::uint32_t targetId = request.readU32();
    const auto fedIds = request.readList<std::uint32_t>(request.readU32());
    // The target itself and worn stones can't be fed.
    const auto isFed = [&](const StoneInfo& stone) {
        return stone.id != targetId && stone.slot == 0 && std::ranges::count(fedIds, stone.id) > 0;
    };
    StoneInfo* target = account.stone(targetId);
    // The counts differ if an id is unknown, worn, repeated or the target's own, and then the
    // whole request is refused. The ids 7 and 7, for example, match one stone but count as two.
    if (!target || std::ranges::count_if(account.stones, isFed) != std::ssize(fedIds)) {
        context.reply() << kRefused;
        return;
    }
    for (const StoneInfo& stone : account.stones) {
        const fuwenshiinfo* row = isFed(stone) ? rowOf(context.tables, stone.kind, stone.quality) : nullptr;
        // A fed stone passes on the experience it had gathered as well as the worth of its row: 30
        // gathered and a feedExp of 100 give 130.
        if (row) earn(target->exp, std::uint64_t{stone.exp} + row->feedExp);
    }
    // Erase only after the loop has read the stones. Erasing can move those that stay, so target
    // must not be used from here on.
    std::erase_if(account.stones, isFed);
    context.reply() << kDone;
}

void onExchange(Context& context, Packet& request) {
    const std::uint8_t kind = request.readU8();
    const std::uint8_t quality = request.readU8();
    const fuwenshiinfo* row = rowOf(context.tables, kind, quality);
    // A kind and quality without a row has no price and is refused before any chips are taken.
    const bool paid = row && pay(context.account.stoneChips, row->chipPrice);
    if (paid) grantStone(context.account, kind, quality);
    context.reply() << (paid ? kDone : kRefused);
}

const Handlers kHandlers{{msg::Divine, onDivine},
                         {msg::JumpDivination, onJump},
                         {msg::WearStone, onWear},
                         {msg::FeedStone, onFeed},
                         {msg::ExchangeChips, onExchange}};

}  // namespace
}  // namespace kavo::server
