package com.zv.kavo.util;

/** What a Java shell can ask of the library. */
public class NativeMethods {
    public static void load(String library) { System.load(library); }

    public static native void SetMyAppMainVerCode(int code);
    public static native void setCLIENTVER(int edition);
    public static native void setAppInstalledPath(String path);
    public static native void setAppSdkLoadFileName(String name);
    public static native void setMainExtFileName(String name);
    public static native void setPatchExtFileName(String name);
    public static native void setIsUSEVERCHECK(int enabled);
    public static native void setDownResFileState(int state);
    public static native void calusomd5();
    public static native void AppIsFirstRun();
    public static native void AppNoFirstRun();
    public static native void setChannel(int channel);
    public static native void sendLoginRequest(String user, String password);
    public static native void goBackToStateLogin();
    public static native String getUserInfo(int kind);
    public static native String getPayUrl();
    public static native void MoneyRechargeSaveFile();
    public static native void shareWXOK(int kind);
    public static native void webclientclick(String url);
    public static native void moblielink();
    public static native void wifilink();
    public static native void nonelink();
    public static native void exitApp();
}
