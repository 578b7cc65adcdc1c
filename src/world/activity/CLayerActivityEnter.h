// The stage entry, the last step before an activity battle: the map's enemy, figures and rewards, and the buffs and
// further challenges that can be bought for it.
#pragma once

#include <memory>

#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"
#include "world/activity/ActivityMessages.h"
#include "world/activity/RewardPreview.h"

namespace kavo {

class CEffect;
class Label;
struct Mapdiaoluounit;

class CLayerActivityEnter : public LayerDlg, public DlgBase {
public:
    enum Tag {
        kAttackPicture = 1,
        kDefencePicture,
        kNameLabel,
        kEnemyHead,
        kStaminaLabel,
        kStartButton,
        kFirstStar,
        kLevelLabel = 10,
        kAttackCompanion = 13,
        kDefenceCompanion,
        kOwnedStonesLabel,
        kAttackLabel,
        kDefenceLabel,
        kExpLabel,
        kGoldLabel,
        kStonesLabel,
        kBuyAttackButton,
        kBuyDefenceButton,
        kBackground = 100,
        kCloseButton = 102,
        kAddChallengeButton,
    };

    // `row` is the difficulty's place in the activity list.
    static Ref<CLayerActivityEnter> create(std::size_t row) { return makeInitialized<CLayerActivityEnter>(row); }
    bool init(std::size_t row);

    // The opener calls it once, at once.
    void SetMapid(std::uint32_t mapId);
    // Cuts the row's two bonuses down to their caps and shows them.
    void SetProtectPercent();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;

private:
    void showTheme(int type);
    void showFigures(const Mapdiaoluounit& map);
    void arrangeForRescue(const Mapdiaoluounit& map);
    void showRewards(const Mapdiaoluounit* map, float shift);
    void showEnemy(std::uint32_t shieldId);
    void showBadge(bool shown);
    void showOwnedStones();

    void OnAddClick(MessageId request) const;
    void onBuffBought(const BuyBuffReply& reply, bool isAttack);
    void AddChallCount();
    void GameStart() const;

    std::size_t m_row = 0;
    std::uint32_t m_mapId = 0;
    RewardPreview m_rewards;
    // Plays over the buff just bought; one more purchase starts it again.
    CEffect* m_buffEffect = nullptr;
    Node* m_enemyBadge = nullptr;
    // Only in the rescue, whose second buff buys time.
    Label* m_timeLabel = nullptr;
    std::uint32_t m_baseSeconds = 0;
};

}  // namespace kavo
