// Skill learning. A learned skill is pending until the player keeps it or learns another.
#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/DailyTasks.h"
#include "server/player/Money.h"
#include "server/player/Pushes.h"

namespace kavo::server {
namespace {

// Draws a new skill for a hero against payment and holds it in PendingSkillState until the player
// saves it. Learning picks the grade by the method's odds, then a skill of that grade, and only
// then takes the price. The hero itself changes only on saving, which also empties the pending
// state. One skill can be pending per account, so learning again, even for another hero, replaces
// it.
enum Result : std::uint8_t { kDone = 0, kCannotPay = 1, kRefused = 2 };

struct Method {
    PriceType price;
    bool inCrystals;
    std::array<int, 3> percentOfGrade;  // S, A and B; the rest is C
};

// The request's method number is the index here, so the order matters. The first row leaves 100 -
// 45 = 55 percent to grade C, while the other two add up to 100 and never give it.
constexpr Method kMethods[]{{PriceType::LearnSkillPlain, false, {1, 9, 35}},
                            {PriceType::LearnSkillBetter, false, {8, 32, 60}},
                            {PriceType::LearnSkillBest, true, {40, 60, 0}}};

struct PendingSkillState {
    static constexpr const char* kName = "pendingSkill";
    std::uint32_t heroUid = 0;
    std::uint32_t skillId = 0;
};

void describe(Archive& archive, PendingSkillState& pending) {
    archive("heroUid", pending.heroUid)("skillId", pending.skillId);
}

SkillGrade drawGrade(const Method& method, Dice& dice) {
    // Walks down the shares until the roll falls below zero. With {1, 9, 35}, a roll of 0 gives S,
    // 1 to 9 A, 10 to 44 B, and 45 to 99 C.
    int roll = dice.below(100);
    for (std::size_t grade = 0; grade < method.percentOfGrade.size(); ++grade) {
        roll -= method.percentOfGrade[grade];
        // The position in percentOfGrade is used as the grade's value, so the shares must follow
        // the order of SkillGrade.
        if (roll < 0) return static_cast<SkillGrade>(grade);
    }
    return SkillGrade::C;
}

// Active skills cost action points and have no trigger but a limit per battle.
bool isActive(const SkillInfo& skill) {
    constexpr int kLimitedPerBattle = 7;
    return skill.actionPoints > 0 && (skill.trigger == 0 || skill.trigger == kLimitedPerBattle);
}

// 0 when the table has no other active skill of the grade drawn.
std::uint32_t drawSkill(Context& context, const Method& method, const ObjectUnitInfo& hero) {
    const SkillGrade grade = drawGrade(method, context.random);
    std::vector<std::uint32_t> ids;
    for (const SkillInfo& skill : context.tables.skills) {
        const auto id = static_cast<std::uint32_t>(skill.id);
        // Leaves out the skill the hero already has, so a paid draw always offers something
        // different.
        if (isActive(skill) && skill.grade == grade && id != hero.skillId) ids.push_back(id);
    }
    const std::uint32_t* id = context.random.pick(ids);
    return id ? *id : 0;
}

bool payFor(Account& account, const Method& method) {
    const std::uint32_t price = priceOf(method.price);
    return method.inCrystals ? payCrystals(account, price) : pay(account.skillStones, price);
}

void onPendingSkill(Context& context, Packet&) {
    const PendingSkillState& pending = context.account.features.get<PendingSkillState>();
    // Both numbers are 0 when nothing is pending.
    context.reply() << pending.heroUid << pending.skillId;
}

void onLearnSkill(Context& context, Packet& request) {
    Account& account = context.account;
    const ObjectUnitInfo* hero = account.unit(request.readU32());
    const std::uint8_t method = request.readU8();
    // An unknown hero, a method number beyond the table and an empty draw all end as 0 and share
    // one refusal, before anything is paid. A skillId other than 0 therefore proves that hero and
    // method can be used below.
    const std::uint32_t skillId =
        hero && method < std::size(kMethods) ? drawSkill(context, kMethods[method], *hero) : 0;
    if (skillId == 0) {
        context.reply() << kRefused;
    } else if (!payFor(account, kMethods[method])) {
        context.reply() << kCannotPay;
    } else {
        // Stored only after the payment, so a player who cannot pay keeps the skill that was
        // pending before.
        account.features.get<PendingSkillState>() = {hero->uid, skillId};
        context.reply() << kDone << hero->uid << method << skillId;
        countTask(context, Task::LearnSkill);
        pushMoney(context);
    }
}

void onSaveSkill(Context& context, Packet& request) {
    PendingSkillState& pending = context.account.features.get<PendingSkillState>();
    ObjectUnitInfo* hero = context.account.unit(request.readU32());
    const bool isPending = hero && hero->uid == pending.heroUid;
    // Takes the skill and clears the pending state in one step. The stored hero uid is then 0, so
    // a repeated request is refused as long as no hero has that uid.
    if (isPending) hero->skillId = std::exchange(pending, {}).skillId;
    context.reply() << (isPending ? kDone : kRefused);
}

const Handlers kHandlers{
    {msg::PendingSkill, onPendingSkill}, {msg::LearnSkill, onLearnSkill}, {msg::SaveSkill, onSaveSkill}};

}  // namespace
}  // namespace kavo::server
