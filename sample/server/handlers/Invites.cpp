// Inviting friends. Every code of the right form belongs to someone, and a friend joins for every ten levels.
#include <algorithm>

#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/Rewards.h"

namespace kavo::server {
namespace {

// Gives each account an invite code and a number of invited friends, both worked out afresh from
// its name and level, so neither is stored. InviteState keeps the rest: whether the player has
// entered a code, and which packs have been claimed. Entering a code pays a single reward, while
// each pack in the invite table asks for a number of friends and can be claimed once.
enum Result : std::uint8_t {
    kDone = 0,
    kUnknownCode = 1,
    kEnteredBefore = 3,
    kTooFewInvited = 4,
    kCannotClaim = 5,
    kOwnCode = 6,
};

constexpr std::string_view kCodePrefix = "KAVO-";
constexpr std::uint32_t kLastInviteeLevel = 20;
constexpr std::uint32_t kLevelsPerFriend = 10;
constexpr mailType kInviteeReward{RewardKind::Crystals, 100, 1};

struct InviteState {
    static constexpr const char* kName = "invites";
    std::uint32_t claimedPacks = 0;  // a bit for each row of the table
    bool enteredCode = false;
};

void describe(Archive& archive, InviteState& state) {
    archive("claimedPacks", state.claimedPacks)("enteredCode", state.enteredCode);
}

// Hashes the bytes of the name, wrapping at 32 bits, into a number from 2000 to 9999. The name "A"
// gives 65 and so KAVO-2065; "AB" gives 65 * 31 + 66 = 2081 and so KAVO-4081. Different names can
// share a code, and a new name brings a new code.
std::string codeOf(const Account& account) {
    std::uint32_t digest = 0;
    for (const unsigned char letter : account.name) digest = digest * 31 + letter;
    return std::string(kCodePrefix) + std::to_string(2000 + digest % 8000);
}

std::uint32_t friendsInvited(const Account& account) {
    // The division rounds down, so level 29 counts as 2 friends and level 9 as none.
    return account.level() / kLevelsPerFriend;
}

void onState(Context& context, Packet&) {
    const InviteState& state = context.account.features.get<InviteState>();
    context.reply() << kDone << codeOf(context.account) << friendsInvited(context.account) << state.claimedPacks
                    << state.enteredCode;
}

Result enterCode(Context& context, const std::string& code) {
    InviteState& state = context.account.features.get<InviteState>();
    // Level 20 may still enter a code. From level 21 the answer is the same as for a player who
    // has entered one before.
    if (state.enteredCode || context.account.level() > kLastInviteeLevel) return kEnteredBefore;
    // This has to come before the check of the form, which the player's own code would pass.
    if (code == codeOf(context.account)) return kOwnCode;
    if (!code.starts_with(kCodePrefix) || code == kCodePrefix) return kUnknownCode;
    state.enteredCode = true;
    grantAndPush(context, {kInviteeReward});
    return kDone;
}

void onEnterCode(Context& context, Packet& request) {
    const Result result = enterCode(context, request.readString());
    context.reply() << result;
}

void onClaimPack(Context& context, Packet& request) {
    const std::uint8_t rowId = request.readU8();
    const auto& packs = context.tables.invitePacks;
    const auto pack = std::ranges::find(packs, rowId, &tableInvite::id);
    // The claim bit follows the row's position in the table, not its id, so moving rows would move
    // the claims already made.
    const auto row = pack - packs.begin();
    std::uint32_t& claimed = context.account.features.get<InviteState>().claimedPacks;
    // The limit of 32 is tested before the shift, because shifting a 32-bit value by 32 or more is
    // undefined.
    if (pack == packs.end() || row >= 32 || (claimed >> row & 1)) {
        context.reply() << kCannotClaim;
    } else if (friendsInvited(context.account) < pack->playersNeeded) {
        context.reply() << kTooFewInvited;
    } else {
        claimed |= 1U << row;
        grantAndPush(context, {{RewardKind::Item, pack->packItemId, 1}});
        context.reply() << kDone << rowId << claimed;
    }
}

const Handlers kHandlers{
    {msg::InviteState, onState}, {msg::EnterInviteCode, onEnterCode}, {msg::ClaimInviteGift, onClaimPack}};

}  // namespace
}  // namespace kavo::server
