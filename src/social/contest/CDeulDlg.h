// The duel dialog: a city that another player holds, and the challenge to its holder.
#pragma once

#include "render/Sprite.h"
#include "shop/othuserinfo.h"
#include "social/contest/BattleDetail.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

// Its parent is the contest map, which shows the result of a won duel.
class CDeulDlg : public LayerDlg, public DlgBase {
public:
    static Ref<CDeulDlg> create(const BattleDetail& city) { return makeInitialized<CDeulDlg>(city); }
    // The loading picture stays in the scene, hidden, also when the dialog goes during its fade.
    ~CDeulDlg() override;
    bool init(const BattleDetail& city);

    void update(float dt) override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void SetDetail(const BattleDetail& city);
    void showLineup();
    void showProtection();
    void onHolderInfo(Packet& packet);
    void onDuelReply(Packet& packet);
    void fadeToPlayback();
    void openPlayback();

    BattleDetail m_city;
    othuserinfo m_opponent;
    AskedPlayers m_holderLookup;
    Node* m_lineup = nullptr;
    // Over the whole screen, above the dialog, from the duel's reply to the playback; it stays in the scene, hidden.
    Ref<Sprite> m_loading;
    // From the fade to the playback on: the dialog then closes, and the duel is fought once.
    bool m_handingOver = false;
};

}  // namespace kavo
