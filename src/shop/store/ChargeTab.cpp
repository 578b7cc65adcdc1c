/*
 * Builds the recharge page from the player's VIP data and the fixed list of packs. Both the first
 * display and later refreshes go through `refreshVip`, which works out a new `VipProgress` from
 * `g_pMyInfo` and updates the bar, the texts and both icon pictures. The bar and the shine
 * therefore have to exist before it first runs. A buy button hands its pack's index to the Android
 * payment screen.
 */
#include "shop/store/ChargeTab.h"

#include "actions/Actions.h"
#include "core/data/CMyInfo.h"
#include "core/platform/AppShell.h"
#include "shop/RechargePacks.h"
#include "shop/vip/VipProgress.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

// The bar's width when full. As its picture is one point wide, the horizontal scale equals the
// width in points: half the way gives 179.
constexpr std::uint32_t kBarWidth = 358;

// The tag is the pack's index in `kRechargePacks`, so reordering that list changes the number that
// payment receives.
void OnBtnPayClick(const MenuItem& button) {
    appShell().androidSdkShowPay(button.getTag());
}

}  // namespace

bool ChargeTab::init(Menu* shopMenu) {
    loadPage("shop/charge.xml", shopMenu, 85000);
    // The picture is one point wide.
    m_progressBar = addSprite(this, kVipBarPicture, {.at = {99.5f, 526}, .z = 1, .anchor = Point(0, 0.5f)});
    addVipIconShine(VipProgress(g_pMyInfo->vipLevel, g_pMyInfo->rechargeTotal).level);
    refreshVip();
    listPacks();
    return true;
}

// The icon and its shine must get the same picture, or the glow would show another level's shape.
void ChargeTab::refreshVip() {
    const VipProgress vip(g_pMyInfo->vipLevel, g_pMyInfo->rechargeTotal);
    showProgress(vip);
    widget<Sprite>(this, kVipIcon)->setPicture(vipLevelPicture(vip.level));
    m_vipIconShine->setPicture(vipLevelPicture(vip.level));
}

void ChargeTab::showProgress(const VipProgress& vip) {
    setText(this, kVipText, vip.headline("shop_viptext"));
    setText(this, kProgressText, vip.fractionOf(vip.nextThreshold()));
    m_progressBar->setScaleX(static_cast<float>(vip.wholeShareOf(kBarWidth)));
}

// A second copy of the icon lies at the same spot. Additive blending brightens what is beneath
// instead of covering it, and the opacity swings between 0 and 125 without end, one second each
// way.
void ChargeTab::addVipIconShine(unsigned level) {
    const Sprite* icon = widget<Sprite>(this, kVipIcon);
    m_vipIconShine = addSprite(this, vipLevelPicture(level), {.at = icon->getPosition(), .z = icon->getZOrder()});
    m_vipIconShine->setBlendFunc(kAdditiveBlend);
    m_vipIconShine->setOpacity(0);
    m_vipIconShine->runAction(act::repeatForever(act::sequence({act::fadeTo(1, 125), act::fadeTo(1, 0)})));
}

void ChargeTab::listPacks() {
    fillList(list(), kRechargePacks, [](const RechargePack& pack, int index) {
        Ref<Sprite> row = makeRow("shop/store_addmoney_list.png", {18, 0});
        addRowText(row, std::to_string(pack.crystals), {.size = 25, .color = kGold, .box = {210, 30}}, {300, 34});
        addPrice(row, formatKey("shop_rmb", pack.price), {404, 56});
        addBuyButton(row, index, OnBtnPayClick);
        return row;
    });
}

}  // namespace kavo
