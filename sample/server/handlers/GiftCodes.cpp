// The one gift code of the practice server, which each player can redeem once.
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/Rewards.h"

namespace kavo::server {
namespace {

// Checks the code in the request against kCode and, the first time it matches, grants all of
// kPrizes and lists them in the reply. The flag in CodeState, kept with the account, is what stops
// a second redemption.
enum Result : std::uint8_t { kRedeemed = 0, kUnknownCode = 1, kRedeemedBefore = 3 };

struct Prize {
    std::uint8_t wireKind;  // this reply numbers the kinds in its own way
    mailType reward;
};

constexpr std::string_view kCode = "WELCOME";
// The second value of a reward is the amount for gold and crystals, but the id of the thing for a
// unit or weapon.
constexpr Prize kPrizes[]{{0, {RewardKind::Gold, 50'000, 1}},
                          {2, {RewardKind::Crystals, 100, 1}},
                          {3, {RewardKind::Unit, 10007, 1}},
                          {5, {RewardKind::Weapon, 53001, 1}}};

struct CodeState {
    static constexpr const char* kName = "giftCode";
    bool redeemed = false;
};

void describe(Archive& archive, CodeState& state) {
    archive("redeemed", state.redeemed);
}

void onRedeem(Context& context, Packet& request) {
    if (request.readString() != kCode) {
        // Sets the flag and reads its old value in one step. A wrong code is turned away earlier
        // and leaves the flag alone.
        context.reply() << kUnknownCode;
    } else if (std::exchange(context.account.features.get<CodeState>().redeemed, true)) {
        context.reply() << kRedeemedBefore;
    } else {
        Packet& reply = (context.reply() << kRedeemed).writeU32(std::size(kPrizes));
        for (const Prize& prize : kPrizes) {
            grant(context, {prize.reward});
            reply << prize.wireKind << prize.reward.id;
        }
    }
}

const Handlers kHandlers{{msg::RedeemCode, onRedeem}};

}  // namespace
}  // namespace kavo::server
