// Draws rewards as a row of icons with captions, and opens the details of the one that is tapped.
#pragma once

#include <string>
#include <string_view>

#include "equipment/WeaponIcon.h"
#include "shop/rewards/ShownReward.h"
#include "ui/auto_play_audio.h"
#include "ui/layout/NodePtr.h"
#include "ui/text/TextStyle.h"

namespace kavo {

class MenuItem;

inline constexpr Color kCaptionYellow{255, 228, 0};
inline constexpr Size kRewardIconSize{74, 74};
inline constexpr float kRewardUnitScale = 0.7f;
inline constexpr int kUnitDetailZ = 99999;

// The picture of gold, crystals, stamina, skill stones or tickets; empty for the other kinds.
std::string_view currencyPicture(ShownReward::Kind kind);
// The name of a piece of equipment, and the amount of anything else.
std::string usualCaption(const ShownReward& reward);

// The defaults are those of a card in a list of gifts.
struct SlotRow {
    // The screen that details open on. Without one the icons take no taps.
    Node* detailsOn = nullptr;
    Point firstSlot{65, 60};
    float pitch = 85;
    std::size_t slots = 3;
    float captionDrop = 45;
    TextStyle captionStyle{.size = 16, .color = kCaptionYellow};
    std::string (*caption)(const ShownReward&) = usualCaption;
    bool equipmentTakesTaps = true;
    int unitDetailZ = kUnitDetailZ;
    WeaponPicture weaponPicture = WeaponPicture::RowIcon;
};

// Draws the rewards that fit, and returns how many they are.
std::size_t addRewardSlots(NodePtr parent, const std::vector<ShownReward>& rewards, const SlotRow& row);

// One icon, by its centre; equipment wears its job badge. Null when the picture needs a table row that is missing.
Node* addRewardIcon(NodePtr parent, const ShownReward& reward, Point at, float unitScale = kRewardUnitScale,
                    WeaponPicture weaponPicture = WeaponPicture::RowIcon);

// The pop-up of a war soul, a fragment's war soul, a piece of equipment or a pack. Nothing for a missing table row.
void openRewardDetails(Node* screen, const ShownReward& reward, int unitDetailZ = kUnitDetailZ);

// The claim button of a card.
MenuItem* addClaimButton(NodePtr card, Point at, bool enabled, std::function<void()> onClaim,
                         std::string_view soundFile = sound::kConfirm);
// The level or day in a card's heading, from 1 to 99. The place is that of the units digit.
void addHeadingNumber(NodePtr card, std::uint32_t number, Point unitsAt);

}  // namespace kavo
