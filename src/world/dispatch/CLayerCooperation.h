// The party screen of the cooperation mode: one hero of the player's own and three borrowed ones set out on a run.
#pragma once

#include "ui/DlgBase.h"
#include "world/dispatch/BuffBoard.h"
#include "world/dispatch/DispatchRules.h"
#include "world/dispatch/PagedScreen.h"
#include "world/dispatch/PartyView.h"

namespace kavo {

class CLayerFriendDispatch;
class CLayerSoulList;

class CLayerCooperation : public PagedScreen, public DlgBase {
public:
    enum Tag {
        kFirstSlotButton = 40011,
        kBackButton = 40030,
        kLeftArrow = 42006,
        kStarCounter = 42010,
        kResetButton = 43020,
        kStartButton = 43021,
        kNotesButton = 43022,
        kNoteCounterBackground = 43026,
        kTriesLeft = 43030,
        kNoteCounter = 43040,
    };

    static Ref<CLayerCooperation> create() { return makeInitialized<CLayerCooperation>(); }
    bool init();

    // What the hero would gain from lineups in the slot that is being filled.
    CandidateBonus CalObjLineup(const ObjectUnitInfo& unit) const;

    // A picker has finished.
    void refreshlayer() override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void bindButtons();
    void showCounters();
    // Each removes its picker and gives the `uid` of the hero to send for, or 0.
    std::uint32_t closeFriendPicker();
    std::uint32_t closeOwnPicker();

    void OnBtnDiziClick(std::uint32_t slot);
    void OnBtnGoClick();

    void onSlotReply(Packet& packet);
    void onResetReply(Packet& packet);
    void onStartReply(Packet& packet);

    PartyView m_party{*this};
    BuffBoard m_buffs{*this, kStarCounter};
    WeakRef<CLayerSoulList> m_ownPicker;
    WeakRef<CLayerFriendDispatch> m_friendPicker;
    std::uint32_t m_targetSlot = 0;  // 1 to 4 while a picker is open
};

}  // namespace kavo
