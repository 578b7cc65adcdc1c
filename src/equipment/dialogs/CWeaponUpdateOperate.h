// The dialog in which one item is strengthened for gold, step by step or in an automatic loop. After each success it
// calls `refreshlayer` on the screen that is its parent.
#pragma once

#include "equipment/dialogs/StrengthenEffects.h"
#include "equipment/serverWeaponInfo.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

struct StrengthenReply;

class CWeaponUpdateOperate : public LayerDlg, public DlgBase {
public:
    static Ref<CWeaponUpdateOperate> create(const serverWeaponInfo& item) {
        return makeInitialized<CWeaponUpdateOperate>(item);
    }
    bool init(const serverWeaponInfo& item);

    void update(float dt) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void bindButtons();
    void prepareFigures();

    void reflashUI();
    void showAttributeRows(bool hasRisen);
    void hideShowBtn();
    void assertWeaponMaxLv();
    void disableStrengthening();
    void showStopButton(bool visible);

    void onBackClicked();
    void onUpdateClicked();
    void onAutoWeaponUpdateClick();
    void onStopAutoWeaponUpdateClick();
    void executeWeaponUpdate();
    void offerAutoAgain();
    bool canAfford() const;

    void onStrengthened(const StrengthenReply& reply);
    void onRefused(std::uint8_t result);

    serverWeaponInfo m_item;
    serverWeaponInfo m_before;  // the last success
    std::uint32_t m_cost = 0;
    StrengthenEffects m_effects;
    bool m_looping = false;
    // The auto button works once, until the player stops the loop or makes up for the gold that stopped it.
    bool m_autoUsed = false;
    bool m_goldShort = false;
};

}  // namespace kavo
