// The mailbox: it lists the mails, unread ones first, and claims and deletes them.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

struct ccMailInstance;

class CLayerMail : public LayerDlg, public DlgBase {
public:
    static Ref<CLayerMail> create() { return makeInitialized<CLayerMail>(); }
    bool init();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    // A box holds up to two thousand mails, so a row is made only when it first comes into view.
    void RefreshView();
    void refreshAfterMessages();
    void fillRow(unsigned index);
    Ref<Node> makeMailRow(const ccMailInstance& mail);
    void OnBtnMailDetailClick(std::uint32_t mailId);
    void OnBtnDelClick(std::uint32_t mailId);
    void OnBtnBackClick();
    void claim(std::uint32_t mailId);
    void onClaimReply(Packet& packet);
    void onDeleteReply(Packet& packet);

    // The replies name no mail. A claim shows no busy circle, so several may be under way.
    std::deque<std::uint32_t> m_claimsUnderWay;
    // The ids of the rows, in the order listed.
    std::vector<std::uint32_t> m_listed;
    std::uint32_t m_mailBeingDeleted = 0;
};

}  // namespace kavo
