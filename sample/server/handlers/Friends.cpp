// Friends. The made-up players accept every invitation at once, and each friend sends stamina every day.
#include "server/player/Friends.h"

#include <algorithm>
#include <cstring>

#include "base/Clock.h"
#include "server/Handlers.h"
#include "server/player/DailyTasks.h"
#include "server/player/Stamina.h"
#include "server/player/Strangers.h"

namespace kavo::server {
namespace {

// Keeps the friend list, the invitations and the daily stamina gifts. The handlers all work on the
// Friends state of the account, where byName holds a Friendship with its daily counters for each
// friend and requests holds the names waiting for an answer. onAccept and onAdd both end in
// befriend, and player records go out through writeLooks. The daily limits come from counters that
// are asked for today's value at context.now.
enum Result : std::uint8_t {
    kDone = 0,
    kUnknown = 1,
    kAlreadyFriends = 2,
    kListFull = 3,
    kAcceptedAtOnce = 4,
    kNoTakesLeft = 5,
    kNoGift = 6,
};

constexpr std::size_t kMaxFriends = 10;
constexpr std::size_t kRecommendations = 4;
// Across all friends together: 5 takes of 5 stamina make 25 a day at most.
constexpr std::uint32_t kTakesPerDay = 5;
constexpr std::uint32_t kStaminaPerGift = 5;

// Their families, by name.
const std::map<std::string, std::string> kTownsfolk{
    {"Aldous", "Iron Oath"},   {"Briar", ""},           {"Corwin", "Dawn Watch"}, {"Delphine", "Moon Court"},
    {"Evander", ""},           {"Fenna", "Dawn Watch"}, {"Garrick", "Iron Oath"}, {"Isolde", "Moon Court"},
    {"Leofric", "Dawn Watch"}, {"Mirabel", ""},         {"Tobias", "Iron Oath"},  {"Wren", ""},
    {"小龙", "Moon Court"},
};

Friends& friendsOf(Context& context) {
    return context.account.features.get<Friends>();
}

std::uint8_t takesLeft(Context& context) {
    // The cap keeps the unsigned subtraction from wrapping: a count of 6 is treated as 5 and
    // leaves 0.
    return static_cast<std::uint8_t>(kTakesPerDay -
                                     std::min(friendsOf(context).takes.today(context.now), kTakesPerDay));
}

// A gift lasts until midnight.
std::uint32_t giftSeconds(const Friendship& friendship, std::int64_t now) {
    // Zero stands for no gift to take, which is what onGifts and onTake test for.
    if (friendship.giftsTaken.today(now) > 0) return 0;
    const std::tm time = wallclock::localTime(now);
    // Counts down in local time: at 21:30:15 it is 3 * 3600 - 30 * 60 - 15 = 8985 seconds.
    return static_cast<std::uint32_t>((24 - time.tm_hour) * 3600 - time.tm_min * 60 - time.tm_sec);
}

// Everything that follows the name in a player's record, but for the unused word that ends the longer form.
void writeLooks(Packet& packet, Context& context, const std::string& name) {
    // A search can turn up the player too, who is shown from the real account instead of being
    // made up from the name.
    const Account player = name == context.account.name ? context.account : strangerNamed(name, context.tables);
    const auto family = kTownsfolk.find(name);
    packet << player.headIcon << player.vipLevel << player.exp;
    packet.writeU32(0).writeString(family == kTownsfolk.end() ? "" : family->second);
}

// The longer form of the record, with the name in front and the unused word behind. befriend sends
// the shorter one, with its result code between the name and the looks.
void writePlayer(Packet& packet, Context& context, const std::string& name) {
    writeLooks(packet << name, context, name);
    packet.writeU32(0);
}

// Takes both the vector of search results and the set of requests. The count goes out as a single
// byte, so a list must stay below 256 names.
template <class Names>
void writePlayers(Packet& packet, Context& context, const Names& names) {
    packet.writeU8(names.size());
    for (const std::string& name : names) writePlayer(packet, context, name);
}

void onList(Context& context, Packet&) {
    const Friends& friends = friendsOf(context);
    Packet& reply = context.reply().writeU8(takesLeft(context)).writeU8(friends.byName.size());
    // Each friend's record is followed by whether a gift was sent to them today and how long
    // theirs can still be taken. The open invitations come after the last friend, with a count of
    // their own.
    for (const auto& [name, friendship] : friends.byName) {
        writePlayer(reply, context, name);
        reply << (friendship.giftsGiven.today(context.now) > 0) << giftSeconds(friendship, context.now);
    }
    writePlayers(reply, context, friends.requests);
}

void onGifts(Context& context, Packet&) {
    const auto hasGift = [&](const auto& entry) { return giftSeconds(entry.second, context.now) > 0; };
    context.reply().writeU8(takesLeft(context)).writeU32(std::ranges::count_if(friendsOf(context).byName, hasGift));
}

void onSearch(Context& context, Packet& request) {
    const std::string query = request.readString();
    std::vector<std::string> names;
    for (const auto& [name, family] : kTownsfolk) {
        // An empty query asks for recommendations and leaves out present friends. Any other query
        // matches part of a name in either case, friends included: "EL" finds Delphine and
        // Mirabel.
        const bool wanted = query.empty() ? !friendsOf(context).byName.contains(name)
                                          : strcasestr(name.c_str(), query.c_str()) != nullptr;
        if (wanted && name != context.account.name) names.push_back(name);
    }
    // Recommendations are thinned out at random until four remain; the results of a real query are
    // not cut.
    while (query.empty() && names.size() > kRecommendations) {
        names.erase(names.begin() + context.random.below(static_cast<int>(names.size())));
    }
    // The loop above skips the player's own name, so it is added here once, and only for an exact
    // match.
    if (query == context.account.name) names.push_back(query);
    writePlayers(context.reply() << query, context, names);
}

void befriend(Context& context, const std::string& name, Result success) {
    Friends& friends = friendsOf(context);
    // A full list leaves the invitation in place, so it can be accepted after a friend has been
    // removed.
    if (friends.byName.size() >= kMaxFriends) {
        context.reply() << name << kListFull;
        return;
    }
    // Leaves an existing entry and its gift counters as they are.
    friends.byName.try_emplace(name);
    // Adding someone who has also sent an invitation settles that invitation too.
    friends.requests.erase(name);
    writeLooks(context.reply() << name << success, context, name);
}

void onAccept(Context& context, Packet& request) {
    const std::string name = request.readString();
    if (friendsOf(context).requests.contains(name)) {
        befriend(context, name, kDone);
    } else {
        context.reply() << name << kUnknown;
    }
}

void onAdd(Context& context, Packet& request) {
    const std::string name = request.readString();
    if (!kTownsfolk.contains(name)) {
        context.reply() << name << kUnknown;
    } else if (friendsOf(context).byName.contains(name)) {
        context.reply() << name << kAlreadyFriends;
    } else {
        befriend(context, name, kAcceptedAtOnce);
    }
}

void onRemove(Context& context, Packet& request) {
    const std::string name = request.readString();
    Friends& friends = friendsOf(context);
    // Added up rather than joined with ||, which would skip the second erase after a successful
    // first. The same request thus also turns down an invitation.
    const bool removed = friends.byName.erase(name) + friends.requests.erase(name) > 0;
    context.reply() << name << (removed ? kDone : kUnknown);
}

// Points into the map, or is null for a name that is not a friend; the entry must not be erased
// while the pointer is in use.
Friendship* friendshipWith(Context& context, const std::string& name) {
    const auto found = friendsOf(context).byName.find(name);
    return found == friendsOf(context).byName.end() ? nullptr : &found->second;
}

void onGive(Context& context, Packet& request) {
    // Nothing is replied here, and a name that is not a friend is ignored.
    if (Friendship* friendship = friendshipWith(context, request.readString())) {
        friendship->giftsGiven.add(context.now);
        countTask(context, Task::GiveStamina);
    }
}

void onTake(Context& context, Packet& request) {
    const std::string name = request.readString();
    Friendship* friendship = friendshipWith(context, name);
    Packet& reply = context.reply() << name;
    // Tested before the daily limit, so a gift already taken today is reported as no gift even
    // when no takes are left.
    if (!friendship || giftSeconds(*friendship, context.now) == 0) {
        reply << kNoGift;
    } else if (takesLeft(context) == 0) {
        reply << kNoTakesLeft;
    } else {
        // Two counters move together: the friend's, which uses up this gift, and the player's,
        // which limits the day. Both are raised before the reply, so the first take of a day
        // reports 4 left.
        friendship->giftsTaken.add(context.now);
        friendsOf(context).takes.add(context.now);
        grantStamina(context.account, kStaminaPerGift, context.now);
        reply << kDone << takesLeft(context);
    }
}

const Handlers kHandlers{
    {msg::FriendList, onList},     {msg::FriendGifts, onGifts}, {msg::SearchFriends, onSearch},
    {msg::AcceptFriend, onAccept}, {msg::AddFriend, onAdd},     {msg::RemoveFriend, onRemove},
    {msg::GiveStamina, onGive},    {msg::TakeStamina, onTake},
};

}  // namespace
}  // namespace kavo::server
