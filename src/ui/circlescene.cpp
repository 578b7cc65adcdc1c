/*
 * Puts short-lived overlays on the running scene: the busy circle, quick tips, purchase prompts
 * and the player card. A wait starts with `showcircle` and ends either in `hidecircle` or in
 * `circleTimeOutcallback`, which also sets `m_bOverTime` and reports the link as lost. Tips
 * replace each other by their shared tag, prompts through a map of weak references. Without a
 * running scene, tips, prompts and the card are not shown.
 */
#include "ui/circlescene.h"

#include <map>
#include <string>
#include <utility>

#include "actions/Actions.h"
#include "core/data/TextConversion.h"
#include "core/net/CNetMsgHandler.h"
#include "shop/prompts/CLayerBuyBagDlg.h"
#include "shop/prompts/CLayerBuyTiliDlg.h"
#include "shop/prompts/CLayerGoLianjin.h"
#include "shop/prompts/CLayerReChargeDlg.h"
#include "social/CLayerUserinfo.h"
#include "ui/Modal.h"
#include "ui/overlays/BusyCircle.h"
#include "ui/overlays/PowerCounter.h"
#include "ui/text/TextStyle.h"
#include "ui/widgets/CCStrokeLabel.h"

namespace kavo {

bool m_bOverTime = false;

namespace circlescene {
namespace {

constexpr int kQuickTipZ = 1000000;
constexpr Color kQuickTipOutline{173, 66, 0};
constexpr float kQuickTipMaxWidth = kDesignSize.width - 20;
constexpr std::size_t kLevelTextBytes = 199;

void showQuickTip(const std::string& text, int level, float heightAboveMiddle) {
    Node* scene = runningScene();
    if (!scene) return;
    // Both heights use the same tag, so a low tip also replaces a high one.
    scene->removeChildByTag(kQuickTipTag);

    // A level other than 0 discards `text`. Only the text built from the level is cut to the byte
    // limit.
    const std::string shown = level == 0 ? text : std::string(utf8Prefix(formatKey("openlv", level), kLevelTextBytes));
    const auto tip = CCStrokeLabel::create(CCStrokeLabel::kOutline, shown, 2, kSystemFont, 22, kGold);
    tip->setShadowcolor(kQuickTipOutline);
    // One line wider than the screen would run off both edges, and the player could not read it.
    if (tip->getContentSize().width > kQuickTipMaxWidth) tip->setDimensions({kQuickTipMaxWidth, 0});
    tip->setPosition(kDesignSize.center() + Point(0, heightAboveMiddle));
    // Gone after 2 seconds: half a second of rising, then 1.5 of standing still. A tip from
    // `createquicktip` starts 200 above the middle and comes to rest at 250.
    tip->runAction(act::sequence({act::moveBy(0.5f, {0, 50}), act::delay(1.5f), act::removeSelf()}));
    scene->addChild(tip, kQuickTipZ, kQuickTipTag);
}

// One prompt of each kind and currency: a refusal that a server repeats brings a new one in place of the one open.
std::map<std::string, WeakRef<Node>, std::less<>> g_purchasePrompts;

// Opens a prompt in place of the one shown under the same `kind`. Returns null when no scene is
// running, and the slot is then empty as well.
template <class Prompt>
Prompt* openPurchasePrompt(std::string_view kind, const Ref<Prompt>& prompt) {
    // The reference stays valid even if other kinds are added meanwhile, since a map does not move
    // its elements.
    WeakRef<Node>& slot = g_purchasePrompts[std::string(kind)];
    // The slot is emptied before the old prompt is removed, so nothing that runs during the
    // removal finds it there. A prompt that the player has already closed locks to null.
    if (const Ref<Node> shown = std::exchange(slot, nullptr).lock()) shown->removeFromParent();
    Prompt* opened = openOnScene(prompt, kPurchasePromptModal);
    slot = opened;
    return opened;
}

}  // namespace

void showcircle(float seconds) {
    if (BusyCircle* circle = BusyCircle::open(seconds, circleTimeOutcallback)) circle->showAfterDelay();
}

void hidecircle() {
    BusyCircle::close();
}

void circleTimeOutcallback() {
    // Closed first, so that the tip is not left behind a circle that blocks the screen.
    hidecircle();
    showTip("connect_timeout");
    m_bOverTime = true;
    if (g_pNetMsgHandler) g_pNetMsgHandler->markLinkLost();
}

void hidecircle2() {
    if (BusyCircle* circle = BusyCircle::current()) circle->becomeTransparent();
}

void createquicktip(const std::string& text, int level) {
    showQuickTip(text, level, 200);
}

void createquicktiplow(const std::string& text, int level) {
    showQuickTip(text, level, 100);
}

void createzhandoulitip(int oldValue, int newValue) {
    // An unchanged value has nothing to count, so no counter appears.
    if (oldValue != newValue) PowerCounter::show(oldValue, newValue);
}

void ShowGotoChongzhi(std::string_view currency, std::function<void()> onShopOpened) {
    // Gold leads to alchemy and not to the shop, so `onShopOpened` is not used here. Every other
    // currency, known or not, takes the recharge prompt.
    if (currency == "jinbi") {
        openPurchasePrompt(currency, CLayerGoLianjin::create());
    } else if (CLayerReChargeDlg* prompt = openPurchasePrompt(currency, CLayerReChargeDlg::create())) {
        prompt->setChongzhiCallback(std::move(onShopOpened));
        prompt->setString(currency);
    }
}

void QuickBuyTili() {
    // The kinds "tili" and "bag" share the map with the currencies, so each has its own slot and a
    // repeated call renews just its own prompt.
    openPurchasePrompt("tili", CLayerBuyTiliDlg::create());
}

void QuickBuyBag() {
    openPurchasePrompt("bag", CLayerBuyBagDlg::create());
}

void ShowUserinfo(std::string_view name) {
    // The card is not tracked as the prompts are: a second call adds another card and leaves the
    // first open.
    if (CLayerUserinfo* card = openOnScene(CLayerUserinfo::create(), kPlayerCardModal)) card->SetUserName(name);
}

}  // namespace circlescene

void sendWithCircle(Packet request, float seconds) {
    // The circle goes up before the request leaves, so a second tap cannot send it twice.
    circlescene::showcircle(seconds);
    g_pNetMsgHandler->SendMsg(std::move(request));
}

}  // namespace kavo
