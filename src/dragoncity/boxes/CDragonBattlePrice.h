// The prize of a won fight: its two fixed amounts, and four boxes of which the player may open two. The others then
// open by themselves, for show only.
#pragma once

#include <array>

#include "core/data/tables/DragonTables.h"
#include "ui/LayerDlg.h"

namespace kavo {

class MenuItem;

class CDragonBattlePrice : public LayerDlg {
public:
    enum Tag {
        kCloseButton = 2,
        kFirstBox = 3,
        kWonGold = 8,
        kWonPoints = 9,
        kTipNoneOpened = 7,
        kTipOneOpened = 10,
        kTipTwoOpened = 11,
    };
    static constexpr std::size_t kBoxCount = 4;

    static Ref<CDragonBattlePrice> create() { return makeInitialized<CDragonBattlePrice>(); }
    bool init();
    // The boxes that open by themselves show rows of the table with this id.
    void setRewardBoxId(std::uint32_t id) { m_rewardBoxId = id; }
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;

    void setnormalWin(std::uint32_t gold, std::uint32_t points);
    // Opens the box that was tapped last.
    void ShowGift(const dragon::DgbaoxiangReward& reward);
    // The window cannot be closed until a box has opened or been refused.
    void allowClosing();

private:
    struct Box {
        MenuItem* button = nullptr;
        CEffect* idle = nullptr;
        CEffect* opening = nullptr;
        WeakRef<Node> display;
        bool openedByPlayer = false;

        void open() const;
    };

    void buildBox(std::size_t index);
    void onGiftClick(std::size_t index);
    static void onCloseClick();

    void callbackopen(std::size_t index);
    void setGiftByidx(std::size_t index);
    void setGiftDetail(const dragon::DgbaoxiangReward& reward, std::size_t index);
    void showTip(std::size_t opened);

    std::array<Box, kBoxCount> m_boxes;
    CEffect* m_successEffect = nullptr;
    std::uint32_t m_rewardBoxId = 0;
    std::size_t m_selected = 0;
    // Of the boxes the player has opened; once both are, the count is 3 and the window opens the rest.
    std::size_t m_openedCount = 0;
    // Of the selected box, while it is opening.
    dragon::DgbaoxiangReward m_reward;
    bool m_opening = false;
};

}  // namespace kavo
