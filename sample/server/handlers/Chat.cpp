// The chat. The player is alone on this server, so every line and link only comes back to its sender.
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/contest/Strongholds.h"
#include "social/ChatInfo.h"

namespace kavo::server {
namespace {

void onLine(Context& context, Packet& request) {
    const Account& sender = context.account;
    const std::uint8_t channel = request.readU8();
    const std::string text = request.readString();
    request.readString();  // whom a whisper is for
    const std::uint32_t linkedRow = request.readU32();
    const std::uint32_t linkedId = request.readU32();
    context.reply() << channel << text << sender.name << sender.headIcon << sender.vipLevel << linkedRow << linkedId;
    if (channel == kChannelPublic && text == "contest") pushContestNotice(context);
}

const Handlers kHandlers{{msg::Chat, onLine}};

}  // namespace
}  // namespace kavo::server
