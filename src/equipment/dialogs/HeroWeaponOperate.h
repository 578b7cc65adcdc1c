// The dialog that shows one equipment item with its attributes and set bonuses. An item that the player owns can be
// put on a hero or posted into the chat from here.
#pragma once

#include "equipment/serverWeaponInfo.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class HeroWeaponOperate : public LayerDlg, public DlgBase {
public:
    enum DlgType {
        kOfferToHero = 0,  // an owned item, which the hero puts on at once
        kOwned = 1,        // an owned item, whose wearer is chosen by comparing
        kChatLink = 2,     // a table row inside the chat's pop-up
        kViewOnly = 3,     // a table row
    };

    // The first two types take the ids, the others the row.
    static Ref<HeroWeaponOperate> create(std::uint32_t itemId, std::uint32_t unitUid, DlgType type,
                                         const WeaponCell* row = nullptr) {
        return makeInitialized<HeroWeaponOperate>(itemId, unitUid, type, row);
    }
    // View only. Null when the equipment table lacks the id.
    static Ref<HeroWeaponOperate> createForRow(std::uint32_t cellId);
    bool init(std::uint32_t itemId, std::uint32_t unitUid, DlgType type, const WeaponCell* row);

    // The dialog of a chat link goes with its pop-up, so its back button only calls this.
    void setCloseRequest(std::function<void()> request) { m_requestClose = std::move(request); }

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    bool isOwned() const { return m_type == kOfferToHero || m_type == kOwned; }
    void bindButtons();

    void refalshUI();
    void arrangeButtons();
    void showHeading();
    void showAttributeRows();
    void setWeaponDetailInfo();
    void showExplanation();

    void onBackClicked();
    void onExchangeClicked();
    void onShowClicked();
    void onEquipReply(Packet& packet);

    std::uint32_t m_itemId = 0;
    std::uint32_t m_unitUid = 0;
    DlgType m_type = kViewOnly;
    serverWeaponInfo m_item;
    std::function<void()> m_requestClose;
};

}  // namespace kavo
