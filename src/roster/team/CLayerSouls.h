// The lineup screen: the four war souls of a battle team with their totals and combinations. It is the main state's
// war-soul screen, a dialog of other screens, and the view of another player's team.
#pragma once

#include "roster/team/TeamFigures.h"
#include "roster/team/TeamSlots.h"
#include "shop/othuserinfo.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerSouls : public LayerDlg, public DlgBase {
public:
    // From a friend's lineup the player picks one war soul for a cooperation mission.
    enum class DlgType { Own, OtherPlayer, Friend };

    // The partner screen's, while it is open as a child.
    static constexpr int kPartnerScreenTag = 12345;

    static Ref<CLayerSouls> create();
    static Ref<CLayerSouls> create(DlgType type, const othuserinfo& player);
    bool init(DlgType type, const othuserinfo& player);
    // Shows another player's lineup over the screen, in place of the one shown already: a later reply replaces it.
    static CLayerSouls* showOtherPlayer(Node& screen, const othuserinfo& player, int zOrder);

    // As the main screen it has no back button.
    void setMainDlg();
    void SetTeamInfo();
    // Leaves the slots as they are.
    void SetTeamInfo2();
    // Points the summoning guide at the slot that the new war soul should take.
    void SetTutorial(std::uint32_t uid);
    void setNewPartner(unsigned slot, std::uint32_t uid);

    const Members& members() const { return m_members; }
    // The parent of a friend's lineup reads this in its `refreshlayer`; its `uid` is 0 after the back button.
    const ObjectUnitInfo& selectedUnit() const { return m_selected; }

    // Takes the choice of the war-soul picker.
    void refreshlayer() override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    bool isOwn() const { return m_type == DlgType::Own; }
    void bindButtons();
    void startOwnLineup();
    void showOtherPlayer();
    SlotPercentages CalLineUp();
    void showTeamChoice(unsigned team);
    void showCurrentTeam();

    void OnBtnDiziClick(std::uint32_t slot);
    void OnBtnDetailClick();
    void OnCheckDuiwu(unsigned team);
    void OnBtnBackClick();
    void OnBtnOKClick();
    void onBtnLittlePartnerClick();

    void onMemberChanged(Packet& packet);
    void onTeamSwitched(Packet& packet);
    void onPartners(Packet& packet);

    DlgType m_type = DlgType::Own;
    othuserinfo m_player;
    Members m_members;
    TeamSlots m_slots{*this};
    ObjectUnitInfo m_selected;
    std::uint32_t m_tappedSlot = 0;
    Attributes m_totals{};
    Partners m_partners{};
};

}  // namespace kavo
