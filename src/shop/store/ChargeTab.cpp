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

constexpr std::uint32_t kBarWidth = 358;

void OnBtnPayClick(const MenuItem& button) {
    appShell().androidSdkShowPay(button.getTag());
}

}  // namespace

bool ChargeTab::init(Menu* shopMenu) {
    loadPage("shop/charge.xml", shopMenu, 85000);
    const VipProgress vip(g_pMyInfo->vipLevel, g_pMyInfo->rechargeTotal);
    showProgress(vip);
    showVipIcon(vip.level);
    listPacks();
    return true;
}

void ChargeTab::showProgress(const VipProgress& vip) {
    setText(this, kVipText, vip.headline("shop_viptext"));
    setText(this, kProgressText, vip.fractionOf(vip.nextThreshold()));
    // The picture is one point wide.
    addSprite(this, kVipBarPicture, {.at = {99.5f, 526}, .z = 1, .anchor = Point(0, 0.5f)})
        ->setScaleX(static_cast<float>(vip.wholeShareOf(kBarWidth)));
}

void ChargeTab::showVipIcon(unsigned level) {
    Sprite* icon = widget<Sprite>(this, kVipIcon);
    icon->setPicture(vipLevelPicture(level));

    Sprite* shine = addSprite(this, vipLevelPicture(level), {.at = icon->getPosition(), .z = icon->getZOrder()});
    shine->setBlendFunc(kAdditiveBlend);
    shine->setOpacity(0);
    shine->runAction(act::repeatForever(act::sequence({act::fadeTo(1, 125), act::fadeTo(1, 0)})));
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
