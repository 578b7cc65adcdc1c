// The lobby's buttons and the screens that they open.
#pragma once

#include "equipment/bag/CDlgWeaponReplaceSel.h"
#include "equipment/skills/CLayerSkillLearn.h"
#include "equipment/stones/CLayerStone.h"
#include "equipment/talents/CLayerTalent.h"
#include "main/lobby/CLayerLobby2.h"
#include "main/system/CLayerMail.h"
#include "main/system/CLayerPicture.h"
#include "main/system/CLayerSystem.h"
#include "roster/fragments/CLayerFrag.h"
#include "roster/items/CLayerItemBag.h"
#include "roster/list/CLayerSoulList.h"
#include "shop/alchemy/CLayerLianjin.h"
#include "shop/daily/CLayerDaily.h"
#include "shop/events/CLayerhuodongMain.h"
#include "shop/events/gifts/CLayerLevelGift.h"
#include "shop/gifts/CLayerLoginGift.h"
#include "shop/gifts/CLayerTimeGift.h"
#include "shop/invite/CLayerZhaomu.h"
#include "shop/signin/CLayerSigninDlg.h"
#include "shop/timed/CLayerTimeActivityMain.h"
#include "social/achievements/LayerAchievement.h"
#include "support/Query.h"

namespace kavo::test {

// The tag is named because it is used outside the table too: tests look for the countdown text
// inside this same button.
inline constexpr int kOnlineGiftButton = 11;

// What a player taps to leave a screen.
inline const Query kCloseButton("a close or back button", [](const Node& node) {
    const std::string picture = desktop::pictureOf(node);
    // "art/close_" must begin the picture's path, while "back_" may stand anywhere in it. A node
    // that shows such a picture without being a button does not match.
    return desktop::isButton(node) && (picture.starts_with("art/close_") || picture.find("back_") != std::string::npos);
});

// Where a lobby button puts the screen that it opens.
enum class Place { Lobby, Scene };

// One row drives one run of a parameterized test: tap the button with this tag, wait for the
// screen, then compare its parent and z order with the row.
struct ButtonCase {
    int tag;
    // A function rather than a finished Query, so the query is built when the test calls it.
    Query (*screen)();
    Place place;
    // Compared for equality with the opened screen's z order, so moving a screen to another layer
    // means changing its row.
    int z;
};

// Adding a row adds a test. The tag also forms the test's name, such as "Tag9" for tag 9, and
// GoogleTest needs those names to differ, so a tag may appear only once.
inline const ButtonCase kLobbyButtons[] = {
    ButtonCase{CLayerLobby2::kSouls, ofClass<CLayerSoulList>, Place::Lobby, 100},
    ButtonCase{CLayerLobby2::kFragments, ofClass<CLayerFrag>, Place::Lobby, 100},
    ButtonCase{CLayerLobby2::kSkillLearn, ofClass<CLayerSkillLearn>, Place::Lobby, 100},
    ButtonCase{CLayerLobby2::kHandbook, ofClass<CLayerPicture>, Place::Lobby, 100},
    ButtonCase{CLayerLobby2::kItemBag, ofClass<CLayerItemBag>, Place::Lobby, 100},
    ButtonCase{CLayerLobby2::kEquipment, ofClass<CDlgWeaponReplaceSel>, Place::Lobby, 100},
    ButtonCase{CLayerLobby2::kTalents, ofClass<CLayerTalent>, Place::Lobby, 100},
    ButtonCase{CLayerLobby2::kStones, ofClass<CLayerStone>, Place::Lobby, 100},
    ButtonCase{CLayerLobby2::kSystem, ofClass<CLayerSystem>, Place::Lobby, 100},
    ButtonCase{CLayerLobby2::kMail, ofClass<CLayerMail>, Place::Lobby, 100},
    ButtonCase{9, ofClass<CLayerDaily>, Place::Lobby, 10},
    // Added at 300, the panel comes to the front once it is shown.
    ButtonCase{10, ofClass<CLayerLevelGift>, Place::Lobby, ActivityPanel::kZOrder},
    ButtonCase{kOnlineGiftButton, ofClass<CLayerTimeGift>, Place::Lobby, 300},
    ButtonCase{13, ofClass<CLayerLoginGift>, Place::Lobby, 100},
    ButtonCase{14, ofClass<CLayerSigninDlg>, Place::Scene, 1000},
    ButtonCase{15, ofClass<CLayerhuodongMain>, Place::Lobby, 100},
    ButtonCase{17, ofClass<LayerAchievement>, Place::Lobby, 50},
    ButtonCase{19, ofClass<CLayerLianjin>, Place::Lobby, 100},
    ButtonCase{38, ofClass<CLayerTimeActivityMain>, Place::Lobby, 800},
    ButtonCase{101, ofClass<CLayerZhaomu>, Place::Scene, 1000},
};

}  // namespace kavo::test
