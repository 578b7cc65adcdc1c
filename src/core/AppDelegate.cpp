/*
 * Starts and tears down the engine and carries it through the background, pausing the frame loop
 * and music and telling listeners of both changes.
 */
#include "core/AppDelegate.h"

#include "audio/Audio.h"
#include "core/CEngineSystem.h"
#include "core/net/CNetMsgHandler.h"
#include "core/net/MessageIds.h"
#include "core/state/CStateMgr.h"
#include "render/TextureCache.h"

namespace kavo {

AppDelegate::AppDelegate() : m_system(std::make_unique<CEngineSystem>()) {}

// The order matters: the director is purged while the engine system still exists, and the textures
// go last, after their possible users.
AppDelegate::~AppDelegate() {
    Director::instance().purge();
    m_system.reset();
    audio::shutDown();
    TextureCache::instance().removeAllTextures();
}

void AppDelegate::applicationDidEnterBackground() {
    Director& director = Director::instance();
    // A repeated call must stop here, or it would find the music already paused and record that
    // none had been playing.
    if (!director.isAnimating()) return;
    director.stopAnimation();
    m_musicWasPlaying = audio::isMusicPlaying();
    audio::pauseMusic();
    director.notifications().post(kEventComeToBackground);
}

void AppDelegate::applicationWillEnterForeground() {
    Director& director = Director::instance();
    if (director.isAnimating()) return;
    director.startAnimation();
    // Music that was silent before the pause stays silent.
    if (m_musicWasPlaying) audio::resumeMusic();
    // Stamina and the mine have moved on meanwhile.
    if (g_pStateMgr->currentId() == StateId::Main) {
        g_pNetMsgHandler->SendMsg(Packet(msg::Stamina));
        g_pNetMsgHandler->SendMsg(Packet(msg::MiningState));
    }
    director.notifications().post(kEventComeToForeground);
}

}  // namespace kavo
