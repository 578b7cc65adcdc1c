// The training rooms, where heroes gain experience with time. The upper panel shows the current room, and the slots
// below it a page of four.
#pragma once

#include "equipment/training/TrainingFigures.h"
#include "equipment/training/TrainingProgress.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerSoulList;

class HeroTraining : public LayerDlg, public DlgBase {
public:
    static Ref<HeroTraining> create() { return makeInitialized<HeroTraining>(); }
    HeroTraining();
    ~HeroTraining() override;
    bool init();

    // Redraws everything.
    void refalshUI();
    // The layout has no buttons for the second page of rooms.
    void onPageUpClicked() { turnToPage(0); }
    void onPageDownClicked() { turnToPage(1); }

    void setVisible(bool visible) override;
    void onExit() override;
    // The picker has been answered.
    void refreshlayer() override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;
    void callback_avatar(CAvatar* avatar, unsigned event, int index) override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void bindButtons();
    void declareGuide();

    // Unless `full`, the trainee's figure, bar and countdown are left running.
    void reflashup(bool full);
    void showCourse(const serverScarecrowInfo* record);
    void showTrainee(const serverScarecrowInfo& record);
    void showReceivable(bool receivable);
    void reflashdownslot();
    // Ticks the box of the current room.
    void setRoomBtnType();
    std::uint8_t roomAt(int slot) const;
    void turnToPage(std::uint8_t page);

    void onRoomClick(int slot);
    void openPicker();
    void onAccelerateClicked();
    void onReceiveClicked();
    void onBackClicked();

    void onRooms();
    void onStarted(Packet& packet);
    void onUpgraded(Packet& packet);
    void onEnded(Packet& packet);
    void zeroCountdowns(std::uint8_t room);

    std::uint8_t m_room = 0;
    std::uint8_t m_page = 0;
    WeakRef<CLayerSoulList> m_picker;
    TrainingFigures m_figures{*this};
    TrainingProgress m_progress{*this, [this] { refalshUI(); }};
};

}  // namespace kavo
