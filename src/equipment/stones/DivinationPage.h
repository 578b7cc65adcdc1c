// The page of the rune-stone screen with the ring of six tarot cards, at which stones and chips are divined.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "equipment/stones/StoneMessages.h"

namespace kavo {

class CAnim;
class CEffect;
class ILayer;
class Node;
class ProgressPicture;

class DivinationPage {
public:
    static constexpr int kDivineButton = 100031;

    explicit DivinationPage(ILayer& screen) : m_screen(screen) {}

    // What is won flies to one of the two tabs.
    void build(Point stonesTab, Point chipsTab);
    // Also ends whatever is playing or in flight.
    void setVisible(bool visible);

    void onDivined(Packet& packet);
    void onJumped(Packet& packet);
    void onEffectComplete(const CAnim* effect, std::string_view movement);

private:
    struct Card {
        Node* price = nullptr;
        CEffect* flash = nullptr;
        CEffect* failure = nullptr;
        CEffect* stars = nullptr;
    };

    void buildCard(int position);
    Point markerPosition(int position) const;
    void stopEffects();
    void showCosts();
    void RefreshStoneLine();
    void divine();

    void showYield(const StoneInfo& stone, int position);
    void fly(std::string_view picture, int position, Point tab, void (DivinationPage::*onArrival)());
    void callback_getChip();
    void callback_getStone();
    void flashTab(Point tab);

    ILayer& m_screen;
    std::array<Card, kDivinationCards> m_cards;
    CEffect* m_tabArrival = nullptr;
    CEffect* m_activation = nullptr;
    ProgressPicture* m_ring = nullptr;
    std::vector<Node*> m_inFlight;
    Point m_stonesTab;
    Point m_chipsTab;
    bool m_visible = false;
};

}  // namespace kavo
