// The client's connection against a bare socket, whose bytes the test writes and reads itself.
#include <gmock/gmock.h>
#include <sys/socket.h>

#include <array>
#include <csignal>
#include <numeric>
#include <thread>

#include "base/Clock.h"
#include "core/net/CNetMsgHandler.h"
#include "core/net/Framing.h"
#include "core/net/LinkReader.h"
#include "core/net/MessageIds.h"
#include "net/Eventually.h"
#include "server/Listener.h"

namespace kavo::test {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using testing::ElementsAre;

constexpr CipherKey kInitialKey{8, 7, 6, 5, 4, 3, 2, 1};
constexpr MessageId kFirst{1, 4};
constexpr MessageId kSecond{11, 2};
const Bytes kHello{5, 0, 0, 0, 0};

class Connection : public testing::Test {
protected:
    Connection() { m_client.StartNetWork(); }

    void connect() {
        m_client.Init("localhost", m_listener.port(), true);
        ASSERT_TRUE(m_client.isConnected());
        acceptHello();
    }

    void acceptHello() {
        // Without a connection the accept below would wait for ever, so the test fails at once instead.
        if (!m_client.isConnected()) {
            ADD_FAILURE() << "the client did not connect";
            return;
        }
        m_peer = m_listener.accept().socket;
        EXPECT_EQ(nextFrame(), kHello);
    }

    Bytes nextFrame(const CipherKey& key = kInitialKey) {
        const Packet packet = Packet::r_decrypt(key, receiveFrame(*m_peer).value_or(Bytes()));
        return {packet.bytes().begin(), packet.bytes().end()};
    }

    static Bytes frameOf(std::uint8_t value) { return Packet(kFirst).writeU8(value).r_encrypt(kInitialKey); }

    bool hasQueued(std::size_t count) {
        return eventually([&] { return m_client.traffic().received == count; });
    }
    bool losesTheLink() {
        return eventually([&] { return !m_client.isConnected(); });
    }

    // The first payload byte of each message that one frame delivers.
    Bytes delivered() {
        m_client.NetCheck();
        return std::exchange(m_delivered, {});
    }

    const server::Listener m_listener;
    std::unique_ptr<ODSocket> m_peer;
    Bytes m_delivered;
    CNetMsgHandler m_client{[this](Packet& message) { m_delivered.push_back(message.readU8()); }, kInitialKey};
};

TEST_F(Connection, CountsItsFramesFromEachHello) {
    connect();
    for (int count = 1; count <= 257; ++count) {
        m_client.SendMsg(Packet(kFirst));
        ASSERT_THAT(nextFrame(), ElementsAre(5, 0, 1, 4, count % 256));
    }
    connect();
}

TEST_F(Connection, UsesTheAgreedKeyBothWaysUntilTheNextConnect) {
    connect();
    std::array<std::uint8_t, 256> noise;
    std::iota(noise.begin(), noise.end(), 0);
    m_client.takeConnectionKey(Packet(msg::Hello) << noise);
    const CipherKey agreed{5, 37, 69, 101, 133, 165, 197, 229};

    m_client.SendMsg(Packet(kFirst));
    EXPECT_THAT(nextFrame(agreed), ElementsAre(5, 0, 1, 4, 1));
    m_peer->Send(Packet(kFirst).writeU8(42).r_encrypt(agreed));
    ASSERT_TRUE(hasQueued(1));
    EXPECT_THAT(delivered(), ElementsAre(42));

    connect();
}

TEST_F(Connection, RegistersWithoutAHello) {
    m_client.RegisterInit("127.0.0.1", m_listener.port(), false, "ann", "secret");
    m_peer = m_listener.accept().socket;
    Packet request = Packet::r_decrypt(kInitialKey, receiveFrame(*m_peer).value());

    EXPECT_EQ(request.id(), msg::Register);
    EXPECT_THAT(request.readList<std::string>(3),
                ElementsAre("ann", "secret", testing::MatchesRegex("android|(wlan|eth)0_([0-9A-F]{2}:?){6}")));
    EXPECT_THAT(request.readList<std::uint8_t>(9), ElementsAre(0));
}

TEST_F(Connection, TakesFramesSplitAtAnyByteOrGluedTogether) {
    connect();
    Bytes stream = frameOf(1);
    std::ranges::copy(frameOf(2), std::back_inserter(stream));

    for (std::size_t split = 0; split < stream.size(); ++split) {
        m_peer->Send(std::span(stream).first(split));
        std::this_thread::sleep_for(2ms);  // Gives the reader a chance to see the first piece alone.
        m_peer->Send(std::span(stream).subspan(split));
        ASSERT_TRUE(hasQueued(2 * (split + 1)));
        EXPECT_THAT(delivered(), ElementsAre(1, 2)) << split;
    }
}

TEST_F(Connection, AShortFrameDoesNotShowTheBytesOfTheLongestBeforeIt) {
    connect();
    Bytes longest(Packet::kCapacity, 9);
    longest[0] = 0x00;
    longest[1] = 0x50;
    rc4_encrypt(kInitialKey, std::span(longest).subspan(2));
    m_peer->Send(longest);
    m_peer->Send(Packet(kFirst).r_encrypt(kInitialKey));

    ASSERT_TRUE(hasQueued(2));
    EXPECT_THAT(delivered(), ElementsAre(9, 0));
}

TEST_F(Connection, ABadLengthOrACutOffFrameLosesTheLink) {
    const struct {
        Bytes bytes;
        bool thenClose;
    } cases[] = {
        {{0x30, 0x75}, false}, {{0x01, 0x50}, false}, {{3, 0, 1}, false}, {{9, 0, 1, 4, 1}, true}, {{9}, true}};
    for (const auto& [bytes, thenClose] : cases) {
        connect();
        m_peer->Send(bytes);
        if (thenClose) m_peer->Close();
        EXPECT_TRUE(losesTheLink());
        EXPECT_THAT(delivered(), ElementsAre());
    }
}

TEST_F(Connection, MessagesWaitInOrderWhileDispatchIsOff) {
    connect();
    m_client.setDispatchEnabled(false);
    for (const std::uint8_t value : {1, 2, 3}) m_peer->Send(frameOf(value));
    ASSERT_TRUE(hasQueued(3));

    EXPECT_THAT(delivered(), ElementsAre());
    m_client.setDispatchEnabled(true);
    EXPECT_THAT(delivered(), ElementsAre(1, 2, 3));
}

// As while the app is in the background, when no frame takes the queue.
TEST_F(Connection, DropsTheLinkRatherThanQueueWithoutBound) {
    connect();
    const Bytes payload(20'000, 7);
    const Bytes frame = Packet(kFirst).addBuffer(payload.data(), payload.size()).r_encrypt(kInitialKey);
    std::thread flood([&] {
        while (m_peer->Send(frame)) {
        }
    });
    EXPECT_TRUE(losesTheLink());
    // The client reads no more, so the last send would wait for its time limit.
    m_peer->Close();
    flood.join();

    const std::size_t queued = m_client.traffic().received;
    EXPECT_LE(queued * frame.size(), LinkReader::kMaxQueuedBytes);
    EXPECT_GT((queued + 1) * (frame.size() + sizeof(Packet)), LinkReader::kMaxQueuedBytes);
    EXPECT_EQ(delivered(), Bytes(queued, 7));
    connect();
}

TEST_F(Connection, HoldsOnlyTheNewestMessageUntilTheReloginEnds) {
    connect();
    m_peer->Close();
    ASSERT_TRUE(losesTheLink());

    m_client.SendMsg(Packet(kFirst));
    m_client.SendMsg(Packet(kSecond));
    acceptHello();
    m_client.SendLoginMsg(Packet(msg::Login));
    m_client.SendMissMsg();
    m_client.SendMissMsg();
    m_client.SendMsg(Packet(kFirst));

    EXPECT_THAT(nextFrame(), ElementsAre(5, 0, 0, 1, 1));
    EXPECT_THAT(nextFrame(), ElementsAre(5, 0, 11, 2, 2));
    EXPECT_THAT(nextFrame(), ElementsAre(5, 0, 1, 4, 3));
}

TEST_F(Connection, StartsAgainWhenAReloginDoesNotEnd) {
    wallclock::set(1'700'000'000);
    connect();
    m_client.markLinkLost();
    m_client.SendMsg(Packet(kFirst));
    acceptHello();

    wallclock::advance(11);
    m_client.SendMsg(Packet(kFirst));
    EXPECT_THAT(nextFrame(), ElementsAre());
    acceptHello();
}

TEST_F(Connection, TheEndOfAReplacedLinkLeavesTheNewOneUp) {
    for (int round = 0; round < 20; ++round) connect();
    m_peer->Send(frameOf(1));

    EXPECT_TRUE(hasQueued(1));
    EXPECT_TRUE(m_client.isConnected());
}

// Such as a table list that the server sends just after the client stopped waiting for it.
TEST_F(Connection, WhatALinkGivenUpBringsIsNotTakenForAnAnswerOnTheNext) {
    connect();
    m_client.markLinkLost();
    const std::unique_ptr<ODSocket> givenUp = std::move(m_peer);
    givenUp->Send(frameOf(1));
    // Time enough for the reader to take that frame off the old link before the next one replaces it.
    std::this_thread::sleep_for(50ms);

    m_client.SendMsg(Packet(kFirst));
    acceptHello();
    m_peer->Send(frameOf(2));
    ASSERT_TRUE(hasQueued(1));
    EXPECT_THAT(delivered(), ElementsAre(2));
}

TEST_F(Connection, StaysDownWithoutAServer) {
    m_client.markLinkLost();
    m_client.SendMsg(Packet(kFirst));
    EXPECT_TRUE(m_client.isHolding());
    EXPECT_FALSE(m_client.isConnected());

    m_client.Init("localhost", m_listener.port(), false);
    EXPECT_FALSE(m_client.isConnected());

    m_listener.socket().Close();
    m_client.Init("127.0.0.1", m_listener.port(), false);
    EXPECT_FALSE(m_client.isConnected());
}

TEST_F(Connection, GivesUpAConnectAfterFourSeconds) {
    // A listener whose backlog is full lets further attempts go unanswered.
    listen(m_listener.socket().descriptor(), 0);
    ODSocket filler;
    ASSERT_TRUE(filler.Connect("127.0.0.1", m_listener.port()));

    const auto start = std::chrono::steady_clock::now();
    m_client.Init("127.0.0.1", m_listener.port(), false);
    EXPECT_FALSE(m_client.isConnected());
    EXPECT_THAT(std::chrono::steady_clock::now() - start, testing::AllOf(testing::Ge(4s), testing::Lt(10s)));
}

TEST_F(Connection, ASendOnABrokenSocketFailsWithoutASignal) {
    const auto previous = std::signal(SIGPIPE, SIG_DFL);
    ODSocket socket;
    ASSERT_TRUE(socket.Connect("127.0.0.1", m_listener.port()));
    socket.Close();

    EXPECT_FALSE(socket.Send(kHello));
    std::signal(SIGPIPE, previous);
}

}  // namespace
}  // namespace kavo::test
