// The lobby: the player's home page, whose buttons open the feature screens on top of it.
#pragma once

#include <array>
#include <cstdint>

#include "main/lobby/GiftRow.h"
#include "ui/ILayer.h"

namespace kavo {

class CLayerSoulList;
class CLayerTimeActivity;
class CLayerTimeActivityMain;

class CLayerLobby2 : public ILayer {
public:
    // The function buttons, by their tags.
    enum Function {
        kSouls = 21,
        kEvolve = 22,
        kFragments = 23,
        kSkillLearn = 24,
        kHandbook = 25,
        kItemBag = 26,
        kEquipment = 31,
        kDragonCity = 32,
        kTalents = 33,
        kStones = 34,
        kSystem = 35,
        kMail = 36,
    };

    static constexpr int kSubScreenZ = 100;

    static Ref<CLayerLobby2> create() { return makeInitialized<CLayerLobby2>(); }
    bool init();

    // True, after a tip that names the map, while the feature behind that story map is still locked.
    static bool opentip(std::uint32_t mapId);

    void OpenFuncByTag(int tag);
    // The screens that decompose and compose war souls.
    void GotoFenjie();
    void GotoHecheng();
    // Opens the equipment bag on its strengthen (qianghua) page.
    void OpenWeaponQianghua();
    // Closes the current sub-screen.
    void Back();
    // Null is ignored.
    void SetLayerNow(ILayer* screen);
    // The open sub-screen of that class. The lobby forgets them all whenever it loses a child.
    template <class Screen>
    Screen* subScreen() const {
        for (const WeakRef<ILayer>& screen : m_subScreens) {
            if (auto* match = dynamic_cast<Screen*>(screen.get())) return match;
        }
        return nullptr;
    }

    // The bytes of the server's badge list, a badge showing where one is not 0.
    void setNewByTag(std::uint8_t souls, std::uint8_t equipment, std::uint8_t fragments, std::uint8_t items,
                     std::uint8_t stones);
    void setTianfuNewByTag(unsigned talentPoints);
    void SetLobbyBtnNew(int tag);
    void RemoveLobbyBtnNew(int tag);
    void showMailBadge(bool shown) { shown ? SetLobbyBtnNew(kMail) : RemoveLobbyBtnNew(kMail); }

    void refreshGift() { m_gifts.refresh(); }
    // Has an open activity hub list its activities anew.
    void refreshHuodong();
    void SetIsDaily(bool waiting) { m_gifts.showMarker(GiftRow::kDaily, waiting); }
    void setQuestNew();

    // The overview of the timed activities, or one of them. Each takes the other's place.
    void showTimeActivityMain();
    void showTimeActivity(int index);

    // Shows the guide step that belongs to the newest story map.
    void CheckLead();

    void update(float dt) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void refreshlayer() override;

private:
    // Adds the screen and makes it the current one. Null is ignored.
    template <class Screen>
    Screen* openSubScreen(const Ref<Screen>& screen, int z = kSubScreenZ) {
        SetLayerNow(screen.get());
        return addChild(screen, z);
    }

    void bindButtons();
    void OnBtnClick(int tag);
    void openSoulList();
    void OnGiftClick(GiftRow::Entry entry);
    void OnWebBtnClick();
    void setBadge(Function function, bool shown);
    void clearBadgeOnServer(int tag) const;

    GiftRow m_gifts;
    // The last badge list, in the order of its places.
    std::array<std::uint8_t, 5> m_badges{};
    WeakRef<ILayer> m_current;
    WeakRef<CLayerSoulList> m_soulList;
    std::vector<WeakRef<ILayer>> m_subScreens;
    WeakRef<CLayerTimeActivityMain> m_timeActivityMain;
    WeakRef<CLayerTimeActivity> m_timeActivity;
};

}  // namespace kavo
