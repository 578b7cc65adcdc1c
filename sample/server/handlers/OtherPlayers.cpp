// Describes a player to whoever asks by name.
#include <algorithm>
#include <functional>

#include "server/Handlers.h"
#include "server/player/Achievements.h"
#include "server/player/Pushes.h"
#include "server/player/Roster.h"
#include "server/player/Strangers.h"

namespace kavo::server {
namespace {

// Writes a profile of one player into the reply: the basic numbers, the talents, the stones in
// use, the team and its weapons, and the totals. The asker's own name gives their own account, and
// any other name one made by strangerNamed, so both go through the same writer. This template
// trims the lists, working on a copy of its own.
template <class Item, class Predicate>
std::vector<Item> only(std::vector<Item> items, Predicate wanted) {
    std::erase_if(items, std::not_fn(wanted));
    return items;
}

std::uint32_t furthestStoryMap(const Account& player) {
    // The bound is the first result that no longer belongs to the story, so the entry before it is
    // the furthest story map. With maps 3 and 7 before it the answer is 7; with none, even in an
    // empty map, it is 0.
    const auto pastStory = player.mapStars.lower_bound(kFirstActivityResultId);
    return pastStory == player.mapStars.begin() ? 0 : std::prev(pastStory)->first;
}

void writePlayer(Packet& reply, Account player) {
    reply.writeString(player.name).writeU8(player.headIcon).writeU8(player.vipLevel).writeU8(0);
    reply.writeU32(player.exp).writeU32(0);
    for (int talent = 0; talent < kTalentCount; ++talent) {
        reply.writeU32(CMyInfo::TalentLevelToValue(talent, player.talentLevels[talent]));
    }

    // A stone in slot 0 is left out.
    reply.writeList<std::uint8_t>(
        only(player.stones, [](const StoneInfo& stone) { return stone.slot != 0; }),
        [](Packet& packet, const StoneInfo& stone) { packet << stone.kind << stone.quality << stone.exp; });
    // The team is kept because it serves twice, as a list of its own and to choose the weapons.
    const auto team = only(player.units, &ObjectUnitInfo::inTeam);
    reply.writeList<std::uint8_t>(team);
    const auto isWornInTeam = [&](const serverWeaponInfo& weapon) {
        return std::ranges::any_of(team, [&](const ObjectUnitInfo& hero) { return weapon.wornBy(hero.uid); });
    };
    // Weapons that no hero of the team wears are left out.
    reply.writeList<std::uint8_t>(only(player.weapons, isWornInTeam), writeWeapon);

    reply << achievementPoints(player) << combatPower(player) << furthestStoryMap(player);
    reply.writeU32(0);
}

void onOtherPlayer(Context& context, Packet& request) {
    const std::string name = request.readString();
    writePlayer(context.reply(), name == context.account.name ? context.account : strangerNamed(name, context.tables));
}

const Handlers kHandlers{{msg::OtherPlayer, onOtherPlayer}};

}  // namespace
}  // namespace kavo::server
