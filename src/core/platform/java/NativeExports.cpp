// The native methods of the Java shell's class `NativeMethods`.
#include <jni.h>

#include "core/platform/InstalledLibrary.h"
#include "core/platform/NativeMethods.h"
#include "core/platform/ShellValues.h"
#include "core/platform/java/JavaClass.h"

using namespace kavo;

extern "C" {

JNIEXPORT void JNICALL Java_com_zv_kavo_util_NativeMethods_SetMyAppMainVerCode(JNIEnv*, jclass, jint code) {
    g_myAppMainVerCode = code;
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_NativeMethods_setCLIENTVER(JNIEnv*, jclass, jint edition) {
    CLIENT_VER = edition;
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_NativeMethods_setAppInstalledPath(JNIEnv* env, jclass, jstring path) {
    g_myAppInstalledPath = fromJava(env, path);
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_NativeMethods_setAppSdkLoadFileName(JNIEnv* env, jclass, jstring name) {
    g_myAppSdkLoadFileName = fromJava(env, name);
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_NativeMethods_setMainExtFileName(JNIEnv* env, jclass, jstring name) {
    g_mainExtFileName = fromJava(env, name);
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_NativeMethods_setPatchExtFileName(JNIEnv* env, jclass, jstring name) {
    g_patchExtFileName = fromJava(env, name);
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_NativeMethods_setIsUSEVERCHECK(JNIEnv*, jclass, jint enabled) {
    g_isUSEVERCHECK = enabled != 0;
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_NativeMethods_setDownResFileState(JNIEnv*, jclass, jint state) {
    g_DownResFileState = state;
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_NativeMethods_calusomd5(JNIEnv*, jclass) {
    calusomd5();
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_NativeMethods_AppIsFirstRun(JNIEnv*, jclass) {
    native::AppIsFirstRun();
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_NativeMethods_AppNoFirstRun(JNIEnv*, jclass) {
    native::AppNoFirstRun();
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_NativeMethods_setChannel(JNIEnv*, jclass, jint channel) {
    native::setChannel(channel);
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_NativeMethods_sendLoginRequest(JNIEnv* env, jclass, jstring user,
                                                                            jstring password) {
    native::sendLoginRequest(fromJava(env, user), fromJava(env, password));
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_NativeMethods_goBackToStateLogin(JNIEnv*, jclass) {
    g_bSwitchAccount = true;
}

JNIEXPORT jstring JNICALL Java_com_zv_kavo_util_NativeMethods_getUserInfo(JNIEnv* env, jclass, jint kind) {
    return toJava(env, native::getUserInfo(kind));
}

JNIEXPORT jstring JNICALL Java_com_zv_kavo_util_NativeMethods_getPayUrl(JNIEnv* env, jclass) {
    return toJava(env, native::getPayUrl());
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_NativeMethods_MoneyRechargeSaveFile(JNIEnv*, jclass) {
    native::MoneyRechargeSaveFile();
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_NativeMethods_shareWXOK(JNIEnv*, jclass, jint kind) {
    native::shareWXOK(kind);
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_NativeMethods_webclientclick(JNIEnv* env, jclass, jstring url) {
    setAndroidWebClickUrl(fromJava(env, url));
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_NativeMethods_moblielink(JNIEnv*, jclass) {
    native::networkChanged();
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_NativeMethods_wifilink(JNIEnv*, jclass) {
    native::networkChanged();
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_NativeMethods_nonelink(JNIEnv*, jclass) {
    native::networkChanged();
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_NativeMethods_exitApp(JNIEnv*, jclass) {
    native::exitApp();
}

}  // extern "C"
