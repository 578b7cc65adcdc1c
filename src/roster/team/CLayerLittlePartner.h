// The partner screen, a child of the lineup screen. Partners do not fight, but they lend the team a share of their
// attributes and help to complete its combinations.
#pragma once

#include <optional>

#include "roster/team/TeamFigures.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerSouls;

class CLayerLittlePartner : public LayerDlg, public DlgBase {
public:
    static Ref<CLayerLittlePartner> create();
    bool init();

    // The lineup screen's totals.
    void setMenuInfo(const Attributes& totals);
    const Partners& partners() const { return m_partners; }

    // The picker calls the first three in turn on OK, and the last when it is left.
    void setSelPartner(std::uint32_t uid);
    void setCurSelPartnerInfo();
    void refreshMenuInfo();
    void refreshPartnerInfo();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    enum class Page { Figures, Combinations };

    struct Change {
        unsigned slot = 0;
        std::uint32_t previous = 0;
    };

    CLayerSouls* lineup() const;
    void assignPartner(unsigned slot, std::uint32_t uid);
    void refreshLayerInfo();
    void setMenuType(Page page);
    SlotPercentages refreshTabelView(const Members& members);
    void getInfoFromTabel(const Members& members, const SlotPercentages& percentages);
    void onPartnerSet(Packet& packet);

    void onBtnPartnerClick(unsigned slot);
    void selectPartner();
    void onCheck(Page page);
    void onBtnRuleClick();
    void onBtnBackClick();

    Page m_page = Page::Figures;
    Attributes m_totals{};
    Partners m_partners{};
    unsigned m_selectedSlot = 0;
    std::optional<Change> m_unconfirmed;
};

}  // namespace kavo
