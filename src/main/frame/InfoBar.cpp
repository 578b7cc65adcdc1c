/*
 * Writes the figures of g_pMyInfo into tagged widgets of the main frame and runs the stamina
 * countdown. showProfile() fills in most of the bar at once, while the smaller methods redo a
 * single part. RefreshStamina() decides whether the countdown runs; update() then calls it about
 * once a second, and the seconds are counted down in g_pMyInfo itself. The VIP picture is created
 * here and has no tag in the list, so its visibility is handled separately.
 */
#include "main/frame/InfoBar.h"

#include <algorithm>

#include "core/data/CMyInfo.h"
#include "shop/vip/VipProgress.h"
#include "social/PlayerPictures.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"
#include "ui/text/TimeText.h"

namespace kavo {
namespace {

// Everything that belongs to the bar, the layout's backgrounds and buttons included. The achievement points stay.
constexpr int kAllTags[] = {1, 12, 13, 14, 20, 21, 22, 23, 24, 25, 26, 42, 43, 46, 47, 61, 62, 99, 200, 201};

constexpr float kNameLeft = 101;
// The bars' pictures are one point wide.
constexpr float kBarLength = 118;
constexpr Point kAnchorLeft{0, 0.5f};
constexpr std::uint32_t kShortenGoldFrom = 100'000;
constexpr std::uint32_t kShortGoldUnit = 10'000;

}  // namespace

void InfoBar::build() {
    setText(m_frame, kExpCaption, getStringByName("rongyu"), {255, 206, 51});
    setText(m_frame, kStaminaCaption, getStringByName("tili"), {81, 220, 0});
    setTextKey(m_frame, kCountdownCaption, "huifushijian");
}

void InfoBar::update(float dt) {
    if (!m_countingDown) return;
    m_sinceCount += dt;
    if (m_sinceCount <= 1) return;
    // What exceeds one second is dropped, so a frame of three seconds still takes only one second
    // off.
    m_sinceCount = 0;
    RefreshStamina(false);
}

void InfoBar::showProfile() {
    const CMyInfo& me = *g_pMyInfo;
    Node* name = widget(m_frame, kName);
    setText(name, me.name);
    // Needs the width of the text just set. Adding half of it holds the left edge of a centred
    // label at 101: a name 60 wide goes to 131.
    name->setPositionX(kNameLeft + name->getContentSize().width / 2);
    setText(m_frame, kLevel, formatText("%02d", me.level));
    showStaminaLabel(me.stamina);
    SetPercent(kExpBar, me.GetNextLevelUpPercent());
    reSetMoney();
    reSetVip();
    ChangeHeadIcon(me.headIcon);
}

void InfoBar::SetMoney(std::uint32_t gold, std::uint32_t crystals) {
    // 99,999 is written out in full, while 123,456 is passed on as 12 units of ten thousand, with
    // the remainder cut off.
    setText(m_frame, kGoldLabel,
            gold < kShortenGoldFrom ? std::to_string(gold) : formatKey("middlemoney", gold / kShortGoldUnit));
    setNumberText(m_frame, kCrystalLabel, crystals);
}

void InfoBar::reSetMoney() {
    SetMoney(g_pMyInfo->gold, g_pMyInfo->crystals);
}

void InfoBar::reSetVip() {
    // The old picture has to go before the new one is added, or the two would lie on top of each
    // other.
    if (m_vipPicture) m_vipPicture->removeFromParent();
    m_vipPicture =
        addSprite(m_frame, vipLevelPicture(g_pMyInfo->vipLevel), {.at = {280, 782.5f}, .z = 100, .scale = 1.1f});
    // The level can change while the bar is hidden, so the new picture takes over the state that
    // setVisible() last stored.
    m_vipPicture->setVisible(m_visible);
}

void InfoBar::ChangeHeadIcon(std::uint8_t icon) {
    setPicture(m_frame, kHeadIcon, headIconPicture(icon));
}

void InfoBar::ShowAchievePoint(std::uint32_t points) {
    setNumberText(m_frame, kAchievementPoints, points);
}

void InfoBar::RefreshStamina(bool fresh) {
    CMyInfo& me = *g_pMyInfo;
    // This flag is what lets update() go on; at full stamina the countdown stops until a later
    // call finds stamina missing.
    m_countingDown = me.stamina < kFullStamina;
    if (fresh) {
        // Fresh figures start a whole new second, and their seconds are shown as they came.
        m_sinceCount = 0;
    } else if (m_countingDown && me.secondsToNextStamina > 0) {
        // The count stops at zero and waits there for new figures.
        --me.secondsToNextStamina;
    }
    ShowStamina(m_countingDown ? me.secondsToNextStamina : 0, me.stamina);
}

void InfoBar::ShowStamina(std::uint32_t secondsToNext, std::uint32_t stamina) {
    // The cast comes before the division, because whole numbers would give 0 for any stamina short
    // of full.
    SetPercent(kStaminaBar, static_cast<float>(stamina) / kFullStamina);
    showStaminaLabel(stamina);
    setText(m_frame, kStaminaCountdown, minutesSeconds(secondsToNext));
}

void InfoBar::showStaminaLabel(std::uint32_t stamina) {
    setText(m_frame, kStamina, formatText("%02d/%d", stamina, kFullStamina));
}

void InfoBar::SetPercent(Tag bar, float fraction) {
    Node* filling = widget(m_frame, bar);
    // Scaling works from the anchor, so with the anchor on the left edge the bar grows to the
    // right only.
    filling->setAnchorPoint(kAnchorLeft);
    // A fraction of 0.5 makes the bar 59 points long. Anything above 1, such as stamina beyond
    // kFullStamina, stays at 118.
    filling->setScaleX(std::min(fraction, 1.0f) * kBarLength);
}

void InfoBar::setVisible(bool visible) {
    m_visible = visible;
    for (const int tag : kAllTags) {
        // Tags without a node in the frame are passed over.
        if (Node* part = findWidget(m_frame, tag)) part->setVisible(visible);
    }
    if (m_vipPicture) m_vipPicture->setVisible(visible);
}

}  // namespace kavo
