/*
 * Spreads the reloading of textures over many updates instead of doing it in one go.
 * `LoadTextureDlgShow` puts up the circle and raises `g_appforceswapflg`; each `update` then makes
 * one call to the texture cache until that returns false. After that the labels are recreated, the
 * circle is closed and message dispatch resumes.
 */
#include "ui/ContextReload.h"

#include "core/CSingleton.h"
#include "core/net/CNetMsgHandler.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "ui/circlescene.h"
#include "ui/overlays/BusyCircle.h"
#include "ui/widgets/CCStrokeLabel.h"

namespace kavo {

bool g_appforceswapflg = false;

namespace {

void setReloading(bool reloading) {
    g_appforceswapflg = reloading;
    if (g_pNetMsgHandler) g_pNetMsgHandler->setDispatchEnabled(!reloading);
}

// Not a node's timer, so that it also ends when the scene changes half-way.
class TextureReload : public SystemObject {
public:
    ~TextureReload() override { g_appforceswapflg = false; }

    void LoadTextureShowCircle() {
        circlescene::showcircle();
        if (BusyCircle* circle = BusyCircle::current()) circle->becomeOpaque();
        setReloading(true);
    }

    void update(bool /*paused*/, float /*dt*/) override {
        // The flag is tested first, so the cache is not asked for anything while no reload is
        // running.
        if (!g_appforceswapflg || TextureCache::instance().reloadAllTexturessingle()) return;
        // Labels are redone while the circle still covers the screen, so the player does not see
        // them in between.
        for (CCStrokeLabel* label : g_needReLoadLabelList) label->recreate();
        LoadTextureHideCircle();
    }

private:
    void LoadTextureHideCircle() {
        circlescene::hidecircle();
        setReloading(false);
    }
};

}  // namespace

void watchForContextLoss() {
    TextureCache::instance().setReloadHandler(formatText("anims/%s.png", BusyCircle::kEffectName), LoadTextureDlgShow);
}

}  // namespace kavo

void LoadTextureDlgShow() {
    kavo::CSingleton<kavo::TextureReload>::getMe()->LoadTextureShowCircle();
}
