// The state that the player lives in between battles: one scene with the main frame and one of the main screens. It
// is built anew after every battle, and a main screen on every visit. Server messages go through hub/Hub.h.
#pragma once

#include <array>
#include <optional>

#include "core/data/WallCountdown.h"
#include "core/net/RequestPacer.h"
#include "core/state/IState.h"
#include "main/LayerTag.h"
#include "roster/detail/DetailMode.h"
#include "ui/CNetMsgDelegate.h"
#include "ui/ILayer.h"

namespace kavo {

class CLayerChat;
class CLayerDetail;
class CLayerMain;
class CLayerShowDlg;
class CLayerSoulList;
struct Guaiwutujian;
struct ObjectUnitInfo;
struct othuserinfo;
struct UnitInfoBase;
enum class ShopSwitch;

class CStateMain : public IState, public CNetMsgDelegate {
public:
    CStateMain();

    bool isLoaded() const { return m_frame != nullptr; }
    // Exists from `Load` on, and so for every message handler and screen.
    CLayerMain& frame() const { return *m_frame; }
    LayerTag currentTag() const { return m_currentTag; }

    // The main screen of that class, or null. One that has been left lives on until the next frame.
    template <class Screen>
    Screen* screen() const {
        for (const WeakRef<ILayer>& slot : m_screens) {
            if (auto* match = dynamic_cast<Screen*>(slot.get())) return match;
        }
        return nullptr;
    }

    ILayer* screenAt(LayerTag tag) const { return m_screens.at(tag).get(); }

    // Returns the screen when this call made it or it was current already, else null. The main bar is not touched.
    ILayer* ChangeLayer(LayerTag tag);
    // The same, and selects `entry` on the main bar.
    ILayer* goTo(LayerTag tag, LayerTag entry);
    ILayer* goTo(LayerTag tag) { return goTo(tag, tag); }

    // The dragon city has a controller, `g_pDragonMain`, in place of a screen. It brings its own top bar.
    void CreateDragonMain();
    void DeleteDragonMain();

    // Each does nothing unless the lobby exists. Zhanhun are the war souls, fuwen the rune stones.
    void checkNextLead();
    void OpenZhanhun();
    void OpenSoulLevelup();
    void OpenSoulSkill();
    void OpenEquipChange();
    void OpenWeaponQianghua();
    void OpenFuwen();
    void GotoFrag();
    void GotoHecheng();

    // The one hero detail page, which lies over everything. Without it the calls that follow do nothing.
    bool createDetail(DetailMode mode, const othuserinfo* other = nullptr);
    void delDetail();
    void hideDetail();
    bool hasDetail() const { return detail() != nullptr; }
    void setDetail(const ObjectUnitInfo& unit);
    void setDetail(const UnitInfoBase& unit);
    void setDetail(const Guaiwutujian& monster);
    void show();
    void changPos();
    void hideChange();
    void setOwner(ILayer* owner);
    void playEvoEffect(unsigned kind);

    // The lineup screen that was made last, be it the main screen or a dialog; null once it is gone.
    ILayer* soulScreen() const { return m_soulScreen.get(); }
    void setSoulScreen(ILayer* screen) { m_soulScreen = screen; }
    // Makes `owner`, or else the lineup screen, the parent and the owner of the picker.
    void setSoulListOwner(const Ref<CLayerSoulList>& list, ILayer* owner = nullptr);

    // The shop's recharge and gift-pack tabs. They follow `ChangeLayer(LAYER_SHOP)`, and select the map's bar entry.
    void gotoChongzhi();
    void gotoLibao();
    // Changes to the shop and to any tab but the gift packs.
    void gotoFuncByTag(ShopSwitch tab);

    // Changes to the social hub and opens the map of the stronghold contest on it, unless that is open.
    void GotoBattleMap();

    // Has the world map close the dialog of a star gift.
    void DeleteLevelDlg();

    // Fades to the loading picture, after which the frame calls `ChangeStateCombat`.
    void MainEnterGame();
    void ChangeStateCombat();

    // Takes away the cover that hides the game from a player who has no hero yet.
    void clearBlack();
    // Counts down to the next rotation of the mystery shop's offers.
    void startMysteryShopCountdown(std::uint32_t seconds);

    // The chat panel and the pop-up of a chat link; each is null unless it is open.
    CLayerChat* chatPanel() const;
    CLayerShowDlg* showDialog() const;
    void ShowLayerChat();
    void CloseLayerChat();
    // Opens the panel if need be, in private mode with that partner.
    void Whisper(const std::string& name);
    // Takes the text and the two numbers of a link.
    void CreateShowDlg(std::string_view kind, std::uint32_t id, std::uint32_t ownedId);

    // For the chat panel.
    void StartChatShaning(bool newLines);
    void showBtnChatRoom(bool visible);
    void BoardPos(bool top);

    void PaserMsg(Packet& packet) override;
    void ShowBoard(const std::vector<structBoard>& lines) override;

private:
    void Load() override;
    void Init() override;
    void PostLoad() override;
    void MainStep(bool paused, float dt) override;
    void UnInit() override;

    ILayer* revisitScreen();
    CLayerDetail* detail() const;
    void removeLeftScreen();
    void removeClosedShowDialog();
    void openLobbyFunction(int tag);
    void countDownMysteryShop();

    CLayerMain* m_frame = nullptr;
    std::array<WeakRef<ILayer>, kMainScreenCount> m_screens;
    LayerTag m_currentTag = LAYER_NONE;
    // The screen that was left, to be removed on the next frame.
    LayerTag m_previousTag = LAYER_NONE;
    bool m_retrySouls = false;
    WeakRef<ILayer> m_soulScreen;
    WeakRef<ILayer> m_detail;
    WeakRef<ILayer> m_showDialog;
    WeakRef<Node> m_loadingPicture;
    WeakRef<Node> m_pBlack;
    std::optional<WallCountdown> m_mysteryShop;
    RequestPacer m_mysteryShopAsked;
};

// Both are null in any other state, and until the main state has loaded.
CStateMain* mainState();
CLayerMain* mainFrame();

// The main screen of that class, or null.
template <class Screen>
Screen* mainScreen() {
    return mainState() ? mainState()->screen<Screen>() : nullptr;
}

// Shows the player's gold and crystals on the main frame, when there is one.
void refreshMoney();

}  // namespace kavo
