// What a hostile server sends: every message id, with payloads that no honest server would write. A test pushes a
// burst of them at whatever screen is open and then checks that the game still takes touches.
//
//     for (const MessageId id : hostile::allMessageIds())
//         for (const hostile::Payload& payload : hostile::payloads(seed)) server().push(hostile::message(id, payload));
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/net/MessageId.h"
#include "core/net/Packet.h"
#include "support/GameTest.h"

namespace kavo::test::hostile {

enum class PayloadKind : std::uint8_t {
    Empty,
    // A success byte and then a few bytes: a reply that ends inside its first fields.
    Cut,
    // Every byte 0xff: counts, sizes and indexes at their largest.
    AllOnes,
    // A success byte, so that the rest is read, and then 0xff to the end.
    OnesAfterSuccess,
    // Random bytes of a random length, the first of them a success byte half the time.
    Random,
};

struct Payload {
    PayloadKind kind{};
    std::uint32_t seed = 0;
};

std::string toString(const Payload& payload);

// Every id that MessageIds.h names.
std::span<const MessageId> allMessageIds();

// One of each kind; the cut and random ones from this seed.
std::vector<Payload> payloads(std::uint32_t seed);
// Every kind, with `randomSeeds` random and cut payloads from `firstSeed` on.
std::vector<Payload> manyPayloads(std::uint32_t firstSeed, int randomSeeds);

Packet message(MessageId id, const Payload& payload);

struct Burst {
    int pushed = 0;
    // Those that reached the game on the link they were pushed on.
    int delivered = 0;
    // The times that a message left the link unreadable, and the game connected and logged in again.
    int relinks = 0;
    // The ids of the messages that asked for another game state, as a battle's start does. The burst turns each
    // request down, so that all of it meets the state where it began.
    std::vector<MessageId> leavers;
};

// Pushes each id with each payload, one message a frame, and brings the link back up whenever one has cut it. Should
// the game die of one, the sanitizer's report ends with the message. A test failure tells of a hang.
Burst pushEach(GameTest& game, std::span<const MessageId> ids, std::span<const Payload> payloads);
// The dialogs anywhere under the root.
std::vector<Ref<Node>> dialogsIn(Node& root);
// Tears down whatever the burst left that was not there before it, on the scene or as a dialog deeper in: the tips,
// prompts and busy circle that a player would close or wait out. `before` holds the scene's children and dialogs.
void closeWhatOpened(Node& scene, const std::vector<Ref<Node>>& before);

// Watches the heap from its construction on, where the sanitizer lets it; elsewhere it sees nothing.
class AllocationWatch {
public:
    // A single block larger than this is a runaway: no message of the game needs more than a few kilobytes.
    static constexpr std::size_t kLargestSensibleBlock = std::size_t{64} << 20;

    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    // The largest block asked for since the watch began or was last reset.
    std::size_t largestBlock() const;
    // Bytes in use now beyond those in use when the watch began.
    std::ptrdiff_t growth() const;
    // The most that was in use beyond what was in use when the watch began or was last reset, as seen whenever a
    // large block was asked for.
    std::ptrdiff_t peakGrowth() const;
    void reset();

private:
    std::size_t m_startBytes = 0;
};

}  // namespace kavo::test::hostile
