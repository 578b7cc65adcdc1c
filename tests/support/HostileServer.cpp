/*
 * Builds malformed replies, feeds them to the running game one at a time and measures what they do
 * to its heap. The bytes of a message follow entirely from its id, kind and seed, so a failure can
 * be repeated from the text that toString gives. pushEach sends each message through the practice
 * server, lets the link settle, cancels any change of state and then runs a frame, so every
 * message meets the same screen. AllocationWatch reads maxima that allocation hooks keep in
 * globals, which all watches share, so tests should hold one watch at a time.
 */
#include "support/HostileServer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <random>

#include "core/net/CNetMsgHandler.h"
#include "core/net/MessageIds.h"
#include "core/state/CStateMgr.h"
#include "scene/Node.h"
#include "support/DeathNote.h"
#include "ui/LayerDlg.h"

#if defined(__SANITIZE_ADDRESS__)
// Without this macro no hook is installed, and largestBlock, growth and peakGrowth all give 0.
#define KAVO_WATCHES_ALLOCATIONS 1
// The address sanitizer's own interface, which not every compiler ships a header for.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                              void (*onFree)(const volatile void*));
std::size_t __sanitizer_get_current_allocated_bytes();
}
#endif

namespace kavo::test::hostile {
namespace {

constexpr MessageId kAllIds[] = {
#include "AllMessageIds.inc"
};

constexpr std::uint8_t kSuccess = 0;

// Globals, because the hooks get no pointer to a watch, and atomic, because any thread may
// allocate.
std::atomic<std::size_t> g_largestBlock{0};
// Bytes in use when the watch began, and the most seen since.
std::atomic<std::size_t> g_startBytes{0};
std::atomic<std::size_t> g_peakBytes{0};

#ifdef KAVO_WATCHES_ALLOCATIONS
// A failed exchange reloads `seen`, so the loop ends as soon as another thread has stored
// something as high. With 10 stored and 30 to store, a rival's 40 makes the exchange fail, and 40
// stays. Relaxed order is enough, as no other data depends on the number.
void raiseTo(std::atomic<std::size_t>& highest, std::size_t value) {
    std::size_t seen = highest.load(std::memory_order_relaxed);
    while (value > seen && !highest.compare_exchange_weak(seen, value, std::memory_order_relaxed)) {
    }
}

// The heap is at its fullest just after a large block: there the total is worth asking for.
constexpr std::size_t kLargeBlock = std::size_t{1} << 20;

// Runs inside the allocation itself, so it must not allocate: that would call the hook again.
void noteAllocation(const volatile void*, std::size_t size) {
    raiseTo(g_largestBlock, size);
    if (size >= kLargeBlock) raiseTo(g_peakBytes, __sanitizer_get_current_allocated_bytes());
}
// A free can only lower the total, so neither maximum has to hear of it.
void noteFree(const volatile void*) {}
#endif

}  // namespace

// The names stand in the order of PayloadKind, so a new kind needs its name at the same place; a
// kind beyond the list makes `at` throw. Cut with seed 7 gives "cut (seed 7)".
std::string toString(const Payload& payload) {
    static constexpr std::array kNames = {"empty", "cut", "all ones", "ones after success", "random"};
    return std::string(kNames.at(static_cast<std::size_t>(payload.kind))) + " (seed " + std::to_string(payload.seed) +
           ")";
}

std::span<const MessageId> allMessageIds() {
    return kAllIds;
}

std::vector<Payload> payloads(std::uint32_t seed) {
    using enum PayloadKind;
    // Kinds without a seed keep 0; it shows in their text but does not change their bytes.
    return {{Empty}, {Cut, seed}, {AllOnes}, {OnesAfterSuccess}, {Random, seed}};
}

// Gives 3 + 2 * randomSeeds payloads: from seed 10 with 4 seeds, the three fixed ones and then a
// cut and a random one for each of 10 to 13, 11 in all. Should the end of the range wrap past 32
// bits, only the fixed three remain.
std::vector<Payload> manyPayloads(std::uint32_t firstSeed, int randomSeeds) {
    using enum PayloadKind;
    std::vector<Payload> all{{Empty}, {AllOnes}, {OnesAfterSuccess}};
    for (std::uint32_t seed = firstSeed; seed < firstSeed + static_cast<std::uint32_t>(randomSeeds); ++seed) {
        all.push_back({Cut, seed});
        all.push_back({Random, seed});
    }
    return all;
}

Packet message(MessageId id, const Payload& payload) {
    // The id takes part in the seed, so that each message of a burst differs.
    std::minstd_rand random(payload.seed * 65537U + (id.main << 8 | id.sub) + 1U);
    const auto byte = [&random] { return static_cast<std::uint8_t>(random() >> 7); };
    // Room for the largest lists, but within a frame.
    constexpr std::size_t kLongest = 2000;

    Packet packet(id);
    switch (payload.kind) {
        case PayloadKind::Empty: break;
        case PayloadKind::Cut: {
            packet.writeU8(kSuccess);
            // Between 0 and 7 bytes follow, so the whole payload has 1 to 8.
            for (std::size_t left = random() % 8; left > 0; --left) packet.writeU8(byte());
            break;
        }
        case PayloadKind::AllOnes:
            for (std::size_t index = 0; index < kLongest; ++index) packet.writeU8(0xff);
            break;
        case PayloadKind::OnesAfterSuccess:
            packet.writeU8(kSuccess);
            // Counts from 1, because the success byte is already one of the 2000.
            for (std::size_t index = 1; index < kLongest; ++index) packet.writeU8(0xff);
            break;
        case PayloadKind::Random: {
            const std::size_t size = 1 + random() % kLongest;
            // The other half can also draw a zero by chance, so success comes slightly more often
            // than every second time.
            packet.writeU8(random() % 2 == 0 ? kSuccess : byte());
            for (std::size_t index = 1; index < size; ++index) packet.writeU8(byte());
            break;
        }
    }
    return packet;
}

namespace {

// As the game does when its next request finds the link down: it connects and logs in again.
bool relink(GameTest& game) {
    g_pNetMsgHandler->markLinkLost();
    // Any request would do; this one is sent only to make the handler notice the lost link.
    g_pNetMsgHandler->SendMsg(Packet(msg::Stamina));
    for (int frame = 0; frame < GameTest::kPatience; ++frame) {
        // Being connected is not enough: the handler must also have stopped holding before the
        // burst goes on. The check precedes the step, so a link that is already up costs no frame.
        if (g_pNetMsgHandler->isConnected() && !g_pNetMsgHandler->isHolding()) return true;
        game.step();
    }
    return false;
}

}  // namespace

Burst pushEach(GameTest& game, std::span<const MessageId> ids, std::span<const Payload> payloads) {
    Burst burst;
    const StateId state = g_pStateMgr->currentId();
    for (const MessageId id : ids) {
        for (const Payload& payload : payloads) {
            const std::string pushed = kavo::toString(id) + ", " + toString(payload);
            // Should the game die of it, the sanitizer's report ends with the message.
            setDeathNote("The last message pushed was " + pushed);
            // Taken before the push, so that the comparison after the frame covers just this
            // message.
            const CNetMsgHandler::Traffic before = g_pNetMsgHandler->traffic();
            game.server().push(message(id, payload));
            ++burst.pushed;

            if (!game.server().settle(*g_pNetMsgHandler)) {
                ADD_FAILURE() << "no settling after " << pushed;
                return burst;
            }
            // The frame's own first step, so that a change of state that the message asks for can be turned down.
            g_pNetMsgHandler->NetCheck();
            if (g_pStateMgr->requestedId() != StateId::None) {
                // Noted once per payload, so an id can appear several times.
                burst.leavers.push_back(id);
                g_pStateMgr->request(StateId::None);
            }
            game.step();
            const CNetMsgHandler::Traffic after = g_pNetMsgHandler->traffic();
            // A new local port means that the game has reconnected meanwhile. The counts then
            // belong to different links, and the message is not taken as delivered.
            if (after.localPort == before.localPort && after.received > before.received) ++burst.delivered;
            if (g_pStateMgr->currentId() != state) {
                ADD_FAILURE() << "left state " << static_cast<int>(state) << " after " << pushed;
                return burst;
            }
            // A message such as a hello with a key of noise leaves a link that neither side can read.
            if (!after.connected) {
                ++burst.relinks;
                if (!relink(game)) {
                    ADD_FAILURE() << "no new link after " << pushed;
                    return burst;
                }
            }
        }
    }
    // The early returns skip this, so after a failure the note still names the message that caused
    // it.
    setDeathNote("");
    return burst;
}

// Goes depth first and lists a dialog before those inside it. The root itself is never listed,
// even if it is a dialog.
std::vector<Ref<Node>> dialogsIn(Node& root) {
    std::vector<Ref<Node>> dialogs;
    for (const Ref<Node>& child : root.getChildren()) {
        if (dynamic_cast<LayerDlg*>(child.get())) dialogs.push_back(child);
        const std::vector<Ref<Node>> inner = dialogsIn(*child);
        dialogs.insert(dialogs.end(), inner.begin(), inner.end());
    }
    return dialogs;
}

void closeWhatOpened(Node& scene, const std::vector<Ref<Node>>& before) {
    // A copy, since each removal changes the scene's own list while the loop is running.
    const std::vector<Ref<Node>> children = scene.getChildren();
    for (const Ref<Node>& node : children) {
        if (std::find(before.begin(), before.end(), node) == before.end()) node->removeFromParent();
    }
    // Gathered only after the first pass, so dialogs that left with a removed child are not
    // visited again. What remains are new dialogs under older nodes. An older nested dialog
    // survives only if `before` lists it too, not just the scene's children.
    for (const Ref<Node>& dialog : dialogsIn(scene)) {
        if (std::find(before.begin(), before.end(), dialog) == before.end()) dialog->removeFromParent();
    }
}

AllocationWatch::AllocationWatch() {
#ifdef KAVO_WATCHES_ALLOCATIONS
    __sanitizer_install_malloc_and_free_hooks(noteAllocation, noteFree);
    m_startBytes = __sanitizer_get_current_allocated_bytes();
#endif
    // Clears the maxima that an earlier watch may have left in the globals.
    reset();
}

AllocationWatch::~AllocationWatch() {
#ifdef KAVO_WATCHES_ALLOCATIONS
    __sanitizer_install_malloc_and_free_hooks(nullptr, nullptr);
#endif
}

std::size_t AllocationWatch::largestBlock() const {
    return g_largestBlock.load();
}

// Measured from construction, even after a reset, and negative when memory was freed since. If the
// watch began at 10 MB and was reset at 14 MB, 15 MB in use gives 5 MB here, while peakGrowth
// counts from 14.
std::ptrdiff_t AllocationWatch::growth() const {
#ifdef KAVO_WATCHES_ALLOCATIONS
    return static_cast<std::ptrdiff_t>(__sanitizer_get_current_allocated_bytes()) -
           static_cast<std::ptrdiff_t>(m_startBytes);
#else
    return 0;
#endif
}

std::ptrdiff_t AllocationWatch::peakGrowth() const {
#ifdef KAVO_WATCHES_ALLOCATIONS
    // The hook asks for the total only at blocks of 1 MiB or more, so growth made of small blocks
    // would go unseen without this look.
    raiseTo(g_peakBytes, __sanitizer_get_current_allocated_bytes());
#endif
    return static_cast<std::ptrdiff_t>(g_peakBytes.load()) - static_cast<std::ptrdiff_t>(g_startBytes.load());
}

void AllocationWatch::reset() {
    g_largestBlock = 0;
#ifdef KAVO_WATCHES_ALLOCATIONS
    // Start and peak begin equal, so peakGrowth starts from 0 and cannot fall below it.
    g_startBytes = g_peakBytes = __sanitizer_get_current_allocated_bytes();
#endif
}

}  // namespace kavo::test::hostile
