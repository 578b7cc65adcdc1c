// Recruiting (zhaomu) friends: one view for giving and entering invite codes, one for the packs that invitations earn.
#pragma once

#include "shop/rewards/SuccessEffects.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class EditBox;
struct ccItemClass;
struct tableInvite;

class CLayerZhaomu : public LayerDlg, public DlgBase {
public:
    // Widget tags in the layout. They share one range of numbers with the tags in the .cpp, so a
    // new value must be unused in both.
    enum Button { kCloseButton = 3, kInviteTab = 4, kAwardTab = 5, kEnterCodeButton = 101 };

    static Ref<CLayerZhaomu> create() { return makeInitialized<CLayerZhaomu>(); }
    bool init();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;

private:
    enum class View { Invite, Award };

    void buildInviteView();
    void buildAwardView();
    void switchView(View view);
    bool mayEnterCode() const;
    void showCodeBox(bool shown);
    void closeCodeEntry();
    void setProsessBar();
    void refreshTableView(std::uint32_t claimedMask);
    Ref<Node> makePackCard(const tableInvite& pack, const ccItemClass& item, bool claimable);

    void onClickGetAwardByInvite() const;
    // Static, so the claim buttons need to hold only the row id.
    static void onClickGetAward(std::uint32_t rowId);

    void onInviteState(Packet& packet);
    void onCodeEntered(Packet& packet);
    void onPackClaimed(Packet& packet);

    // Null until buildInviteView() has run; switchView() relies on it.
    EditBox* m_codeBox = nullptr;
    Node* m_bar = nullptr;
    // Set from the state reply, or when the server accepts a code.
    bool m_usedCode = false;
    // Comes with the state reply alone; a claimed pack does not change it.
    std::uint32_t m_invited = 0;
    SuccessEffects m_success;
};

}  // namespace kavo
