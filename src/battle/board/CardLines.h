// Drawing a line through the combat cards in a fight: what it previews on the way, and the release that confirms or
// cancels it.
#pragma once

#include <optional>

#include "battle/BattleComponent.h"
#include "battle/board/LineLinks.h"
#include "battle/board/LinkMarkers.h"
#include "battle/board/rules/CardLine.h"

namespace kavo {

class CardLines : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;
    void onAnimEvent(CAnim& anim, std::string_view type, std::string_view movement) override;

    // A confirmed line lasts until its cards have blown up.
    const CardLine& line() const { return *m_line; }
    bool hasLine() const { return !m_line->empty(); }
    bool isAutoLineActive() const { return m_bAutoLineActive; }

    // While auto battle is switched on, these three heed only its own touches.
    void trigger_combatCardActiveBegin(Point point, bool autoLine);
    void refresh_combatCardActive(Point point, bool autoLine);
    void trigger_combatCardActiveEnd(Point point, bool autoLine);
    // Drops a line that the player, or auto battle, has half drawn.
    void cancelTouch(bool autoLine = false);

    void trigger_combatCardActiveConfirm();
    void trigger_combatCardActiveCancel();
    void clear_combatCardActive();
    bool check_combatCard_Available(int slot) const;
    bool check_combatCard_Cancel(int slot) const { return m_line->isRetrace(slot); }
    // Empties the confirmed line and returns the slots that it used up.
    SlotMask takeUsedSlots();

    // Every frame: the rest of the line follows the pulse of its first card.
    void pulseLine();
    void show_combatCardLinePreview(bool on);
    // Hides the links that the line can no longer use; it shows none.
    void refresh_combatCardLinePreview();

private:
    void addCard(int slot);
    void removeLastCard();
    void readyHeroes();
    void stopThrob(int slot);
    void previewLine();
    void previewHeal();
    void finishTouch();
    void clear_combatCardEffectActiveLoop();

    std::optional<CardLine> m_line;
    LineLinks m_links;
    LinkMarkers m_pCardLinkPreview{};
    PerSlot<CEffect*> m_pCardSelectEffect{};
    PerSlot<CEffect*> m_pCardActiveEffect{};
    bool m_bAutoLineActive = false;
};

}  // namespace kavo
