// The pop-up that shows what a chat link stands for. The main state owns it, hands it the server's description of an
// item or a war soul, and removes it once it asks to be closed.
#pragma once

#include "social/ChatLink.h"
#include "ui/LayerDlg.h"

namespace kavo {

struct ObjectUnitInfo;
struct WeaponCell;

class CLayerShowDlg : public LayerDlg {
public:
    enum UnitTag {
        kUnitCloseButton = 302,
        kUnitName,
        kQuality,
        kLevel,
        kLevelCap,
        kFirstAttribute,
        kJobIcon = 315,
        kActivePicture,
        kPassivePicture,
        kActiveText,
        kPassiveText,
    };
    enum AchievementTag { kAchievementName = 301, kAchievementText, kAchievementCloseButton };

    static Ref<CLayerShowDlg> create() { return makeInitialized<CLayerShowDlg>(); }
    bool init();

    // `id` is the table row or the achievement, `ownedId` the item or war soul that the server is asked for.
    void SetWeaponInfo(LinkKind kind, std::uint32_t id, std::uint32_t ownedId);
    void ShowWeaponInfo(const WeaponCell& row);
    void ShowUnitInfo(const ObjectUnitInfo& unit);

    void OnCloseClick() { m_closeRequested = true; }
    bool wantsToClose() const { return m_closeRequested; }

private:
    void loadLayout(std::string_view file, int closeButton);
    void showAchievement();
    void showUnitKind();
    void showFigure(int tag, std::uint32_t value);
    void SetSkillPic(UnitTag picture, UnitTag text, std::uint32_t skillId);

    Menu* m_buttons = nullptr;
    std::uint32_t m_id = 0;
    bool m_closeRequested = false;
};

}  // namespace kavo
