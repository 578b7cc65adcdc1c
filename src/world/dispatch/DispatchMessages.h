// The requests and replies of the cooperation screens. The main state reads the mode's state and its notes.
#pragma once

#include <vector>

#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "world/dispatch/DispatchState.h"

namespace kavo {

// These enums are one byte wide because they travel as single bytes.
enum class OfferKind : std::uint8_t { Current = 0, Renewed = 1 };
enum class OfferResult : std::uint8_t { Listed = 0, NoMoney = 1 };
enum class SlotResult : std::uint8_t { Placed = 0, NoSuchHero = 1, AlreadySent = 2 };
enum class BuffResult : std::uint8_t { Done = 0, NoStars = 1 };
// The value 1 has no name here, so a switch over this type needs to allow for it.
enum class StartResult : std::uint8_t { Started = 0, NoMoney = 2, NoTriesLeft = 3, PartyIncomplete = 4 };

struct OfferReply {
    OfferResult result{};
    std::vector<DispatchObj> heroes;  // without their combat power
};

struct SlotReply {
    SlotResult result{};
    std::uint8_t slot = 0;  // 1 to 4, unchecked
    // Used only when the result is Placed.
    DispatchObj member;
};

struct BuffReply {
    std::uint8_t buff = 0;  // an Attribute, unchecked
    BuffResult result{};
    std::uint32_t level = 0;
    std::uint32_t stars = 0;
};

struct StartReply {
    StartResult result{};
    std::uint32_t stage = 0;
    // The first figure also decides whether the reward tip appears: at 0 there is none.
    std::array<std::uint32_t, 3> reward{};
};

// One entry of a ranking.
struct rankcontent {
    // The reader fills this struct by position, so moving a field would mix up values without an
    // error.
    std::uint32_t id = 0;
    std::uint32_t headIcon = 0;
    std::string name;
    std::uint32_t exp = 0;
    std::uint32_t firstFigure = 0;
    std::uint32_t secondFigure = 0;
};

// Sets both how many lists are read from the packet and how many tabs the dialog binds.
inline constexpr int kDispatchRankLists = 3;
using DispatchRankings = std::array<std::vector<rankcontent>, kDispatchRankLists>;

Packet dispatchOffersRequest(OfferKind kind);
// The slot counts from 1, while the line in dispatchRankingRequest counts from 0.
Packet dispatchSlotRequest(std::uint32_t slot, std::uint32_t uid);
Packet dispatchBuffRequest(Attribute buff);
Packet dispatchStartRequest(const DispatchInfo& info);
Packet dispatchRankingRequest(std::uint32_t line);

// No reader reports a packet that ran short; a caller learns that from packet.wasShort()
// afterwards, as onSlotReply does.
OfferReply readDispatchOffers(Packet& packet);
SlotReply readDispatchSlot(Packet& packet);
BuffReply readDispatchBuff(Packet& packet);
StartReply readDispatchStart(Packet& packet);
DispatchRankings readDispatchRankings(Packet& packet);

}  // namespace kavo
