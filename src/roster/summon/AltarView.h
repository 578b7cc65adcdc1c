// What the summon pane shows between draws: the altars with their prices and countdowns, over a dark cover.
#pragma once

#include "base/Color.h"
#include "roster/summon/Altars.h"

namespace kavo {

class Node;

class AltarView {
public:
    enum Button { kMiddleButton = 60040, kHighButton = 60041, kJobButton = 60042, kFeaturedButton = 60066 };
    static constexpr int kTagBase = 60000;

    AltarView(Node& pane, const FreeDraws& freeDraws) : m_pane(pane), m_freeDraws(freeDraws) {}

    // Once the pane has loaded its layout.
    void build();

    // The crystal altars come with the featured list's button.
    void showCrystalAltars(bool visible);
    void showJobAltar(bool visible);
    void showCover(bool visible);
    // Shows each crystal altar as free, or with its price and the time until it is free.
    void RefreshCD();

private:
    Node& m_pane;
    const FreeDraws& m_freeDraws;
    bool m_crystalAltarsShown = true;
};

// The colour of prices.
inline constexpr Color kPriceGreen{0, 255, 0};

// Fills a label with the price of a draw, or empties it when the server has named none.
void showDrawPrice(Node& screen, int label, Altar altar, DrawKind kind);

}  // namespace kavo
