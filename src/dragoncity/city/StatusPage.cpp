/*
 * Shows the player's place, stock and bomb log from the data handed in, and counts the occupation
 * down by itself. setMyInfo writes the standing and the price, refreshMyState the stock, the
 * shield buttons and the log, and both write the low protection. setOccupyTime only stores the
 * seconds left; update later turns them into bar and text. Each step of the countdown also reads
 * the player's ring from the controller, so g_pDragonMain must exist while the page is being
 * updated.
 */
#include "dragoncity/city/StatusPage.h"

#include "core/data/tables/DragonTables.h"
#include "dragoncity/CDragonMain.h"
#include "dragoncity/city/CityRules.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/LoadXml.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TimeText.h"

namespace kavo {
namespace {

constexpr float kBarLength = 352;
constexpr std::size_t kBombLogLines = 10;
constexpr Color kStockGreen{78, 198, 1};

// Both shield buttons share this handler, because the request carries the shield state held at the
// moment of the click.
void onBtnShieldClick() {
    sendWithCircle(shieldRequest(g_pDragonMain->myInfo().shieldOn));
}

void onBtnQuickBuyClick() {
    g_pDragonMain->initDragonBuyItemUI();
}

}  // namespace

bool StatusPage::init() {
    LoadXml("dragon/cityui/citymystatus.xml", this, addMenu(this, 1));
    bindButtons();
    for (const Tag tag : {kStanding, kLowProtect, kPrice, kNote}) widget<Label>(this, tag)->setFontSize(14);
    for (const Tag tag : {kBombCount, kSecondItemCount}) {
        widget<Label>(this, tag)->setHorizontalAlignment(TextAlignment::Center);
        setText(this, tag, "0", kStockGreen);
    }
    m_bar = addSprite(this, "etc/main_exp_yellow.png", {.at = {89, 539}, .z = 100, .anchor = Point{0, 0.5f}});
    // The bar stays empty until the first step of the countdown; anchored at its left edge, it
    // grows to the right.
    m_bar->setScaleX(0);
    scheduleUpdate();
    return true;
}

// A layout may leave out any of them.
void StatusPage::bindButtons() {
    if (findWidget(this, kQuickBuyButton)) bindButton(this, kQuickBuyButton, onBtnQuickBuyClick);
    for (const Tag tag : {kShieldOnButton, kShieldOffButton}) {
        if (findWidget(this, tag)) bindButton(this, tag, onBtnShieldClick);
    }
}

Point StatusPage::shieldButtonPosition() {
    const Node* button = findWidget(this, kShieldOnButton);
    return button ? button->getPosition() : Point();
}

void StatusPage::setMyInfo(const MyDragonInfo& me) {
    const std::string cityName = getStringByName(formatText("dragon_map_%d", createTag(me)));
    setText(this, kStanding, cityName + getStringByName(standingKey(me)));
    showLowProtect(me);
    // A ring without a bonus row leaves the price text as it was.
    if (const dragon::DragonData* ring = getDgBonusInfobyLv(me.ring)) {
        setText(this, kPrice, formatKey("dragon_group_price", ring->cityGold, ring->cityCrystals, ring->cityPoints));
    }
}

void StatusPage::refreshMyState(const MyDragonInfo& me) {
    refreshOpenBtn(me.shieldOn);
    showLowProtect(me);
    setNumberText(this, kBombCount, me.bombs);
    setNumberText(this, kSecondItemCount, me.secondItems);
    showBombLog(me);
}

void StatusPage::refreshOpenBtn(bool shieldOn) {
    if (Node* button = findWidget(this, kShieldOnButton)) button->setVisible(shieldOn);
    if (Node* button = findWidget(this, kShieldOffButton)) button->setVisible(!shieldOn);
}

void StatusPage::showLowProtect(const MyDragonInfo& me) {
    setText(this, kLowProtect, me.lowProtect ? formatKey("low_prot_1", me.lowProtect) : getStringByName("low_prot_2"));
}

void StatusPage::showBombLog(const MyDragonInfo& me) {
    const Ref<Sprite> page = makeRow("empty.png");
    page->setTextureRect({0, 0, 440, 350});
    const TextStyle style{.size = 16, .box = {480, 16}, .align = TextAlignment::Left, .font = kSystemFont};
    Point at{280, 120};
    for (const bombLog& line : me.bombLogs) {
        addLabel(page, line.text1 + getStringByName("dragon_city_6") + line.text2, style, {.at = at});
        at.y += 25;
    }
    // A short log keeps the page's ten lines.
    for (std::size_t line = me.bombLogs.size(); line < kBombLogLines; ++line) {
        addLabel(page, " ", style, {.at = at});
        at.y += 25;
    }
    setRows(widget<TableView>(this, kBombLog), {page});
}

void StatusPage::setOccupyTime(std::uint32_t occupiedSeconds) {
    m_nRemaindTime = occupationLeft(occupiedSeconds);
}

void StatusPage::update(float dt) {
    // Frame time gathers until it reaches a second; the next frame then takes one step.
    if (m_fTickTime < 1) {
        m_fTickTime += dt;
        return;
    }
    m_fTickTime = 0;
    setRemaindTime();
}

void StatusPage::setRemaindTime() {
    // The test keeps the unsigned count from wrapping below zero.
    if (m_nRemaindTime > 0) --m_nRemaindTime;
    // The cast makes the division fractional: 7200 s left give 0.5 and a scale of 176, where whole
    // numbers would give 0.
    m_bar->setScaleX(static_cast<float>(m_nRemaindTime) / kOccupationSeconds * kBarLength);
    if (g_pDragonMain->myInfo().ring == kOffMapRing) m_nRemaindTime = 0;
    setText(this, kTimeLeft, longTimetostringTime(m_nRemaindTime));
}

}  // namespace kavo
