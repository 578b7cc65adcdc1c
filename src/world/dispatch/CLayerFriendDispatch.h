// The picker of a borrowed hero, a child of the party screen. One tab lists the friends' teams, the other the heroes
// that the server offers.
#pragma once

#include <map>

#include "shop/othuserinfo.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerCooperation;
class CLayerSouls;
struct friendcell;

class CLayerFriendDispatch : public LayerDlg, public DlgBase {
public:
    enum Tag {
        kBackButton = 50030,
        kFriendList = 50037,
        kOfferList = 50038,
        kFriendsTab = 50200,
        kOffersTab = 50201,
        kOfferNote = 50400,
        kNewListButton = 50401,
        kTitle = 173654,
    };

    static Ref<CLayerFriendDispatch> create() { return makeInitialized<CLayerFriendDispatch>(); }
    bool init();

    // The party screen reads this in its `refreshlayer`; 0 after a back button.
    std::uint32_t chosenUid() const;

    // Hands over to the party screen, which removes the picker.
    void refreshlayer() override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    CLayerCooperation* partyScreen() const;
    void OnBtnCheckClick(Tag tab);

    void onFriendList();
    void onFriendsTeam(Packet& packet);
    Ref<Node> makeFriendRow(const friendcell& lender, int index);
    void ShowTeam(const othuserinfo& lender);

    void onOffers(Packet& packet);
    Ref<Node> makeOfferRow(const ObjectUnitInfo& hero, int index);
    void OnBtnRequestClick(const ObjectUnitInfo& hero);
    void OnBtnSoulClick(const ObjectUnitInfo& hero);

    AskedPlayers m_lenderLookups;
    std::map<std::string, othuserinfo> m_friendsByName;
    WeakRef<CLayerSouls> m_lineupView;
    std::uint32_t m_takenOffer = 0;
};

}  // namespace kavo
