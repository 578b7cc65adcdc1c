/*
 * Reads the server's closing replies and hands them to the outcome. Only an accepted result yields
 * true; an accepted departure is passed on too, but yields false.
 */
#include "battle/outcome/ClosingReplies.h"

#include "battle/outcome/Outcome.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "ui/circlescene.h"

namespace kavo {
namespace {

enum class Verdict : std::uint8_t { Accepted = 0, NoMoney = 1 };

}  // namespace

bool passClosingReply(Outcome& outcome, Packet& packet) {
    switch (packet.id()) {
        case msg::BattleResult:
            // Reading the verdict moves the packet on, so receive_playerResult() starts at the
            // data behind it.
            if (packet.read<Verdict>() != Verdict::Accepted) break;
            outcome.receive_playerResult(packet);
            return true;
        case msg::QuitBattle: outcome.receive_playerQuit(); break;
        case msg::QuitBattlePaying: {
            const auto verdict = packet.read<Verdict>();
            if (verdict == Verdict::Accepted) outcome.receive_playerQuit();
            if (verdict == Verdict::NoMoney) showTip("cancel_game_no_money");
            break;
        }
        default: break;
    }
    return false;
}

}  // namespace kavo
