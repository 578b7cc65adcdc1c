// The effects that a guide step can play. They live in the overlay's animation list.
#pragma once

#include <string_view>

#include "ui/guide/GuideStep.h"

namespace kavo {

class CAnim;
class CEffect;
class ILayer;

class GuideEffects {
public:
    explicit GuideEffects(ILayer& overlay);

    void hideAll();
    void play(GuideEffect kind, Point at);
    void onMovementEvent(const CAnim* anim, std::string_view type, std::string_view movementId);

    // The sign that a tap continues.
    void showTapSign();
    void placeTapSign(Point at);

private:
    void showHand(Point at);

    ILayer& m_overlay;
    CEffect* m_arrow;
    CEffect* m_cardTurn;
    CEffect* m_apGained;
    CEffect* m_apSpent;
    CEffect* m_apCast;
    CEffect* m_cancelPath;
    CEffect* m_hand;
    CEffect* m_tapSign;
};

}  // namespace kavo
