/*
 * Keeps a small menu button in step with one star gift and opens that gift's reward dialog when
 * tapped. build() must run first, since setGift() writes to the label it creates. setGift()
 * remembers the id that a tap hands to the dialog, and closeDialog() takes that dialog away again.
 */
#include "world/StarGiftButton.h"

#include "core/data/CMyInfo.h"
#include "shop/BonusDetail.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/text/Format.h"
#include "world/CLayerStarReword.h"

namespace kavo {

void StarGiftButton::build(Menu* menu) {
    m_button = addAt(menu, MenuItem::createWithImages(Sprite::createOrBlank("starreward/map_small_star.png")),
                     {.at = GetScreenPos(340, 99, 125, 52)});
    m_button->setBtnType(MenuItem::kGrow);
    onTap(m_button, [this, menu] { OnStarGiftClick(*menu->getParent()); });
    m_button->setVisible(false);
    m_count = addLabel(m_button, "", {.size = 20}, {.at = {90, 37}});
}

void StarGiftButton::setGift(const BonusDetail* gift) {
    // Without a gift, the id, map range and target all come from a default row, so no figure of
    // the former gift stays behind.
    const BonusDetail shown = gift ? *gift : BonusDetail{};
    m_giftId = shown.id;
    const std::uint32_t gained = g_pMyInfo->GetStarByGift(shown.firstMapId, shown.lastMapId);
    m_count->setString(formatText("%d / %d", gained, shown.starsNeeded));
}

void StarGiftButton::OnStarGiftClick(Node& screen) {
    CLayerStarReword* dialog = screen.addChild(CLayerStarReword::create(), 1000);
    dialog->SetRewordByGiftId(m_giftId);
    m_dialog = dialog;
}

bool StarGiftButton::closeDialog() {
    if (!m_dialog) return false;
    std::exchange(m_dialog, nullptr)->removeFromParent();
    return true;
}

}  // namespace kavo
