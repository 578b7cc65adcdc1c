// What the login gift and the online-time gift share: they claim the first gift of their kind, and close on success.
#pragma once

#include "shop/BonusDetail.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class GiftDialog : public LayerDlg, public DlgBase {
public:
    static constexpr int kCloseButton = 1;
    // Where the details of a war soul on the gift open.
    static constexpr int kGiftUnitDetailZ = 1000;

    // A successful claim of any kind closes the dialog.
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

protected:
    explicit GiftDialog(GiftKind kind) : m_kind(kind) {}

    void buildDialog(std::string_view layout, std::string_view animLayer);
    // The server may replace these, even by none, while the dialog is open.
    const std::vector<BonusDetail>& gifts() const;
    void claimFirstGift() const;

private:
    void CloseDlg() { removeFromParent(); }

    GiftKind m_kind;
};

}  // namespace kavo
