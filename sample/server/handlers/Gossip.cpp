// What the made-up players have said in the chat when the player arrives, and what the chat's links stand for.
#include "server/Handlers.h"
#include "server/player/ChatLines.h"
#include "server/player/Strangers.h"

namespace kavo::server {
namespace {

// Sends the chat lines that greet the player and answers requests for the items and war souls
// linked there. pushSmallTalk posts links whose ids are raised by kShowOffIds, and when such an id
// comes back, ownerOf uses that offset to tell whose thing it is. The time in Gossip decides
// whether the small talk is due.
enum Result : std::uint8_t { kFound = 0, kGone = 1 };

constexpr std::int64_t kQuietSeconds = 600;
constexpr std::uint32_t kBoastedAchievement = 12;

// The one made-up player who posts links. Her ids are set apart from the player's own by this much.
constexpr const char* kShowOff = "Isolde";
// An id of 1'000'000'005 is her number 5, and 5 is the player's own. The player's ids must
// therefore stay below this value.
constexpr std::uint32_t kShowOffIds = 1'000'000'000;

// A time of 0 means that the player has not asked yet.
struct Gossip {
    static constexpr const char* kName = "gossip";
    std::int64_t lastHeardAt = 0;
};

void describe(Archive& archive, Gossip& gossip) {
    archive("heardAt", gossip.lastHeardAt);
}

void pushSmallTalk(Context& context) {
    const auto say = [&](const char* name, const char* text) {
        pushChatLine(context, strangerNamed(name, context.tables), kChannelPublic, text);
    };
    const Account showOff = strangerNamed(kShowOff, context.tables);
    say("Corwin", "Has anyone beaten the world boss yet? It took my whole team down.");
    // The links are taken from the first unit and the first weapon, so both lists need an entry.
    if (!showOff.units.empty() && !showOff.weapons.empty()) {
        const ObjectUnitInfo& hero = showOff.units.front();
        const serverWeaponInfo& weapon = showOff.weapons.front();
        // The raised id comes back in a later request, where the player is made up anew by name.
        // The link holds only if strangerNamed gives the same ids each time.
        pushChatLine(context, showOff, kChannelLink, "zhanhun", hero.base.unitId, kShowOffIds + hero.uid);
        pushChatLine(context, showOff, kChannelLink, "wuqi", weapon.cellId, kShowOffIds + weapon.itemId);
    }
    say("小龙", "大家好！Nice find, Isolde!");
    pushChatLine(context, strangerNamed("Fenna", context.tables), kChannelLink, "chengjiu", kBoastedAchievement, 1);
}

// The client asks for the whispers that it has missed whenever it comes to the main screens.
void onMissedWhispers(Context& context, Packet&) {
    std::int64_t& lastHeardAt = context.account.features.get<Gossip>().lastHeardAt;
    // Kept as a value, because lastHeardAt refers to the stored time, which is overwritten at the
    // end.
    const bool firstVisit = lastHeardAt == 0;
    Packet& reply = context.reply().writeU16(firstVisit ? 1 : 0);
    if (firstVisit) {
        const Account sender = strangerNamed("Garrick", context.tables);
        reply << sender.name << sender.headIcon << sender.vipLevel;
        reply.writeString("I left you some stamina!").writeString("");
    }
    // The time moves with every request, not only when there is talk: requests at 300 and 600
    // seconds stay quiet, being only 300 apart. On a first visit the difference from 0 is large
    // enough.
    if (context.now - std::exchange(lastHeardAt, context.now) >= kQuietSeconds) pushSmallTalk(context);
}

Account ownerOf(const Context& context, std::uint32_t linkedId) {
    return linkedId >= kShowOffIds ? strangerNamed(kShowOff, context.tables) : context.account;
}

void onLinkedWeapon(Context& context, Packet& request) {
    const std::uint32_t id = request.readU32();
    // The owner is returned by value and must outlive the pointer taken from it. The remainder
    // removes the offset and leaves the player's own ids unchanged.
    Account owner = ownerOf(context, id);
    const serverWeaponInfo* weapon = owner.weapon(id % kShowOffIds);
    Packet& reply = context.reply() << (weapon ? kFound : kGone);
    if (!weapon) return;
    // The id goes back as it was asked for, with the offset still in it.
    reply.writeU32(id).writeU32(weapon->cellId).writeU8(weapon->strengthenLevel).writeU8(weapon->evolveStage);
    reply << weapon->attr;
}

void onLinkedUnit(Context& context, Packet& request) {
    const std::uint32_t id = request.readU32();
    Account owner = ownerOf(context, id);
    const ObjectUnitInfo* unit = owner.unit(id % kShowOffIds);
    Packet& reply = context.reply() << (unit ? kFound : kGone);
    if (unit) reply << *unit;
}

const Handlers kHandlers{
    {msg::OfflineChat, onMissedWhispers}, {msg::LinkedWeapon, onLinkedWeapon}, {msg::LinkedUnit, onLinkedUnit}};

}  // namespace
}  // namespace kavo::server
