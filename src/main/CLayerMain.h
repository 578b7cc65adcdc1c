// The main frame, which lies over every main screen: the info bar at the top, the main bar and the chat button at the
// foot, the notice board and the effects that celebrate a reward.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "main/frame/BoardStrip.h"
#include "main/frame/InfoBar.h"
#include "main/frame/MainBar.h"
#include "ui/ILayer.h"

namespace kavo {

class CLayerJudge;
class Sprite;

// The main bar takes taps.
inline bool g_bMainBtnEnable = false;

class CLayerMain : public ILayer {
public:
    // The marks on the main bar, by their tags.
    enum Marker { kMiningMarker = 37, kSpaMarker = 38, kWorldBossMarker = 40 };
    enum Tag { kChatButton = 2, kHeadIconButton = 14, kChatRoomButton = 51, kVipButton = 200 };

    static Ref<CLayerMain> create() { return makeInitialized<CLayerMain>(); }
    bool init();

    // The info bar.
    void ShowMyInfo();
    void SetMoney(std::uint32_t gold, std::uint32_t crystals) { m_infoBar.SetMoney(gold, crystals); }
    void reSetMoney() { m_infoBar.reSetMoney(); }
    void reSetVip() { m_infoBar.reSetVip(); }
    void RefreshStamina(bool fresh) { m_infoBar.RefreshStamina(fresh); }
    void ChangeHeadIcon(std::uint8_t icon) { m_infoBar.ChangeHeadIcon(icon); }
    void ShowAchievePoint(std::uint32_t points) { m_infoBar.ShowAchievePoint(points); }
    void SetMyinfoVisible(bool visible) { m_infoBar.setVisible(visible); }

    // The main bar.
    bool takesBarTaps() const;
    void OnMainBtnClick(LayerTag entry);
    void webclientshopclick() { OnMainBtnClick(LAYER_SHOP); }
    // Highlights the entry and makes it the selected one.
    void selectEntry(LayerTag entry) { m_mainBar.select(entry); }
    LayerTag selectedEntry() const { return m_mainBar.selected(); }
    // Only highlights it.
    void ShowCover(LayerTag entry) { m_mainBar.ShowCover(entry); }
    Node* barButton(LayerTag entry) const { return m_mainBar.button(entry); }
    Node* GetReturnToMapBtn() const { return barButton(LAYER_MAP); }
    void showMarker(Marker marker, bool visible);

    // Chat and notices.
    void StartNewChat(bool newLines);
    void ShowBtnChatRoom(bool visible);
    void ShowBoard(const std::vector<structBoard>& lines) { m_board.show(lines); }
    void setBoardPos(bool top) { m_board.moveTo(top); }

    // Effects: for a reward, a level, the dragon's fire and an upgrade (first of the training dummy, "daocaoren").
    void PlayGetEft();
    void playLevelup();
    void playdragonfire();
    void onShowDaocaorenUpdateEft();
    void hideDaocaorenUpdateEft();

    // A battle was granted, or refused with this code.
    void OnEnterGame();
    void CombatFaild(std::uint8_t code);

    // Asks the player to rate the game (pingjia), unless the request is already open.
    void GotoPingjia();

    // The guides of the early game.
    void RefreshGuide();
    void ReturnToMap();
    void startsecondlead();
    // The war soul that the summoning guide has just won.
    void SetTutorial(std::uint32_t uid) { m_tutorialUnit = uid; }
    std::uint32_t tutorialUnit() const { return m_tutorialUnit; }

    void refresh() { refreshAnimLayer(); }
    void update(float dt) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchesEnded(TouchSet touches) override;

private:
    void playFromStart(std::string_view effectName, const EffectSetup& setup);
    void OnChangeIconClick();
    void onVipBtnClick();
    void OnShowChatLayer();
    void OnChatRoomClick();
    void awaitMapResults(float dt);
    void callback_LoadingFadeInEnd();

    InfoBar m_infoBar{*this};
    MainBar m_mainBar{*this};
    BoardStrip m_board{*this};
    // By name; each is made when it first plays.
    std::map<std::string, CEffect*, std::less<>> m_effects;
    float m_mapResultsWait = 0;
    bool m_newChat = false;
    std::uint32_t m_tutorialUnit = 0;
    WeakRef<CLayerJudge> m_judge;
    // One for the frame's life, hidden until a battle is entered.
    Sprite* m_loadingPicture = nullptr;
};

}  // namespace kavo
