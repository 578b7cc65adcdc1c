// The practice server, through the client's real connection.
#include "server/PracticeServer.h"

#include <gmock/gmock.h>

#include "base/Clock.h"
#include "core/data/PackedFile.h"
#include "core/data/tables/TableFiles.h"
#include "core/net/CHttpMgr.h"
#include "core/net/CNetMsgHandler.h"
#include "files/Files.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "support/TempFolder.h"

namespace kavo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Only kAddToStep has a handler below. The tests push the other three to the client, and kUnknown
// is also sent as a request that the server cannot answer.
constexpr MessageId kAddToStep{200, 1};
constexpr MessageId kUnknown{200, 2};
constexpr MessageId kWelcome{200, 3};
constexpr MessageId kChime{200, 4};

// Adds the amount to the step kept in the account and answers with the new sum, so the reply shows
// what is stored: with 5 on the account, a request of 1 is answered with 6.
void onAddToStep(server::Context& context, Packet& request) {
    context.reply().writeU8(context.account.openingStep += request.readU8());
}

// No test hands these three objects to a server; they take effect by being constructed before the
// tests run.
const server::Handlers kHandlers{{kAddToStep, onAddToStep}};
const server::Pusher kWelcomer{server::Pusher::kOnEntering, [](server::Context& context) { context.push(kWelcome); }};
// Due after 60 seconds of the wallclock, which the tests move by hand.
const server::Pusher kChimer{60, [](server::Context& context) { context.push(kChime); }};

std::vector<MessageId> idsOf(const std::vector<Packet>& messages) {
    std::vector<MessageId> ids;
    for (const Packet& message : messages) ids.push_back(message.id());
    return ids;
}

class Practice : public testing::Test {
protected:
    // The clock is set before the first server is made, so that the server starts from a known
    // time. The client's network is started once and stays up across restartServer().
    Practice() {
        wallclock::set(1'700'000'000);
        restartServer();
        m_client.StartNetWork();
    }

    // The old server is gone before the new one is built on the same accounts file, so an account
    // can pass from one to the other only through that file.
    void restartServer() {
        m_server.reset();
        files::makeFolders(m_folder / "update");
        m_server.emplace(server::ServerOptions{m_folder.path(), m_accountsFile, m_folder / "update"});
    }

    // Waits until the traffic has settled, then lets the client hand the messages to its handler,
    // which fills m_arrived. Without the wait, a reply still on its way would turn up in a later
    // call. The exchange empties the store, so a second call gives only what came since.
    std::vector<Packet> arrivals() {
        EXPECT_TRUE(m_server->settle(m_client));
        m_client.NetCheck();
        return std::exchange(m_arrived, {});
    }

    std::vector<Packet> answersTo(const Packet& request) {
        m_client.SendMsg(request);
        return arrivals();
    }

    // Opens a new connection each time. The first message on it carries the key, which the client
    // must take before it sends the login. A name that the server does not know yet is let in with
    // the password given; the answer starts with 0 on success and 1 for a wrong password.
    Packet logIn(const std::string& password = "secret") {
        m_client.Init(server::PracticeServer::kHost, m_server->gamePort(), false);
        m_client.takeConnectionKey(arrivals().at(0));
        return answersTo(Packet(msg::Login).writeString("ann").writeString(password).writeString("").writeU8(0)).at(0);
    }

    std::vector<Packet> enter() { return answersTo(Packet(msg::EnterServer).writeU16(2)); }
    // Throws when no answer comes, so tests that expect silence call answersTo() themselves.
    int addToStep(int amount) { return answersTo(Packet(kAddToStep).writeU8(amount)).at(0).readU8(); }

    Packet registerAs(const std::string& name, const std::string& password) {
        m_client.RegisterInit(server::PracticeServer::kHost, m_server->gamePort(), false, name, password);
        return arrivals().at(0);
    }

    // The page of an earlier call is removed first; otherwise a download that fails would give the
    // old text instead of "failed".
    std::string download(const std::string& url) {
        std::remove((m_folder / "page").c_str());
        CHttpMgr::getInstance()->send(CHttpUnit::download(url, m_folder / "page", ""));
        EXPECT_TRUE(m_server->settle(m_client));
        return files::read(m_folder / "page").value_or("failed");
    }

    // The order of these members matters: the accounts path is built from the folder, and the
    // client goes first at the end, while the list that its handler fills and the server still
    // exist.
    const TempFolder m_folder;
    const std::string m_accountsFile = m_folder / "accounts.json";
    std::optional<server::PracticeServer> m_server;
    std::vector<Packet> m_arrived;
    CNetMsgHandler m_client{[this](Packet& message) { m_arrived.push_back(message); }};
};

TEST_F(Practice, KeepsAnAccountBetweenRunsButNotItsPassword) {
    ASSERT_EQ(logIn().readU8(), 0);
    enter();
    addToStep(5);
    restartServer();

    EXPECT_THAT(*files::read(m_accountsFile), Not(HasSubstr("secret")));
    // A refused login must also leave the connection outside the game, so entering gets no message
    // at all.
    EXPECT_EQ(logIn("guess").readU8(), 1);
    EXPECT_TRUE(enter().empty());

    Packet login = logIn();
    EXPECT_EQ(login.readU8(), 0);
    EXPECT_EQ(login.readU16(), 2);
    EXPECT_EQ(login.readString(), "Ember Coast");
    enter();
    // The 5 added before the restart came back from the file: 5 + 1 = 6.
    EXPECT_EQ(addToStep(1), 6);
}

TEST_F(Practice, MovesDamagedAccountsAside) {
    // The JSON breaks off before its closing brace. The server must still start, and must keep the
    // damaged bytes unchanged under another name.
    files::replace(m_accountsFile, "{\"ann\": 1");
    restartServer();

    EXPECT_EQ(logIn().readU8(), 0);
    EXPECT_EQ(files::read(m_accountsFile + ".damaged"), "{\"ann\": 1");
}

TEST_F(Practice, RegistersANameOnce) {
    Packet reply = registerAs("ann", "first");
    EXPECT_EQ(reply.readU8(), 0);
    EXPECT_THAT(reply.readList<std::string>(2), ElementsAre("ann", "first"));

    // The answers are 1 for a name already taken and 2 for an empty one. The refused attempt must
    // not have replaced the password, which the two logins after it check.
    EXPECT_EQ(registerAs("ann", "second").readU8(), 1);
    EXPECT_EQ(registerAs("", "").readU8(), 2);
    EXPECT_EQ(logIn("second").readU8(), 1);
    EXPECT_EQ(logIn("first").readU8(), 0);
}

TEST_F(Practice, TellsTheOpeningStepAfterAChoiceOfServerButNotAtARelogin) {
    m_server->editAccount("ann", [](server::Account& account) { account.openingStep = 2; });
    logIn();
    EXPECT_EQ(answersTo(Packet(msg::ServerList)).at(0).readU16(), 5);
    answersTo(Packet(msg::ChooseServer).writeU16(2));
    std::vector<Packet> entered = enter();
    EXPECT_EQ(entered.at(1).id(), msg::OpeningStep);
    EXPECT_EQ(entered.at(1).readU8(), 2);

    // The arrivals() call lets the client notice the cut. The login after it goes straight to
    // enter() without ChooseServer, which makes it a relogin.
    m_server->cutLink();
    arrivals();
    EXPECT_FALSE(m_client.isConnected());
    logIn();
    EXPECT_THAT(idsOf(enter()), testing::AllOf(Contains(kWelcome), Not(Contains(msg::OpeningStep))));
}

TEST_F(Practice, SendsATableInChunks) {
    constexpr std::uint8_t kSlot = 3;
    // Padded to 10241 bytes, one more than a full chunk holds, so that the last chunk carries a
    // single byte.
    const std::string file = PackedFile{77, ""}.pack()->append(10241, 'x').substr(0, 10241);
    files::replace(m_folder / kTableFiles[kSlot].name, file);
    logIn();

    const auto versions = answersTo(Packet(msg::ChooseServer).writeU16(1)).at(0).readList<std::int32_t>(99);
    ASSERT_EQ(versions.size(), 35u);
    EXPECT_EQ(versions[kSlot], 77);

    std::vector<Packet> chunks = answersTo(Packet(msg::RequestTable).writeU8(kSlot).writeU16(1));
    ASSERT_EQ(chunks.size(), 3u);
    // Slot, sequence number 0, then the file size in four bytes, lowest first: 10241 is 0x2801,
    // hence 0x01, 0x28, 0, 0.
    EXPECT_THAT(chunks[0].readList<std::uint8_t>(99), ElementsAre(kSlot, 0, 0x01, 0x28, 0, 0));
    EXPECT_EQ(chunks[1].remaining(), 2u + 10240);
    EXPECT_THAT(chunks[2].readList<std::uint8_t>(99), ElementsAre(kSlot, 2, 'x'));
    // With 35 tables the slots run from 0 to 34, so 35 is the first one out of range.
    EXPECT_TRUE(answersTo(Packet(msg::RequestTable).writeU8(35).writeU16(1)).empty());
}

TEST_F(Practice, AForcedOrIgnoredRequestHasNoEffectAndAnUnknownOneNoAnswer) {
    logIn();
    enter();
    m_server->forgetRequests();
    m_server->forceReply(Packet(kAddToStep).writeU8(99));
    m_server->ignoreNext(kAddToStep);

    // The first request gets the forced 99, the second is ignored, and the third answers 0 + 4 =
    // 4, which proves that neither the 1 nor the 2 was added.
    EXPECT_EQ(addToStep(1), 99);
    EXPECT_TRUE(answersTo(Packet(kAddToStep).writeU8(2)).empty());
    EXPECT_EQ(addToStep(4), 4);
    EXPECT_TRUE(answersTo(Packet(kUnknown)).empty());

    EXPECT_THAT(m_server->unknownRequests(), ElementsAre(kUnknown));
    // Forced and ignored requests are recorded too: index 1 is the ignored one, with its amount of
    // 2.
    EXPECT_THAT(m_server->requests(kAddToStep).at(1).readList<std::uint8_t>(9), ElementsAre(2));
}

TEST_F(Practice, AnUnknownRequestAfterAPushedHelloIsTheServersOwnNoise) {
    logIn();
    enter();
    m_server->push(Packet(kChime));
    EXPECT_THAT(idsOf(arrivals()), ElementsAre(kChime));
    EXPECT_TRUE(answersTo(Packet(kUnknown)).empty());
    EXPECT_THAT(m_server->unknownRequests(), ElementsAre(kUnknown));

    // The client would now speak under a key of this noise; this one keeps its own, so that the server reads it.
    m_server->push(Packet(msg::Hello).writeU8(0xff));
    EXPECT_THAT(idsOf(arrivals()), ElementsAre(msg::Hello));
    EXPECT_TRUE(answersTo(Packet(kUnknown)).empty());
    // The request did reach the server, but the list of unknown ones has not grown.
    EXPECT_EQ(m_server->requests().back().id(), kUnknown);
    EXPECT_THAT(m_server->unknownRequests(), ElementsAre(kUnknown));

    // A new link is read as strictly as ever.
    logIn();
    enter();
    EXPECT_TRUE(answersTo(Packet(kUnknown)).empty());
    EXPECT_THAT(m_server->unknownRequests(), ElementsAre(kUnknown, kUnknown));
}

TEST_F(Practice, PushesOnDemandAndByTheClock) {
    logIn();
    enter();
    m_server->push(Packet(kUnknown));
    EXPECT_THAT(idsOf(arrivals()), ElementsAre(kUnknown));

    wallclock::advance(59);
    EXPECT_THAT(idsOf(arrivals()), Not(Contains(kChime)));
    wallclock::advance(1);
    EXPECT_THAT(idsOf(arrivals()), Contains(kChime));
    // The clock has not moved since the chime, so it must not come a second time.
    EXPECT_TRUE(arrivals().empty());
}

TEST_F(Practice, SettlingWaitsForEveryReply) {
    logIn();
    enter();
    // The bursts grow from 1 to 40 requests. A reply that settle() did not wait for would make
    // this count too small and the next one too large. Adding 0 keeps the step within its byte.
    for (std::size_t burst = 1; burst <= 40; ++burst) {
        for (std::size_t sent = 0; sent < burst; ++sent) m_client.SendMsg(Packet(kAddToStep).writeU8(0));
        ASSERT_EQ(arrivals().size(), burst);
    }
}

TEST_F(Practice, ServesTheGatewayListNoticesAndUpdateFilesOnly) {
    files::replace(m_folder / "update/version.txt", "1 abc");
    files::replace(m_folder / "private.txt", "private");

    EXPECT_THAT(download(m_server->gatewayListUrl()), HasSubstr("port=\"" + std::to_string(m_server->gamePort())));
    EXPECT_THAT(download(m_server->webHost() + "/fbinvite/webCommonUrl.php?gsid=1"), HasSubstr("Welcome"));
    EXPECT_EQ(download(m_server->updateBaseUrl() + "version.txt"), "1 abc");
    // The escapes decode to "../", which from the update folder leads to the private file put
    // above; the server must not follow them.
    EXPECT_EQ(download(m_server->updateBaseUrl() + "%2e%2e%2fprivate.txt"), "failed");
    EXPECT_THAT(m_server->webRequests(), Contains("/kavo_res/zv/version.txt"));
}

}  // namespace
}  // namespace kavo::test
