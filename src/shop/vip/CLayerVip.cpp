/*
 * Shows the VIP screen as two pages laid over each other in one layout, of which one is visible at
 * a time. Building it fills the privileges list once, then opens the VIP page through the same
 * function that the page buttons call. That function switches visibility and works out a fresh
 * `VipProgress` from the player's data, which feeds the texts, the bar and the gift pack.
 */
#include "shop/vip/CLayerVip.h"

#include "core/data/CMyInfo.h"
#include "core/data/TextConversion.h"
#include "main/CStateMain.h"
#include "shop/vip/VipProgress.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

constexpr int kTouchPriority = -10000;
constexpr Point kBarStart{126, 539};
constexpr Size kBarSize{303, 6};
// What a formatted text keeps, in bytes, cut between characters.
constexpr std::size_t kLongestText = 199;

std::string fitted(const std::string& text) {
    return std::string(utf8Prefix(text, kLongestText));
}

Label* alignTopLeft(Label* label, Size box) {
    label->setDimensions(box);
    label->setHorizontalAlignment(TextAlignment::Left);
    label->setVerticalAlignment(VerticalAlignment::Top);
    return label;
}

std::string firstPrivileges(unsigned level) {
    return getStringByName(formatText("vip_next_%d_1", level));
}

std::string secondPrivileges(unsigned level) {
    return getStringByName(formatText("vip_next_%d_2", level));
}

}  // namespace

bool CLayerVip::init() {
    setZOrder(100);
    setModal(kTouchPriority);
    buildScreen({.file = "vip/vip.xml", .tagBase = 6500, .menuZ = 20});

    const auto onVipPageClick = [this] { refreshInterface(Page::Vip); };
    const auto onFuncPageClick = [this] { refreshInterface(Page::Privileges); };
    onTap(widget<MenuItem>(this, kVipPageButton), onVipPageClick, sound::kPage);
    onTap(widget<MenuItem>(this, kPrivilegePageButton), onFuncPageClick, sound::kPage);
    const auto gotoShop = [this] { onGotoShopClick(); };
    bindButton(this, kShopButton, gotoShop, sound::kNone);
    bindCloseButton(this, kCloseButton);

    alignTopLeft(widget<Label>(this, kPackText), {192, 48});
    widget<Label>(this, kProgressText)->setDimensions({150, 14});
    for (const Tag tag : {kNextFirstText, kNextSecondText}) alignTopLeft(widget<Label>(this, tag), {350, 130});
    // The bar has no tag, so it is kept in a member. It must exist before the first
    // `refreshInterface`, which uses it unchecked.
    m_bar = addNineSlice(this, kVipBarPicture, {}, {.z = 5});

    fillPrivileges();
    refreshInterface(Page::Vip);
    return true;
}

// Row i describes level i + 1. Its labels are found by tags that rise with the row: the first row
// has 6801 and 6850, the twelfth 6812 and 6861, so the two series do not meet.
void CLayerVip::fillPrivileges() {
    constexpr Size kTextBox{350, 140};
    const CTableViewDelegate* rows = rowsOf(widget<TableView>(this, kPrivilegeList));
    for (int i = 0; i < int{kMaxVipLevel}; ++i) {
        Node* row = rows->GetItem(i);
        alignTopLeft(widget<Label>(row, kRowFirstText + i), kTextBox)->setString(firstPrivileges(i + 1));
        alignTopLeft(widget<Label>(row, kRowSecondText + i), kTextBox)->setString(secondPrivileges(i + 1));
    }
}

void CLayerVip::refreshInterface(Page page) {
    for (const Tag tag : {kPrivilegeList, kPrivilegePageMark}) showWidget(this, tag, page == Page::Privileges);
    for (const Tag tag :
         {kVipPagePanel, kVipPageMark, kLevelIcon, kBarTrack, kHeadline, kPackPanel, kPackLevelIcon, kPackPicture,
          kPackText, kShopButton, kNextLevelPanel, kProgressText, kNextFirstText, kNextSecondText}) {
        showWidget(this, tag, page == Page::Vip);
    }
    m_bar->setVisible(page == Page::Vip);

    const VipProgress vip(g_pMyInfo->vipLevel, g_pMyInfo->rechargeTotal);
    showProgress(vip);
    showGiftPack(vip.level);
    showNextLevel(vip);
}

// At level 3 with 300 recharged there are 30 points towards a goal of 50, so the bar is 303 * 30 /
// 50 = 181.8 wide. Its position moves right by half of that, 90.9, so that a centred bar keeps its
// left end at x 126.
void CLayerVip::showProgress(const VipProgress& vip) {
    for (const Tag tag : {kLevelIcon, kPackLevelIcon}) setPicture(this, tag, vipLevelPicture(vip.level));
    setText(this, kHeadline, fitted(vip.headline("vip_title")));
    setText(this, kProgressText, fitted(vip.fractionOf(vip.goal())));

    const float width = vip.shareOf(kBarSize.width);
    m_bar->setContentSize(vip.level == 0 ? Size() : Size(width, kBarSize.height));
    m_bar->setPosition(kBarStart + Point(width / 2, 0));
}

void CLayerVip::showGiftPack(unsigned level) {
    setPicture(this, kPackPicture, level == 0 ? "empty.png" : vipPackPicture(level));
    setText(this, kPackText,
            level == 0 ? getStringByName("vip_wulibaogoumai") : fitted(formatKey("vip_libaojieshao", level)));
}

// The highest level has no next one, and so no privileges text to look up: the first label then
// takes a fixed text and the second a blank. Level 0 shows the privileges of level 1.
void CLayerVip::showNextLevel(const VipProgress& vip) {
    setText(this, kNextFirstText, vip.isHighest() ? getStringByName("vip_wu") : firstPrivileges(vip.level + 1));
    setText(this, kNextSecondText, vip.isHighest() ? " " : secondPrivileges(vip.level + 1));
}

// The main state is fetched first, and without it the screen stays open. Removing the screen may
// destroy it, so the steps after that use just the local `state` and no member.
void CLayerVip::onGotoShopClick() {
    CStateMain* state = mainState();
    if (!state) return;
    removeFromParent();
    state->ChangeLayer(LAYER_SHOP);
    state->gotoLibao();
}

}  // namespace kavo
