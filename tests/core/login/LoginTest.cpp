/*
 * Plays the login by touches against a practice server and checks what the player sees, what the
 * client sends and what it leaves on disk. The usual path runs from the account dialog through the
 * login to the server list and into the main state. Tests bend one step of it with a forced reply,
 * a changed client setting or a spoiled download folder. Such a change must be in place before the
 * step that meets it, so its order in a test matters. Where the gateway list cannot be had,
 * reaching the server list proves that the default gateway took over.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "audio/Audio.h"
#include "base/Log.h"
#include "core/data/PackedFile.h"
#include "core/data/tables/GameTables.h"
#include "core/login/CLayerLogin.h"
#include "core/login/CLayerLoginDlg.h"
#include "core/login/CLayerServerDlg.h"
#include "core/login/LayerLoginWeihuWeb.h"
#include "core/login/LayerRegisterNor.h"
#include "core/net/CHttpUnit.h"
#include "core/net/CNetMsgHandler.h"
#include "core/platform/ClientSettings.h"
#include "core/platform/NativeMethods.h"
#include "core/platform/ShellValues.h"
#include "core/platform/WorkAbsolutePath.h"
#include "core/state/CStateMgr.h"
#include "files/Files.h"
#include "files/Settings.h"
#include "support/LoginSteps.h"
#include "support/SmallDisk.h"
#include "ui/overlays/BusyCircle.h"
#include "ui/widgets/CCheckBox.h"
#include "widgets/EditBox.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

const Query kLoginButton = button("login/door_start.png");
const Query kEnterButton = button("login/login_confirm.png");
const Query kBackButton = button("etc/main_back.png");
const Query kLastServerBox = button("login/login_service_b.png");
// The number of the first server's button. The others follow in list order, so the fifteenth is
// 514.
constexpr int kFirstEntry = 500;

class LoginTest : public GameTest {
protected:
    void configure(desktop::Options& options) override { options.veteran = true; }

    // The query names no dialog and takes the first two edit boxes it finds, so the account dialog
    // should be the one showing.
    std::vector<std::string> boxTexts() {
        return {find<EditBox>(ofClass<EditBox>().nth(0))->getText(),
                find<EditBox>(ofClass<EditBox>().nth(1))->getText()};
    }

    // The texts go into the boxes in order: account, password, password again. Typing replaces
    // what a box held, so a second call can correct the first. An empty list types nothing and
    // only taps the button.
    void submitRegistration(const std::vector<std::string>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) type(ofClass<EditBox>().in<LayerRegisterNor>().nth(i), texts[i]);
        tap(button("login/door_ok.png"));
    }

    // Sets the reply to a coming request for the list, so call it before the login that asks. The
    // ids run from 1, and the last byte of each entry cycles through 1, 2, 3, 0. A count of 0
    // offers an empty list.
    void offerServers(int count) {
        Packet list = Packet(msg::ServerList).writeU16(count);
        for (int id = 1; id <= count; ++id)
            list.writeU16(id).writeString("Realm " + std::to_string(id)).writeU8(id % 4);
        server().forceReply(list);
    }

    // The cast is to a reference, so a query that finds some other kind of node throws instead of
    // reading as unchecked.
    bool isChecked(const Query& box) { return dynamic_cast<CCheckBox&>(waitFor(box)).isChecked(); }

    // Every text that the server choice shows.
    std::vector<std::string> textsShown() {
        // Nodes without text are left out here, so an empty label does not count as something
        // shown.
        const Query anyText("a text", [](const Node& node) { return !desktop::textOf(node).empty(); });
        std::vector<std::string> texts;
        for (const desktop::VisibleNode& shown : anyText.in<CLayerServerDlg>().matches())
            texts.push_back(desktop::textOf(*shown.node));
        return texts;
    }

    // Read from the game's own data and not from the screen, to have something to compare the
    // shown texts with.
    static std::vector<std::string> serverNames() {
        std::vector<std::string> names;
        for (const CGameInfo::GSstruct& server : g_pGameInfo->servers) names.push_back(server.name);
        return names;
    }
};

TEST_F(LoginTest, ANewcomerRegistersLogsInAndEntersTheServerOfTheirChoice) {
    waitFor<CLayerLogin>();
    stepSeconds(1);
    EXPECT_EQ(audio::currentMusic(), "music/menu_bgm.mp3");
    screenshot("login-start");
    openAccountDialog(*this);
    screenshot("login-account");

    tap(button("login/door_zhuce1.png"));
    submitRegistration({"Mira", "moonlight", "moonlihgt"});
    EXPECT_TRUE(sees(textKey("dlg_register_err1")));
    // Passwords that differ are refused on the device, before any link to the server is made.
    EXPECT_FALSE(g_pNetMsgHandler->isConnected());
    screenshot("login-register");
    submitRegistration({"Mira", "moonlight", "moonlight"});
    EXPECT_TRUE(sees(textKey("dlg_register_ok")));
    EXPECT_FALSE(sees<LayerRegisterNor>());
    // A successful registration closes itself and fills in the account dialog, so the login below
    // needs no typing.
    EXPECT_THAT(boxTexts(), ElementsAre("Mira", "moonlight"));

    tap(kLoginButton);
    EXPECT_TRUE(isChecked(button(kFirstEntry)));
    tap(kLastServerBox);
    // A newcomer has no last server, so a tap on its box selects nothing.
    EXPECT_FALSE(isChecked(kLastServerBox));
    tap(text("Frost Peak"));
    // Only one server is chosen at a time: taking another clears the first entry, which was
    // preselected.
    EXPECT_FALSE(isChecked(button(kFirstEntry)));
    stepSeconds(2);
    screenshot("login-servers");
    enterChosenServer(*this);

    EXPECT_EQ(g_pStateMgr->currentId(), StateId::Main);
    EXPECT_EQ(g_pGameInfo->enteredServerId, 3);
    EXPECT_THAT(sent(msg::EnterServer), SizeIs(1));
    EXPECT_FALSE(g_tables.units.empty());
}

// The fields are drawn where the edit boxes are, so a tap anywhere on a field edits it.
TEST_F(LoginTest, TheDoorAndItsFieldsStandInTheirBoxes) {
    openAccountDialog(*this);
    stepSeconds(0.5f);
    const Query door = picture("login/door_bg.png");
    waitFor(door);
    EXPECT_EQ(door.matches().at(0).box, Rect(51, 450, 377, 227));
    // Turns brightness around, so black gives 765 and white gives 0.
    const auto darkness = [this](Point point) {
        const Rgba pixel = pixelAt(point);
        return 3 * 255 - pixel.r - pixel.g - pixel.b;
    };
    for (const auto& [index, middle] : {std::pair{0, 501.0f}, {1, 548.0f}}) {
        const EditBox* box = find<EditBox>(ofClass<EditBox>().nth(index));
        // The door spans x from 51 to 428, so 380 is still on it but beside the field. That gives
        // a background to compare with at the same height.
        const int doorBeside = darkness({380, middle});
        // Points near the two ends of the field. Each must be clearly darker than the door and
        // must give the focus to the box of that row.
        for (const float x : {179.0f, 366.0f}) {
            EXPECT_GT(darkness({x, middle}), doorBeside + 60) << "the field ends with its box at " << x;
            tap(Point(x, middle));
            EXPECT_EQ(EditBox::focused(), box) << x;
        }
    }
    type(ofClass<EditBox>().nth(0), "Mira");
    type(ofClass<EditBox>().nth(1), "moonlight");
    screenshot("login-account-typed");
}

TEST_F(LoginTest, ForANewPlayerTheServerListShowsNoTextOfItsOwn) {
    openAccountDialog(*this);
    submitLogin(*this);
    EXPECT_FALSE(isChecked(kLastServerBox));
    EXPECT_TRUE(isChecked(button(kFirstEntry)));
    // With more than one server on the list, the check below has names to compare with.
    EXPECT_THAT(serverNames(), SizeIs(testing::Gt(1)));
    // The last server's name, which a new player lacks, and the names of the list.
    EXPECT_THAT(textsShown(), testing::IsSubsetOf(serverNames()));
    screenshot("login-servers-new-player");
}

TEST_F(LoginTest, ARefusedRegistrationSaysWhyAndStaysOpen) {
    openAccountDialog(*this);
    submitLogin(*this);
    // Leaving the server list drops the link, so the registration starts without one.
    tap(kBackButton.in<CLayerServerDlg>());
    EXPECT_FALSE(g_pNetMsgHandler->isConnected());

    tap(button("login/door_zhuce1.png"));
    submitRegistration({});
    EXPECT_TRUE(sees(textKey("regusernamepasserr")));
    // The account that logged in above is taken, so this refusal concerns the name and not the two
    // passwords, which match.
    submitRegistration({kPlayerAccount, "mine now", "mine now"});
    EXPECT_TRUE(sees(textKey("dlg_register_err2")));
    tap(button("login/door_back.png"));
    // A refused registration leaves the account dialog as it was, without the password tried last.
    EXPECT_THAT(boxTexts(), ElementsAre(kPlayerAccount, kPlayerPassword));
    tap(kBackButton);
    EXPECT_TRUE(sees<CLayerLogin>());
}

TEST_F(LoginTest, ARestartRemembersAccountAndServerButNoFileOrLogHoldsThePassword) {
    std::string written;
    // The sink keeps a reference to a local string, so it must be taken off again before the test
    // ends.
    setLogSink([&written](std::string_view line) { written += line; });
    openAccountDialog(*this);
    submitLogin(*this);
    tap(text("Ember Coast"));
    enterChosenServer(*this);
    setLogSink({});

    device().restart();
    openAccountDialog(*this);
    EXPECT_THAT(boxTexts(), ElementsAre(kPlayerAccount, kPlayerPassword));
    tap(kLoginButton);
    // The server entered before the restart is now the preselected one, so entering without a
    // choice leads to server 2.
    EXPECT_TRUE(isChecked(kLastServerBox));
    screenshot("login-last-server");
    enterChosenServer(*this);
    EXPECT_EQ(g_pGameInfo->enteredServerId, 2);

    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder())) {
        const std::string bytes = files::read(entry.path()).value_or("");
        // Each file is searched as it is and unpacked, because compression would hide a password
        // from a plain search. A file that is not in the packed format adds only its raw bytes.
        written += bytes + PackedFile::unpack(bytes).value_or(PackedFile{}).payload;
    }
    // Finding the account proves that the search reaches the saved login; without that, the
    // missing password would prove nothing.
    EXPECT_THAT(written, HasSubstr(kPlayerAccount));
    EXPECT_EQ(written.find(kPlayerPassword), written.npos);
}

TEST_F(LoginTest, AWrongPasswordShowsItsTipAndARetryWorks) {
    openAccountDialog(*this);
    submitLogin(*this, kPlayerAccount, "");
    EXPECT_TRUE(sees(textKey("wrong_pass")));
    submitLogin(*this, "", kPlayerPassword);
    EXPECT_TRUE(sees(textKey("wrong_pass")));
    screenshot("login_empty_name");
    // An empty account or password is refused on the device, so not even the greeting went out.
    EXPECT_THAT(sent(msg::Hello), IsEmpty());
    submitLogin(*this);
    tap(kBackButton.in<CLayerServerDlg>());
    // The old tip must be gone first, or the wait after the wrong guess could be satisfied by it.
    waitUntilGone(textKey("wrong_pass"));

    const std::string saved = settings::getString("password");
    submitLogin(*this, kPlayerAccount, "a guess");
    waitFor(textKey("wrong_pass"));
    EXPECT_FALSE(g_pNetMsgHandler->isConnected());
    // A refused login must not replace the password that worked.
    EXPECT_EQ(settings::getString("password"), saved);
    submitLogin(*this);
    waitFor<CLayerServerDlg>();
}

TEST_F(LoginTest, TheOtherResultsOfALogin) {
    openAccountDialog(*this);
    // The first byte of the reply is the result, and each value brings up its own message. The
    // dialog keeps its texts, so the later logins need only the button.
    server().forceReply(Packet(msg::Login).writeU8(3));
    submitLogin(*this);
    waitFor(textKey("wrong_ver"));

    server().forceReply(Packet(msg::Login).writeU8(8).writeString(""));
    tap(kLoginButton);
    waitFor(textKey("no_server"));
    waitFor(textWith("The servers are being looked after"));
    screenshot("login-maintenance");
    tap(button(2).in<LayerLoginWeihuWeb>());
    EXPECT_FALSE(sees("The servers are being looked after"));

    server().forceReply(Packet(msg::Login).writeU8(5));
    tap(kLoginButton);
    waitFor(textKey("connect_timeout"));

    // Result 2 lets the player in and names the last server. The list is empty, so the server
    // entered can only be that one.
    server().forceReply(Packet(msg::Login).writeU8(2).writeU16(9).writeString("Old Town"));
    offerServers(0);
    tap(kLoginButton);
    waitFor(text("Old Town"));
    tap(kEnterButton);
    EXPECT_EQ(sent(msg::ChooseServer).at(0).readU16(), 9);
    // Server 9 came from a forced reply; the practice server offers no such server.
    expectUnknownRequest(msg::ChooseServer);
}

TEST_F(LoginTest, ALongListScrollsAndARebuiltOneForgetsTheChoice) {
    openAccountDialog(*this);
    offerServers(15);
    submitLogin(*this);
    const Node& thumb = waitFor(picture("etc/main_bar.png"));
    step();
    EXPECT_EQ(thumb.getPosition().y, 519);
    // Realm 3 was sent with 3 % 4 = 3, the value that shows both pictures.
    EXPECT_EQ(count(picture("login/login_hot.png").in(button(kFirstEntry + 2))), 1u);
    EXPECT_EQ(count(picture("login/login_new.png").in(button(kFirstEntry + 2))), 1u);

    drag({139, 550}, {139, 300});
    stepSeconds(1);
    // The last of an odd count of servers comes into view at the end of the list, and not only its upper half.
    const desktop::VisibleNode last = button(kFirstEntry + 14).matches().at(0);
    // The shown part may fall short of the full height by one pixel at most, which leaves room for
    // rounding.
    EXPECT_GE(last.shownBox.height, last.box.height - 1);
    tap(text("Realm 15"));
    EXPECT_TRUE(isChecked(button(kFirstEntry + 14)));
    screenshot("login-many-servers");

    tap(kBackButton.in<CLayerServerDlg>());
    offerServers(0);
    tap(kLoginButton);
    tap(kEnterButton);
    // The choice of Realm 15 must not outlive its list. With an empty list and no last server, the
    // button has nothing to send.
    EXPECT_THAT(sent(msg::ChooseServer), IsEmpty());

    g_bSwitchAccount = true;
    tap(kLoginButton);
    enterChosenServer(*this);
    // The practice server's own list is back, and its first entry is preselected instead of the
    // fifteenth.
    EXPECT_EQ(g_pGameInfo->enteredServerId, 1);
}

TEST_F(LoginTest, WithoutAGatewayListTheDefaultGatewayServes) {
    // Both settings are changed before the dialog opens, since opening it is what fetches the
    // list. The address leads to a page that does not exist, and both the registration and the
    // login must then go through the default host.
    g_clientSettings.gatewayListUrl = server().webHost() + "/gone.xml";
    g_clientSettings.defaultGatewayHost = "localhost";
    openAccountDialog(*this);
    EXPECT_TRUE(sees(textKey("dlg_layerlogin_gatwaydownfail")));
    tap(button("login/door_zhuce1.png"));
    submitRegistration({"Mira", "moonlight", "moonlight"});
    tap(kLoginButton);
    waitFor<CLayerServerDlg>();
}

TEST_F(LoginTest, AFullStorageSaysSoAndTheDefaultGatewayServes) {
    SmallDisk disk(WorkAbsolutePath::g_DownLoadPath, 0);
    // Mounting a disk depends on the rights of the machine that runs the tests, so a refusal skips
    // the test instead of failing it.
    if (!disk.mounted()) GTEST_SKIP() << "cannot make a small disk here";
    disk.fill();
    // The restart comes after the disk is full, so the game's start meets the full disk as well.
    device().restart();
    openAccountDialog(*this);
    EXPECT_TRUE(sees(textKey("device_full")));
    screenshot("login-device-full");
    submitLogin(*this);
    waitFor<CLayerServerDlg>();
}

// Made after the start, whose set-up would have put the folder back.
TEST_F(LoginTest, AFolderThatCannotBeWrittenSaysSoAndTheDefaultGatewayServes) {
    const std::string folder = dataFolder() + "game/DownLoad";
    std::filesystem::remove_all(folder);
    // A plain file now has the folder's name, so nothing can be created below it. Unlike
    // permission bits, this also stops a test that runs as root.
    files::replace(folder, "");
    openAccountDialog(*this);
    EXPECT_TRUE(sees(textKey("folder_unwritable")));
    submitLogin(*this);
    waitFor<CLayerServerDlg>();
}

// Serves one file at 2.5 bytes a second: never a stall, and a list of a kilobyte would take minutes.
class DripSite {
public:
    explicit DripSite(std::string body) : m_body(std::move(body)) {
        m_http.Get("/drip.xml", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(m_body.size(), "text/xml",
                                          [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              // The library calls this again with the next offset
                                              // until the whole body is sent, so each call adds
                                              // one byte.
                                              sink.write(m_body.data() + offset, 1);
                                              std::this_thread::sleep_for(std::chrono::milliseconds(400));
                                              // Ends the reply once the server is told to stop;
                                              // otherwise closing could wait for the rest of the
                                              // body.
                                              return m_http.is_running();
                                          });
        });
        // The port is bound here and not in the thread, so the address is complete when the
        // constructor returns.
        url = "http://127.0.0.1:" + std::to_string(m_http.bind_to_any_port("127.0.0.1")) + "/drip.xml";
        m_thread = std::thread([this] { m_http.listen_after_bind(); });
    }

    ~DripSite() {
        // Stopping makes the listening call return, which lets the join end. Destroying a thread
        // that is not joined would end the program.
        m_http.stop();
        m_thread.join();
    }

    std::string url;

private:
    const std::string m_body;
    httplib::Server m_http;
    std::thread m_thread;
};

// The list would name the practice server, and so does the default gateway.
TEST_F(LoginTest, AGatewayListThatDripsEndsSoonAndTheDefaultGatewayServes) {
    // A byte comes every 0.4 seconds, so a stall limit of one second never strikes. Only a limit
    // on the whole download can end this one.
    g_clientSettings.downloadStallSeconds = 1;
    const DripSite site(gatewayListOfSize(server::PracticeServer::kHost, server().gamePort(), 1000));
    g_clientSettings.gatewayListUrl = site.url;
    const auto start = std::chrono::steady_clock::now();
    openAccountDialog(*this);
    waitFor(textKey("dlg_layerlogin_gatwaydownfail"));
    // The full list would take about 1000 times 0.4 seconds, close to seven minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    EXPECT_EQ(BusyCircle::current(), nullptr);
    submitLogin(*this);
    waitFor<CLayerServerDlg>();
}

TEST_F(LoginTest, AStoreChannelLogsInThroughItsSdkAndNothingIsSaved) {
    native::setChannel(kChannel360);
    // The login state is entered anew after the channel is set, so that its screens are built for
    // that channel.
    g_pStateMgr->request(StateId::Login);
    tap(ofClass<CLayerLogin>());
    EXPECT_FALSE(sees<CLayerLoginDlg>());

    // Stands in for the answer of the store's SDK, which supplies the name and the token in place
    // of the account dialog.
    native::sendLoginRequest("store user", "token");
    waitFor<CLayerServerDlg>();
    EXPECT_FALSE(sees(kBackButton));
    // A copy of the packet, since each read moves on to the next field. The fields must be read in
    // the order they were written, so the third text is read only to get past it.
    Packet login = sent(msg::Login).at(0);
    EXPECT_EQ(login.readString(), "store user");
    EXPECT_EQ(login.readString(), "token");
    login.readString();
    EXPECT_EQ(login.readU8(), 1);
    enterChosenServer(*this);

    EXPECT_EQ(settings::getString("username"), "");
    // The store keeps the account, so neither the settings nor the file of remembered users may
    // hold it.
    EXPECT_FALSE(files::exists(dataFolder() + "game/DownLoad/recorduser_android.bin"));
}

}  // namespace
}  // namespace kavo::test
