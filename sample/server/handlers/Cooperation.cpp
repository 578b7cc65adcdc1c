// Cooperation runs: a party of one own and three borrowed heroes goes from stage to stage until it loses. Its stars
// and buffs last as long as the run.
#include <algorithm>

#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/AccountJson.h"
#include "server/Handlers.h"
#include "server/battle/BattleRules.h"
#include "server/battle/Spoils.h"
#include "server/player/Friends.h"
#include "server/player/Money.h"
#include "server/player/Pushes.h"
#include "server/player/Roster.h"
#include "server/player/Strangers.h"
#include "world/dispatch/DispatchBonus.h"
#include "world/dispatch/DispatchRules.h"

namespace kavo::server {
namespace {

// Takes a cooperation run from choosing the party to its end. onOffers and onSetSlot fill the
// party, onStart begins or continues a run, admit lets only the due map start and marks the run as
// fighting, and onWon pays the reward and moves on by one stage. A loss is noticed in onState: if
// the fighting mark is still set there, the run is over. They share the account's Cooperation
// record, whose Run is replaced after a loss while the best stages and the stars won remain.
enum Result : std::uint8_t { kDone = 0, kRefused = 1 };
// Refusals share their byte with kDone, so none of them may be 0.
enum SlotRefusal : std::uint8_t { kNoSuchHero = 1, kAlreadySent = 2 };
enum StartRefusal : std::uint8_t { kNoGold = 2, kNoTriesLeft = 3, kPartyIncomplete = 4 };

constexpr std::uint32_t kRunsPerDay = 3;
constexpr std::uint32_t kStartingStars = 6;
constexpr std::uint32_t kStarsPerStage = 3;
constexpr std::uint32_t kWagerInGold = 20'000;
constexpr std::uint32_t kNewOffersInGold = 2'000;
constexpr int kOffers = 6;

// The ranking rolls its dice in the order of this list, so moving or adding a name changes the
// results of those after it.
constexpr const char* kRivals[] = {"Aldous",  "Briar",   "Corwin", "Delphine", "Evander", "Fenna",  "Garrick", "Isolde",
                                   "Leofric", "Mirabel", "Tobias", "Wren",     "Osric",   "Perrin", "Quilla",  "Rowena",
                                   "Sable",   "Thorne",  "Ulric",  "Vesper",   "Willa",   "Yorick", "Zinnia",  "Hale"};

struct Member {
    // A copy, so later changes to the hero in the account do not reach the party.
    ObjectUnitInfo unit;
    // What the owner adds on top of the hero's base values, not the full fighting values.
    Attributes additions{};
};

struct Run {
    // The first place is for the player's own hero. A uid of 0 marks an empty place.
    std::array<Member, kTeamSize> party;
    Attributes buffLevels{};
    std::uint32_t stars = kStartingStars;
    std::uint32_t line = 0;
    std::uint32_t stage = 0;  // the one to win next; 0 before the start
    bool wagered = false;
    // Set when a battle is admitted and cleared by the win, so finding it set outside a battle
    // means a loss or a retreat.
    bool fighting = false;
};

struct Cooperation {
    static constexpr const char* kName = "cooperation";

    // The minimum keeps the unsigned result at 0 once the day's runs are used up.
    std::uint32_t triesLeft(std::int64_t now) const { return kRunsPerDay - std::min(kRunsPerDay, runs.today(now)); }

    Run run;
    // Kept so that the list stays the same between visits and borrow can find a hero by uid.
    // Beginning a run empties it.
    std::vector<Member> offers;
    // The highest stage won on each line, over all runs.
    std::array<std::uint32_t, kDispatchLines> mostStages{};
    // A running total that buying buffs does not reduce, unlike the stars in Run.
    std::uint32_t starsWon = 0;
    DailyCount runs;
};

void describe(Archive& archive, Member& member) {
    archive("unit", member.unit)("additions", member.additions);
}

void describe(Archive& archive, Run& run) {
    archive("party", run.party)("buffs", run.buffLevels)("stars", run.stars)("line", run.line);
    archive("stage", run.stage)("wagered", run.wagered)("fighting", run.fighting);
}

void describe(Archive& archive, Cooperation& mode) {
    archive("run", mode.run)("offers", mode.offers)("mostStages", mode.mostStages);
    archive("starsWon", mode.starsWon)("runs", mode.runs);
}

Cooperation& modeOf(Context& context) {
    return context.account.features.get<Cooperation>();
}

Member memberOf(const Account& owner, const ObjectUnitInfo& hero) {
    Member member{hero, fightingValues(owner, hero)};
    // The fighting values include the base, so it is taken off again: 130 with a base of 100
    // leaves an addition of 30.
    for (std::size_t i = 0; i < kAttributeCount; ++i) member.additions[i] -= hero.base.attr[i].value;
    return member;
}

void writeOffer(Packet& packet, const Member& member) {
    packet << member.unit << member.additions << member.unit.base.critical;
}

void writeMember(Packet& packet, const Member& member) {
    packet << member.unit.uid;
    // An empty place is just the zero uid, with no further fields after it.
    if (member.unit.uid == 0) return;
    writeOffer(packet, member);
    packet << combatPower(member.unit.base.values()) + combatPower(member.additions);
}

void onState(Context& context, Packet&) {
    Cooperation& mode = modeOf(context);
    Run& run = mode.run;
    // Back from a battle without having won it: the borrowed heroes go home.
    if (run.fighting) run = {.party = {run.party.front()}};

    Packet& reply = (context.reply() << kDone).writeU8(mode.triesLeft(context.now));
    for (const Member& member : run.party) writeMember(reply, member);
    reply << run.buffLevels << mode.mostStages << run.stars << mode.starsWon;
    // Only the line of the current run shows a stage; the others get 0.
    for (std::uint32_t line = 0; line < kDispatchLines; ++line) reply.writeU32(line == run.line ? run.stage : 0);
    reply << run.line;
}

// Heroes of the player's level and a fitting quality, the jobs in turn. Their gear adds a quarter.
std::vector<Member> rollOffers(Context& context) {
    const std::uint32_t level = context.account.level();
    // The wanted quality rises by one with each tier of the player's level.
    const std::uint32_t quality = kQualityB + dispatchTierOf(level);
    std::vector<Member> offers;
    for (int i = 0; i < kOffers; ++i) {
        std::vector<const UnitInfo*> kinds;
        for (const UnitInfo& kind : context.tables.units) {
            const UnitInfoBase& base = kind.base;
            // The remainder picks the job and the quotient lowers the quality: once each job has
            // had its turn, the next round looks one quality lower.
            const bool fits = base.job == i % kJobCount && base.quality == quality - i / kJobCount;
            if (fits && base.cardType == CardType::Hero) kinds.push_back(&kind);
        }
        // A job without a fitting kind is passed over, so there may be fewer than six offers.
        if (kinds.empty()) continue;
        Member& offer = offers.emplace_back(Member{makeUnit(**context.random.pick(kinds), level)});
        // The id comes from the player's account because the party tells its members apart by uid,
        // and own and borrowed heroes stand side by side in it.
        offer.unit.uid = context.account.newId();
        std::ranges::transform(offer.unit.base.values(), offer.additions.begin(), [](auto value) { return value / 4; });
    }
    return offers;
}

void onOffers(Context& context, Packet& request) {
    Cooperation& mode = modeOf(context);
    const bool renew = request.readBool();
    // Only a requested renewal costs gold.
    if (renew && !pay(context.account.gold, kNewOffersInGold)) {
        context.reply() << kRefused;
        return;
    }
    // An empty list is filled without charge, which happens on the first visit and after a run has
    // begun.
    if (renew || mode.offers.empty()) mode.offers = rollOffers(context);
    (context.reply() << kDone).writeList<std::uint8_t>(mode.offers, writeOffer);
}

std::optional<Member> heroOf(Account& owner, std::uint32_t uid) {
    const ObjectUnitInfo* hero = owner.unit(uid);
    if (!hero || hero->base.cardType != CardType::Hero) return std::nullopt;
    return memberOf(owner, *hero);
}

// Looks through the offers first and then through the friends' heroes. A friend's account is built
// from the name for this search, so the hero is returned as a copy that outlives it.
std::optional<Member> borrow(Context& context, std::uint32_t uid) {
    for (const Member& offer : modeOf(context).offers) {
        if (offer.unit.uid == uid) return offer;
    }
    for (const auto& [name, friendship] : context.account.features.get<Friends>().byName) {
        Account lender = strangerNamed(name, context.tables);
        if (const std::optional<Member> hero = heroOf(lender, uid)) return hero;
    }
    return std::nullopt;
}

void onSetSlot(Context& context, Packet& request) {
    auto& party = modeOf(context).run.party;
    const std::uint8_t slot = request.readU8();
    const std::uint32_t uid = request.readU32();
    // Slots count from 1. Slot 1 takes a hero of the player's own; the others take borrowed ones.
    const std::optional<Member> hero = slot == 1 ? heroOf(context.account, uid) : borrow(context, uid);
    // The slot must be in range before it is used as an index below: 0 would wrap, and anything
    // above kTeamSize lies past the party.
    if (!hero || slot < 1 || slot > kTeamSize) {
        context.reply() << kNoSuchHero;
    } else if (std::ranges::any_of(party, [uid](const Member& member) { return member.unit.uid == uid; })) {
        context.reply() << kAlreadySent;
    } else {
        party[slot - 1] = *hero;
        writeMember(context.reply() << kDone << slot, *hero);
    }
}

void onBuyBuff(Context& context, Packet& request) {
    Run& run = modeOf(context).run;
    const std::uint8_t buff = request.readU8();
    Packet& reply = context.reply() << buff;
    // The attribute is checked before it indexes the levels. The price follows the level before
    // the raise: going from 2 to 3 costs buffPrice(2).
    if (buff < kAttributeCount && pay(run.stars, buffPrice(run.buffLevels[buff]))) {
        reply << kDone << ++run.buffLevels[buff] << run.stars;
    } else {
        reply << kRefused;
    }
}

void onReset(Context& context, Packet&) {
    Run& run = modeOf(context).run;
    // Gives back what was paid, one level at a time: level 3 returns buffPrice(2), buffPrice(1)
    // and buffPrice(0). Lowering the level before asking the price is what makes the two match.
    for (std::uint32_t& level : run.buffLevels) {
        while (level > 0) run.stars += buffPrice(--level);
    }
    context.reply() << kDone << run.stars;
}

// Gold, crystals and skill stones; the last two only after a wager.
std::array<std::uint32_t, 3> rewardOf(const Account& account, const Run& run) {
    // The first stage uses step 0, and so does a run that has not begun. Stages beyond the last
    // step keep its reward.
    const std::uint32_t step = std::clamp(run.stage, 1U, kDispatchBonusSteps) - 1;
    const auto& figures = g_dispatchBonus[dispatchTierOf(account.level())][run.line][step];
    // Without a wager only the gold is filled in; the other two numbers are zero.
    return run.wagered ? figures : std::array<std::uint32_t, 3>{figures[0]};
}

// Returns nothing on success. The tries and the party are checked before the wager is paid, so a
// refusal leaves gold and run untouched. Stars, buffs and party are kept, since they are prepared
// before the start.
std::optional<StartRefusal> beginRun(Context& context, std::uint32_t line, bool wager) {
    Cooperation& mode = modeOf(context);
    Run& run = mode.run;
    if (mode.triesLeft(context.now) == 0) return kNoTriesLeft;
    if (std::ranges::any_of(run.party, [](const Member& member) { return member.unit.uid == 0; }))
        return kPartyIncomplete;
    if (wager && !pay(context.account.gold, kWagerInGold)) return kNoGold;
    if (wager) pushMoney(context);
    mode.runs.add(context.now);
    // Borrowed heroes were copied into the party, so it stays whole when the offers go.
    mode.offers.clear();
    run.line = line;
    run.stage = 1;
    run.wagered = wager;
    return std::nullopt;
}

void onStart(Context& context, Packet& request) {
    const Run& run = modeOf(context).run;
    const bool wager = request.readBool();
    // The remainder keeps the line within the arrays that it indexes.
    const std::uint32_t line = request.readU8() % kDispatchLines;
    // Continuing on the same line uses no try and ignores the wager in the request. Another line
    // begins a new run at stage 1.
    const bool goesOn = run.stage != 0 && run.line == line;
    if (const auto refusal = goesOn ? std::nullopt : beginRun(context, line, wager)) {
        context.reply() << *refusal;
    } else {
        // The run is a reference into the account, so it already shows what beginRun set. The
        // reward is that of the stage to be won next.
        context.reply() << kDone << run.stage << rewardOf(context.account, run);
    }
}

// Admits only the map that fits the line, the player's tier and the due stage, so stages cannot be
// skipped or repeated.
Admission admit(Context& context, std::uint32_t mapId, BattleTerms& terms) {
    Run& run = modeOf(context).run;
    const std::uint32_t due = dispatchMapOf(run.line, dispatchTierOf(context.account.level()), run.stage);
    if (run.stage == 0 || mapId != due) return Admission::NotOpen;
    // The battle start spends terms.stamina after this, so 0 makes the stage free of stamina.
    terms.stamina = 0;
    run.fighting = true;
    return Admission::Granted;
}

void onWon(Context& context, std::uint32_t, Spoils& spoils) {
    Cooperation& mode = modeOf(context);
    Run& run = mode.run;
    // The reward belongs to the stage just won, so it is read before the stage moves on.
    const auto [gold, crystals, skillStones] = rewardOf(context.account, run);
    spoils.gold += gold;
    spoils.skillStones += skillStones;
    // The first member is the player's own; the others are lent, and their experience is not the player's to give.
    spoils.fighters = {run.party.front().unit.uid};
    // Crystals go straight to the account, because the battle may set the crystals in the spoils
    // itself after this call.
    earn(context.account.crystals, crystals);

    // Recorded before the step forward: winning stage 4 stores 4 and leaves 5 due.
    mode.mostStages[run.line] = std::max(mode.mostStages[run.line], run.stage);
    mode.starsWon += kStarsPerStage;
    // The run's stars can be spent on buffs before the next stage.
    run.stars += kStarsPerStage;
    run.fighting = false;
    ++run.stage;
}

struct Standing {
    Account player;
    std::uint32_t stages = 0;
    std::uint32_t stars = 0;
};

// One list for each tier.
void onRanking(Context& context, Packet& request) {
    const Cooperation& mode = modeOf(context);
    const std::uint32_t line = request.readU8() % kDispatchLines;
    std::vector<Standing> standings;
    // Seeded by the line, so the rivals' stages and stars are the same at each request.
    Dice dice(line);
    for (const char* name : kRivals) {
        const auto stages = static_cast<std::uint32_t>(dice.between(1, 18));
        // With 12 stages and a roll of 10, a rival has (12 + 10) * 3 = 66 stars.
        standings.push_back({strangerNamed(name, context.tables), stages, (stages + dice.below(40)) * kStarsPerStage});
    }
    // The player appears only after winning a stage on this line. The stars shown cover all lines
    // together.
    if (mode.mostStages[line] != 0) standings.push_back({context.account, mode.mostStages[line], mode.starsWon});
    // The stable sort keeps equal entries in order, and the player was added last, so rivals with
    // as many stages come first.
    std::ranges::stable_sort(standings, std::greater{}, &Standing::stages);

    Packet& reply = context.reply().writeU8(line);
    for (std::uint32_t tier = 0; tier < kDispatchTiers; ++tier) {
        const auto isInTier = [tier](const Standing& each) { return dispatchTierOf(each.player.level()) == tier; };
        // The count precedes the rows and has to use the same test as the loop below. A tier
        // without players sends 0.
        reply.writeU8(std::ranges::count_if(standings, isInTier));
        for (const Standing& each : standings) {
            if (!isInTier(each)) continue;
            reply.writeU32(0).writeU32(each.player.headIcon)
                << each.player.name << each.player.exp << each.stages << each.stars;
        }
    }
}

// Each friend has been out with the player's leader.
void onNotes(Context& context, Packet&) {
    const auto& friends = context.account.features.get<Friends>().byName;
    // Seeded by the day, so the notes stay the same until the next one as long as the friends do.
    Dice dice(dayOf(context.now));
    context.reply().writeList<std::uint32_t>(friends, [&](Packet& packet, const auto& entry) {
        packet.writeString(entry.first).writeU8(dispatchTierOf(strangerNamed(entry.first, context.tables).level()));
        // The draws go friend by friend, first the line and then the number, so their order
        // decides what each friend gets.
        packet.writeU8(dice.below(kDispatchLines)).writeU32(0).writeU32(dice.between(2, 12)).writeString("");
    });
}

// Covers the ids between the cooperation and tower bases; admit narrows them down to the one map
// that is due.
const BattleRules kRules{kCooperationMapBase + 1, kTowerMapBase - 1, admit, onWon};

const Handlers kHandlers{
    {msg::DispatchOffers, onOffers}, {msg::DispatchSetSlot, onSetSlot}, {msg::DispatchRanking, onRanking},
    {msg::DispatchState, onState},   {msg::DispatchBuyBuff, onBuyBuff}, {msg::DispatchReset, onReset},
    {msg::DispatchNotes, onNotes},   {msg::DispatchStart, onStart},
};

}  // namespace
}  // namespace kavo::server
