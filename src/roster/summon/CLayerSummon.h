// The summon pane of the shop, where new war souls are drawn ("chou") at the altars, one or ten at a time. Its parent
// reads the server's replies and passes them on.
#pragma once

#include <optional>

#include "roster/summon/AltarView.h"
#include "roster/summon/SummonReveal.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerSummon : public LayerDlg {
public:
    enum ResultButton {
        kShareButton = 120001,
        kDetailButton = 120002,
        kAgainButton = 120003,
        kTenButton = 120004,
        kShareTenButton = 120005,
        kTenAgainButton = 120006,
        kBackButton = 120007,
    };

    // Every kind gives the same pane.
    static Ref<CLayerSummon> create(std::uint8_t /*kind*/) { return makeInitialized<CLayerSummon>(); }
    bool init();

    void setFreeDraws(const FreeDraws& draws);
    void noteDraw(Altar altar, std::uint8_t paidFlag) { m_freeDraws.noteDraw(altar, paidFlag); }
    // Whether a drawn war soul belongs to the draw under way; the server may repeat a result, or send one unasked.
    bool takesResult(const ObjectUnitInfo& unit) const { return m_reveal.takes(unit); }
    // One drawn war soul. The reveal starts when the draw is complete.
    void SetUnitInfo(const ObjectUnitInfo& unit);
    // After a refusal these two bring back the crystal altars and the job altar.
    void resetbtn();
    void showSummon() { m_altars.showJobAltar(true); }

    void onQuickSwitch(int kind);
    void OnBtnSelTypeClick(AltarView::Button button);
    void startSummonPick(DrawKind kind, Altar altar);

    void onExit() override;
    void update(float dt) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    // One result waits in its phase only until its buttons appear.
    enum class Phase { Idle, Revealing, TenShown, OneShown };

    void bindAltarButtons();
    void buildResultButtons();
    void startGuide();

    void SetType(Altar altar) { m_currentAltar = altar; }
    void openAltarDialog(Altar altar);
    void OnBtnBackClick();
    void OnBtnRexiaoClick();
    void OnBtnLuClick();
    void OnBtnLu10Click() { drawAtCrystalAltar(DrawKind::Ten); }
    void drawAtCrystalAltar(DrawKind kind);
    void requestDraw(DrawKind kind, Altar altar, bool paid);
    void hideSummon();
    void removeLayerSummonJob();

    void countDown(float dt);
    void offerResultButtons();
    void setChouEnable(bool enabled);
    void setButtonVisible(bool visible);
    void showDetail(const ObjectUnitInfo& unit);
    void onClickLookDetail() { showDetail(m_reveal.shownUnit()); }
    void onClickShareToFriends();
    void onClickChou1();
    void onClickChou10();
    void onClickBack();
    void clearTenAnimi() { m_reveal.reset(); }

    FreeDraws m_freeDraws;
    float m_sinceTick = 0;
    AltarView m_altars{*this, m_freeDraws};
    SummonReveal m_reveal{*this};
    Phase m_phase = Phase::Idle;
    float m_resultSeconds = 0;

    Altar m_currentAltar = Altar::Middle;
    std::optional<Altar> m_lastJobAltar;  // while the last draw was one at a job altar
    bool m_waiting = false;
    WeakRef<Node> m_altarDialog;
    WeakRef<Node> m_jobChooser;
    // Opened on the scene, above the main bar's screens, so it is closed with the pane.
    WeakRef<Node> m_featuredList;
};

}  // namespace kavo
