// The stages of one group, over their chapter: first as a list, then one of them in detail. Battles and sweeps of the
// story start here.
#pragma once

#include <array>

#include "ui/DlgBase.h"
#include "world/map/StoryDialog.h"
#include "world/stage/StageCells.h"

namespace kavo {

class CEffect;
class StagePanel;
struct SweepReply;

class CLayerMapQuest : public StoryDialog, public DlgBase {
public:
    // `onClosed` runs when the dialog removes itself.
    static Ref<CLayerMapQuest> create(std::function<void()> onClosed = {}) {
        return makeInitialized<CLayerMapQuest>(std::move(onClosed));
    }
    bool init(std::function<void()> onClosed);

    // Lists the stages of the group with that key.
    void additemByMapid(std::uint32_t groupKey);
    // Removes the story page, as after a refusal for lack of stamina (tili).
    void OpenNoTili();
    void showBackButtons(bool visible);
    void closeStarGiftDialog() { m_starGift.closeDialog(); }

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    void QuestCellClick(std::uint32_t mapId);
    void ShowQuestDetail(const Mapdiaoluounit& stage);
    void addBossBadge(const Mapdiaoluounit& stage);
    void questdetailclick();
    void ReturnToMain();
    void deletedlg();

    void onEnterMapClick(std::uint32_t mapId);
    void GameStartClick();
    void CreateStoryDlg(const std::string& text);
    void BossStartClick();

    void GameSDTenClick();
    void GameLGClick();
    void showSweepResult(const SweepReply& reply);
    void celebrateSweep();
    void GameSDOkClick();

    std::function<void()> m_onClosed;
    StageCells m_cells;
    MenuItem* m_listBackButton = nullptr;
    MenuItem* m_detailBackButton = nullptr;

    std::uint32_t m_selectedStage = 0;
    WeakRef<StagePanel> m_detail;
    WeakRef<Node> m_bossBadge;
    WeakRef<Node> m_storyPage;
    WeakRef<Node> m_sweepPanel;
    std::array<CEffect*, 2> m_sweepEffects{};
};

}  // namespace kavo
