package com.zv.kavo.util;

/** The services of a Java shell, reduced to noting each call. */
public class JniTestHelper {
    private static final StringBuilder calls = new StringBuilder();
    private static boolean failing;

    /** The calls since this was last asked. */
    public static String takeCalls() {
        String taken = calls.toString().trim();
        calls.setLength(0);
        return taken;
    }

    /** Makes every later call throw. */
    public static void fail() { failing = true; }

    private static void note(String name, Object... arguments) {
        if (failing) throw new IllegalStateException(name);
        calls.append(name).append(arguments.length == 0 ? "" : java.util.Arrays.toString(arguments)).append(' ');
    }

    public static void InstallApk(String folder, String file) { note("InstallApk", folder, file); }
    public static int IsSDInStore() { note("IsSDInStore"); return 0; }
    public static String GetSDDir() { note("GetSDDir"); return "/storage/卡"; }
    public static void SendWeiXinMsg(String text) { note("SendWeiXinMsg", text); }
    public static int IsFirstRun() { note("IsFirstRun"); return 2; }
    public static void FirstRunOk() { note("FirstRunOk"); }
    public static int chmodFile(String path) { note("chmodFile", path); return 0; }
    public static void startSelf() { note("startSelf"); }
    public static int unzipFile(String zip, String folder) { note("unzipFile", zip, folder); return 7; }
    public static void createWebinDlg(String url) { note("createWebinDlg", url); }
    public static String getUUId() { note("getUUId"); return "device-1"; }
    public static int getNetWorkType() { note("getNetWorkType"); return 4; }
    public static void showDialog(int kind) { note("showDialog", kind); }
    public static boolean shareWX(String text, int kind) { note("shareWX", text, kind); return false; }
    public static void displayWebView(int x, int y, int width, int height) {
        note("displayWebView", x, y, width, height);
    }
    public static void updateURL(String url) { note("updateURL", url); }
    public static void removeWebView() { note("removeWebView"); }
    public static void sdkShowPay(int row) { note("sdkShowPay", row); }
    public static void sdkLogin() { note("sdkLogin"); }
    public static void sdkLogout() { note("sdkLogout"); }
    public static void sdkEixt() { note("sdkEixt"); }
    public static void sdkFloatButtonShow() { note("sdkFloatButtonShow"); }
    public static void sdkFloatButtonHide() { note("sdkFloatButtonHide"); }
    public static void sdkPassServerInfo() { note("sdkPassServerInfo"); }
    public static void sdkSwitchAccout() { note("sdkSwitchAccout"); }
    public static void sdkRealNameRegister() { note("sdkRealNameRegister"); }
    public static void sdkAntiAddictionQuery() { note("sdkAntiAddictionQuery"); }
}
