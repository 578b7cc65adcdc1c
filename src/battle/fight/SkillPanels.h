// The panels that a tap on a hero's icon opens to tell of its skills and cast the active one, and the marks on the
// icons of those who can cast.
#pragma once

#include <array>

#include "battle/BattleComponent.h"

namespace kavo {

class Sprite;
struct Hero;

class SkillPanels : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    // Hands the touch to the three operations below, by its phase.
    void touchHeroIcons(Point point, TouchPhase phase);
    void trigger_playerIconTouchedBegin(Point point);
    void refresh_playerIconTouched(Point point);
    // Opens the panel of the hero whose icon the finger leaves.
    void trigger_playerIconTouchedEnd(Point point);
    void trigger_magicUITouched(Point point, TouchPhase phase);

    bool isPanelOpen() const { return m_pOpenHero != nullptr; }
    void closePanel();

    void refreshReadyMarks();
    void hideReadyMarks();

    // Where the guide points. Null for an empty slot.
    Sprite* castButton(int slot) const { return m_panels.at(slot).castButton; }

private:
    struct Panel {
        Sprite* cutIn = nullptr;  // null when the hero has no such picture
        Node* info = nullptr;
        Sprite* castButton = nullptr;
        Sprite* cancelButton = nullptr;
        CEffect* readyMark = nullptr;
    };

    void buildPanel(const Hero& hero);
    const Hero* heroIconAt(Point point) const;
    void openPanel(const Hero& hero);
    void pressIcon(const Hero* hero);
    void trigger_magicCastConfirmTouched(Point point, TouchPhase phase);
    void trigger_magicCastCancelTouched(Point point, TouchPhase phase);

    std::array<Panel, kTeamSize> m_panels{};
    Sprite* m_pSkillPanel = nullptr;
    const Hero* m_pOpenHero = nullptr;
    const Hero* m_pPressedHero = nullptr;
};

}  // namespace kavo
