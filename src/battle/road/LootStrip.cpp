/*
 * Shows the end of m_icons, which keeps every icon added, through a fixed row of sprites that add
 * fills anew each time.
 */
#include "battle/road/LootStrip.h"

#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"

namespace kavo {

LootStrip::LootStrip() {
    for (std::size_t place = 0; place < kPlaces; ++place) {
        m_pLootStrip[place] =
            addAt(this, Sprite::create(), {.at = GetScreenPos(kFirstPlace) + Point(27 * static_cast<float>(place), 0)});
        m_pLootStrip[place]->setVisible(false);
    }
    m_pLootStripMore = addSprite(this, "combat/battle_get_little.png", {.at = GetScreenPos(362, 9, 25, 10)});
    m_pLootStripMore->setVisible(false);
}

Point LootStrip::nextPlace() const {
    // With three icons held, the fourth will land at place 9 - 4 = 5. From eight icons on the
    // answer stays place 0, as the older ones move right.
    return m_pLootStrip[kPlaces - std::min(m_icons.size() + 1, kPlaces)]->getPosition();
}

void LootStrip::add(std::string icon) {
    m_icons.push_back(std::move(icon));
    auto next = m_icons.rbegin();
    // Three icons fill places 6 to 8, the newest at 6.
    for (std::size_t place = kPlaces - std::min(m_icons.size(), kPlaces); place < kPlaces; ++place) {
        m_pLootStrip[place]->setPicture(*next++);
        m_pLootStrip[place]->setVisible(true);
    }
    const bool overflows = m_icons.size() > kPlaces;
    // Undoes the loop's showing of the last sprite: with ten icons, the mark stands beside the
    // latest eight.
    m_pLootStrip.back()->setVisible(!overflows);
    m_pLootStripMore->setVisible(overflows);
}

}  // namespace kavo
