// Loads the library into a real Java virtual machine and calls across in both directions.
#include <gtest/gtest.h>

#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/platform/AppShell.h"
#include "core/platform/ClientSettings.h"
#include "core/platform/ShellValues.h"
#include "core/platform/java/JavaClass.h"
#include "core/state/CStateMgr.h"
#include "files/Files.h"
#include "render/ColorLayer.h"
#include "render/Renderer.h"
#include "render/Surface.h"
#include "render/gl/GlDevice.h"
#include "scene/Director.h"
#include "support/TempFolder.h"
#include "widgets/Menu.h"

// A virtual machine never frees what it holds.
extern "C" int __lsan_is_turned_off() {
    // A nonzero answer makes LeakSanitizer skip its leak check for the whole process.
    return 1;
}

namespace kavo::test {
namespace {

// The JNI signature of a method that takes one string and returns nothing; it has to match the
// Java declaration exactly.
constexpr const char* kTakesString = "(Ljava/lang/String;)V";

// Starts the virtual machine inside the test process. JNI does not support a second one there, and
// each test builds its own fixture, so each test needs a process to itself.
JavaVM* startMachine() {
    std::string classPath = "-Djava.class.path=" KAVO_JAVA_SHELL;
    std::string interpret = "-Xint";
    // The options hold bare pointers into the two strings, which therefore have to live until the
    // machine has been created.
    JavaVMOption options[] = {{classPath.data()}, {interpret.data()}};
    JavaVMInitArgs arguments{.version = JNI_VERSION_1_8, .nOptions = std::size(options), .options = options};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK) throw std::runtime_error("no Java virtual machine");
    return machine;
}

class JavaBridgeTest : public testing::Test {
protected:
    // Java can't resolve a native method before its library is loaded, so this precedes all other
    // calls to `natives`.
    void SetUp() override { ASSERT_TRUE(natives.callVoid("load", kTakesString, {KAVO_LIBRARY})); }

    // The three overloads choose the JNI signature by the argument's type. A failed call is
    // reported but does not end the test.
    void call(const char* name) { EXPECT_TRUE(natives.callVoid(name, "()V")) << name; }
    void call(const char* name, int value) { EXPECT_TRUE(natives.callVoid(name, "(I)V", {value})) << name; }
    void call(const char* name, std::string_view text) { EXPECT_TRUE(natives.callVoid(name, kTakesString, {text})); }
    // Returns the Java calls recorded since the last time and clears the record: each expected
    // list below holds just the calls made after the previous one.
    std::string takeCalls() { return helper.callString("takeCalls", "()Ljava/lang/String;"); }
    std::string userInfo(int kind) { return natives.callString("getUserInfo", "(I)Ljava/lang/String;", {kind}); }
    // value() throws when the Java call gave no result, so a broken bridge can't pass for the
    // false that means the game has ended.
    bool frame() { return renderer.callBoolean("frame", "()Z").value(); }

    // Members are built in the order of declaration, so the machine must stay above the classes
    // that use it.
    JavaVM* machine = startMachine();
    JavaClass natives{machine, "com/zv/kavo/util/NativeMethods"};
    JavaClass helper{machine, "com/zv/kavo/util/JniTestHelper"};
    JavaClass renderer{machine, "com/zv/kavo/util/GameRenderer"};
    TempFolder data;
};

TEST_F(JavaBridgeTest, EveryServiceReachesItsJavaMethod) {
    AppShell& shell = appShell();
    EXPECT_EQ(shell.IsSDInStore(), 0);
    EXPECT_EQ(shell.GetSDDir(), "/storage/卡");
    EXPECT_EQ(shell.GetUUId(), "device-1");
    EXPECT_EQ(shell.getNetWorkType(), kNetworkWlan);
    EXPECT_TRUE(shell.IsFirstRun());
    EXPECT_EQ(shell.chmodFile("a.so"), 0);
    EXPECT_EQ(shell.unzipFile("a.zip", "out"), 7);
    EXPECT_TRUE(shell.androidShareWX("龙", 4));
    // One string checks the order of the calls as well as their arguments, which stand in
    // brackets.
    EXPECT_EQ(takeCalls(),
              "IsSDInStore GetSDDir getUUId getNetWorkType IsFirstRun chmodFile[a.so] unzipFile[a.zip, out] "
              "shareWX[龙, 4]");

    shell.FirstRunOk();
    shell.InstallApk("dir", "a.apk");
    shell.startSelf();
    shell.showDialog(0);
    shell.onCreateWebDlg("u");
    shell.displayWebView(1, 2, 3, 4);
    shell.updateURL("v");
    shell.removeWebView();
    // The byte FF is not valid UTF-8; it is dropped on the way, and Java receives "hi".
    shell.SendWeiXinMsg("hi\xFF");
    EXPECT_EQ(takeCalls(),
              "FirstRunOk InstallApk[dir, a.apk] startSelf showDialog[0] createWebinDlg[u] displayWebView[1, 2, 3, 4] "
              "updateURL[v] removeWebView SendWeiXinMsg[hi]");

    // The Java methods are looked up by name, so the spellings in the list below have to agree on
    // both sides, however odd they look.
    shell.androidSdkLogin();
    shell.androidSdkLogout();
    shell.androidSdkEixt();
    shell.androidSdkShowPay(3);
    shell.androidSdkFloatButtonShow();
    shell.androidSdkFloatButtonHide();
    shell.androidSdkpassServerInfo();
    shell.androidSdkSwitchAccout();
    shell.androidSdkRealNameRegister();
    shell.androidSdkAntiAddictionQuery();
    EXPECT_EQ(takeCalls(),
              "sdkLogin sdkLogout sdkEixt sdkShowPay[3] sdkFloatButtonShow sdkFloatButtonHide sdkPassServerInfo "
              "sdkSwitchAccout sdkRealNameRegister sdkAntiAddictionQuery");
}

TEST_F(JavaBridgeTest, AMissingOrThrowingMethodGivesTheDefault) {
    // A method or class that can't be found gives false and leaves the bridge usable for the calls
    // that follow.
    EXPECT_FALSE(helper.callVoid("noSuchMethod", "()V"));
    EXPECT_FALSE(JavaClass(machine, "no/Such").callVoid("startSelf", "()V"));

    // From here on the Java side fails. The defaults differ from the good answers of the test
    // above, such as 1 against 0 for chmodFile and -1 against 7 for unzipFile, so the two can't be
    // confused.
    helper.callVoid("fail", "()V");
    EXPECT_EQ(appShell().chmodFile("a.so"), 1);
    EXPECT_EQ(appShell().unzipFile("a.zip", "out"), -1);
    EXPECT_EQ(appShell().GetUUId(), "");
    EXPECT_FALSE(appShell().IsFirstRun());
}

TEST_F(JavaBridgeTest, TheShellsValuesArrive) {
    call("SetMyAppMainVerCode", 12);
    call("setCLIENTVER", 1);
    call("setIsUSEVERCHECK", 2);
    call("setDownResFileState", 2);
    call("setMainExtFileName", "main.obb");
    call("setPatchExtFileName", "补丁.obb");
    call("webclientclick", "http://a/b");
    call("goBackToStateLogin");
    // Two strings fit none of the call helpers, hence the full signature. That the values arrived
    // shows in g_userName and g_password below.
    natives.callVoid("sendLoginRequest", "(Ljava/lang/String;Ljava/lang/String;)V", {"ann", "token"});
    EXPECT_EQ(getCurAPKVerCode(), 12);
    EXPECT_EQ(CLIENT_VER, kEditionTraditionalChinese);
    EXPECT_EQ(g_DownResFileState, kDownloadAllowed);
    EXPECT_EQ(getMainExtFileName() + ' ' + getPatchExtFileName(), "main.obb 补丁.obb");
    EXPECT_EQ(g_LayerLoginWebClickUrl + ' ' + g_userName + ' ' + g_password, "http://a/b ann token");
    EXPECT_TRUE(g_isUSEVERCHECK && g_LayerLoginWebClickFlag && g_bSwitchAccount && g_isSDKLoginRequest);

    // None of these may need a running game.
    for (const char* name : {"moblielink", "wifilink", "nonelink", "AppIsFirstRun", "AppNoFirstRun"}) call(name);
    call("MoneyRechargeSaveFile");
    call("shareWXOK", 0);
    // Without a game the answer is an empty string; the same kind gives "id" once the game runs.
    EXPECT_EQ(userInfo(1), "");
}

TEST_F(JavaBridgeTest, TheChannelChoosesTheCacheFileTheLoginAndThePayAddress) {
    // The host has no slash at its end and the update base has one; the expected addresses below
    // rely on that.
    g_clientSettings.payHost = "http://a";
    g_clientSettings.updateBase = "http://c/";
    const struct {
        int channel;
        const char *file, *payUrl;
        bool sdkLogin;
    } cases[] = {
        {1001, "money360", "http://a/recharge/pay360/pay_callback.php", true},
        {1002, "money91", "http://a/pay360/pay_callback.php", true},
        {1006, "moneymi", "", true},
        {1007, "money", "", false},
    };
    // One process goes through all the channels, so each call must replace what the previous one
    // set. Channel 1006 shows that an SDK login can come without a pay address.
    for (const auto& [channel, file, payUrl, sdkLogin] : cases) {
        call("setChannel", channel);
        EXPECT_EQ(g_channelMoneyCacheFileName, file);
        EXPECT_EQ(natives.callString("getPayUrl", "()Ljava/lang/String;"), payUrl);
        EXPECT_EQ(g_isUseSDKLoginView, sdkLogin);
    }
    EXPECT_EQ(g_sobinhtmlpath, "http://c/parser/lib/armeabi/runcore.bin");
}

TEST_F(JavaBridgeTest, AFreshInstallationRecordsItsLibraryOnce) {
    files::makeFolders(data / "lib");
    files::makeFolders(data / "cache");
    call("setAppInstalledPath", data.path());
    // The second pass finds a different library, yet the checks below still expect the first one's
    // content and hash.
    for (const char* library : {"abc", "later"}) {
        files::replace(data / "lib/runcore.so", library);
        call("calusomd5");
    }
    EXPECT_EQ(files::read(data / "cache/runcore0.so"), "abc");
    // The long number is the MD5 of "abc".
    EXPECT_EQ(files::read(data / "cache/version.txt"), "0 900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(files::read(data / "cache/client.txt"), data / "cache/runcore0.so");
}

TEST_F(JavaBridgeTest, TheGameRunsOnTheShellsSurfaceUntilItIsToldToExit) {
    // Provides the graphics context for nativeInit and the frames, in the same size that
    // nativeInit is told.
    const Surface context({.size = {240, 480}});
    call("setAppSdkLoadFileName", "app");
    renderer.callVoid("nativeSetPaths", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                      {"game.apk", KAVO_PACK_ASSETS, data.path()});
    // An assertion that ends the test, because the steps below reach through g_pStateMgr.
    ASSERT_TRUE(renderer.callVoid("nativeInit", "(II)V", {240, 480}));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(frame());
    EXPECT_EQ(g_pStateMgr->currentId(), StateId::Logo);
    EXPECT_EQ(Renderer::instance().device()->readPixels().at(1, 1), (Rgba{255, 255, 255, 255})) << "no bar on top";

    bool tapped = false;
    const auto item = MenuItem::createWithImages(ColorLayer::create({}, {10, 10}));
    item->setPosition({120, 700});
    item->setCallback([&](MenuItem&) { tapped = true; });
    g_pStateMgr->current()->scene()->addChild(Menu::create())->addChild(item);
    // Surface points count from the top, scene points from the bottom. The numbers fit a 480 by
    // 800 scene stretched over 240 by 480: 60 x 2 = 120 across, and 800 - 60 x 800 / 480 = 700 up.
    renderer.callVoid("tap", "(II)V", {60, 60});
    EXPECT_TRUE(tapped);

    // The longest name the server can send; the shell is given the 85 characters that fit into 255 bytes.
    std::string shownName;
    // The character takes three bytes in UTF-8, so the name has 768 bytes, and the cut at 255
    // falls between two characters.
    for (int i = 0; i < 256; ++i) g_pMyInfo->name += "龙";
    for (int i = 0; i < 85; ++i) shownName += "龙";
    // More than a signed 32-bit number can hold, so a conversion through int would show in the
    // answer.
    g_pMyInfo->crystals = 4'000'000'000;
    g_pGameInfo->enteredServerId = 12;
    // The entered server is set but not yet listed, so its name is empty; it becomes "Dawn" after
    // the next line.
    EXPECT_EQ(userInfo(4), "");
    g_pGameInfo->insertGSinfo(12, "Dawn", 0);
    // The position is the kind asked for. The last one, 7, lies past the known kinds and gives an
    // empty string.
    const std::string answers[] = {"12", "id", shownName, "1", "Dawn", "0", "4000000000", ""};
    for (int kind = 0; kind < std::ssize(answers); ++kind) EXPECT_EQ(userInfo(kind), answers[kind]);

    EXPECT_TRUE(renderer.callVoid("nativeOnPause", "()V"));
    EXPECT_FALSE(Director::instance().isAnimating());
    EXPECT_TRUE(renderer.callVoid("nativeOnResume", "()V"));
    call("exitApp");
    // The first frame after exitApp returns false, and by then the state manager is gone, so
    // nothing below may use it.
    EXPECT_FALSE(frame());
    EXPECT_FALSE(g_pStateMgr);
}

}  // namespace
}  // namespace kavo::test
