/*
 * Archives the summon beasts kept with the account and sends them to the client in one message.
 */
#include "server/player/Beasts.h"

#include "core/net/MessageIds.h"
#include "server/Account.h"
#include "server/Context.h"

namespace kavo::server {

void describe(Archive& archive, Summmon& beast) {
    archive("id", beast.id)("templateId", beast.templateId)("exp", beast.exp)("position", beast.position);
}

void describe(Archive& archive, OwnedBeasts& beasts) {
    archive("capacity", beasts.capacity)("list", beasts.list);
}

void pushBeasts(Context& context) {
    const OwnedBeasts& beasts = context.account.features.get<OwnedBeasts>();
    if (beasts.list.empty()) return;
    // Energy is not stored: it is reported as full, which is why no time to the next point
    // remains.
    const std::uint8_t energy = beasts.capacity;
    constexpr std::uint32_t kSecondsToNextPoint = 0;
    Packet& packet = context.push(msg::Beasts) << energy << beasts.capacity << kSecondsToNextPoint;
    // The count takes one byte, so the list has to stay within 255 beasts.
    packet.writeList<std::uint8_t>(beasts.list, [](Packet& out, const Summmon& beast) {
        out << beast.id << beast.templateId << beast.exp << beast.position;
    });
}

}  // namespace kavo::server
