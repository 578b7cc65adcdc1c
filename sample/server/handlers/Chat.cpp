// The chat. Every line and link comes back to its sender, and a made-up player answers a whisper.
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/contest/Strongholds.h"
#include "server/player/ChatLines.h"
#include "server/player/Strangers.h"
#include "social/ChatInfo.h"

namespace kavo::server {
namespace {

constexpr const char* kAnswers[] = {"Good to hear from you!", "In a battle, talk later.", "Well said, friend."};

void onLine(Context& context, Packet& request) {
    const std::uint8_t channel = request.readU8();
    const std::string text = request.readString();
    const std::string partner = request.readString();
    const std::uint32_t linkedRow = request.readU32();
    const std::uint32_t linkedId = request.readU32();
    pushChatLine(context, context.account, channel, text, linkedRow, linkedId);
    if (channel == kChannelPrivate) {
        pushChatLine(context, strangerNamed(partner, context.tables), channel, *context.random.pick(kAnswers));
    }
    if (channel == kChannelPublic && text == "contest") pushContestNotice(context);
}

const Handlers kHandlers{{msg::Chat, onLine}};

}  // namespace
}  // namespace kavo::server
