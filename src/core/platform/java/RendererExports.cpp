// The library's entry points for the Java virtual machine, and the native methods of the shell's `GameRenderer`, which
// owns the OpenGL context and calls these on its render thread.
#include <jni.h>

#include <memory>

#include "audio/Audio.h"
#include "core/AppDelegate.h"
#include "core/platform/java/JavaShell.h"
#include "files/Assets.h"
#include "files/Files.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"
#include "render/gl/GlDevice.h"
#include "scene/Director.h"

using namespace kavo;

namespace {

// The actions of a Java motion event.
enum TouchAction { kTouchDown = 0, kTouchUp = 1, kTouchMove = 2, kTouchCancel = 3 };

std::unique_ptr<JavaShell> g_shell;
std::unique_ptr<GlDevice> g_device;
std::unique_ptr<AppDelegate> g_app;

void dropDevice() {
    Renderer::instance().setDevice(nullptr);
    g_device.reset();
}

void adoptContext(Size frameSize) {
    dropDevice();
    g_device = std::make_unique<GlDevice>();
    g_device->setSurfaceSize(frameSize, GlDevice::Fit::Stretch);
    Renderer::instance().setDevice(g_device.get());
    g_shell->setFrameSize(frameSize);
}

Point toDesign(Point pixel) {
    const Size frame = g_shell->frameSize();
    return {pixel.x / frame.width * kDesignSize.width, (1 - pixel.y / frame.height) * kDesignSize.height};
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    g_shell = std::make_unique<JavaShell>(machine);
    setAppShell(g_shell.get());
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_GameRenderer_nativeSetPaths(JNIEnv* env, jclass, jstring package,
                                                                         jstring assetsFolder, jstring writableFolder) {
    g_shell->setApkDir(fromJava(env, package));
    assets::setPackagedFolder(fromJava(env, assetsFolder));
    files::setWritableFolder(fromJava(env, writableFolder));
}

// Called for every new context. The first call launches the game; a later one means that the old context was lost.
JNIEXPORT void JNICALL Java_com_zv_kavo_util_GameRenderer_nativeInit(JNIEnv* env, jclass, jint width, jint height) try {
    if (g_app) {
        TextureCache::instance().contextWillBeLost();
        adoptContext({width, height});
        TextureCache::instance().contextRecreated();
    } else {
        adoptContext({width, height});
        audio::openDevice();
        g_app = std::make_unique<AppDelegate>();
    }
} catch (const std::exception& error) {
    env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
}

// Runs and draws a frame. False once the game has ended, upon which the shell ends the process.
JNIEXPORT jboolean JNICALL Java_com_zv_kavo_util_GameRenderer_nativeRender(JNIEnv*, jclass, jfloat dt) {
    if (!g_app) return JNI_FALSE;
    Director& director = Director::instance();
    director.update(dt);
    director.render();
    if (!director.hasEnded()) return JNI_TRUE;
    g_app.reset();
    dropDevice();
    return JNI_FALSE;
}

// In pixels from the surface's top-left corner.
JNIEXPORT void JNICALL Java_com_zv_kavo_util_GameRenderer_nativeTouch(JNIEnv*, jclass, jint action, jint finger,
                                                                      jfloat x, jfloat y) {
    TouchDispatcher& touches = Director::instance().touches();
    switch (action) {
        case kTouchDown: touches.touchBegan(toDesign({x, y}), finger); break;
        case kTouchMove: touches.touchMoved(toDesign({x, y}), finger); break;
        case kTouchUp: touches.touchEnded(toDesign({x, y}), finger); break;
        case kTouchCancel: touches.touchCancelled(finger); break;
        default: break;
    }
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_GameRenderer_nativeOnPause(JNIEnv*, jclass) {
    if (g_app) g_app->applicationDidEnterBackground();
}

JNIEXPORT void JNICALL Java_com_zv_kavo_util_GameRenderer_nativeOnResume(JNIEnv*, jclass) {
    if (g_app) g_app->applicationWillEnterForeground();
}

}  // extern "C"
