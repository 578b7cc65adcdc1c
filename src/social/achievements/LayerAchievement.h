// The achievements screen. A tap on a reached achievement collects its reward.
#pragma once

#include "social/OffScreen.h"
#include "social/achievements/AchievementBook.h"
#include "social/achievements/AchievementRows.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class LayerAchievement : public LayerDlg, public DlgBase {
public:
    enum Tag {
        kBackButton = 2,
        kFirstTabPicture = 11,
        kProgressText = 21,
        kProgressBar = 23,
        kFirstTabButton = 41,
        kTitle = 3028,
    };

    // How the lobby and the social hub add the screen.
    static constexpr int kZ = 50;
    static constexpr int kScreenTag = 65535;

    static Ref<LayerAchievement> create() { return makeInitialized<LayerAchievement>(); }
    bool init();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;

private:
    TableView* tableOf(std::size_t tab);
    void prepareTabs();
    void addCover();
    void askForStates();

    void setTableType();
    void resettableviewui();
    void setAchievementProgress();

    void onTableClicked(std::size_t tab);
    void tableCellTouched(std::size_t tab, unsigned index);
    void onBackClicked();
    void onStates(Packet& packet);
    void onClaimReply(Packet& packet);
    void refreshAfterReplies();

    AchievementBook m_book;
    AchievementRows m_rows;
    OffScreenPlaces m_places;
    std::size_t m_tab = 0;
    // Lies over the tabs until the states have arrived.
    LayerDlg* m_cover = nullptr;
    std::array<CEffect*, 2> m_collectEffects{};
};

}  // namespace kavo
