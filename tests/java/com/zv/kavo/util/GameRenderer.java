package com.zv.kavo.util;

/** The part of a Java shell that hosts the game's view. */
public class GameRenderer {
    public static native void nativeSetPaths(String packageFile, String assetsFolder, String writableFolder);
    public static native void nativeInit(int width, int height);
    public static native boolean nativeRender(float dt);
    public static native void nativeTouch(int action, int finger, float x, float y);
    public static native void nativeOnPause();
    public static native void nativeOnResume();

    public static boolean frame() { return nativeRender(1f / 30); }

    public static void tap(int x, int y) {
        nativeTouch(0, 0, x, y);
        nativeTouch(1, 0, x, y);
    }
}
