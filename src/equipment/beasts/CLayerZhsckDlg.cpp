/*
 * Shows the beast whose index is passed to SetSummonInfo. init only lays out and empties the
 * widgets, so a caller creates the dialog first and then names the beast; without a valid index
 * the card stays empty.
 */
#include "equipment/beasts/CLayerZhsckDlg.h"

#include "core/data/CMyInfo.h"
#include "equipment/beasts/BeastCard.h"
#include "ui/layout/Buttons.h"

namespace kavo {
namespace {

enum Tag { kTagBase = 140000, kBackButton };

constexpr BeastCard kCard{.name = 140002,
                          .level = 140003,
                          .skillValue = 140004,
                          .energy = 140005,
                          .skillIcon = 140009,
                          .picture = 140008,
                          .pictureKind = BeastPicture::Large,
                          .details = BeastCard::Details{.expBar = 140006, .description = 140007},
                          .iconKeepsRect = true};

}  // namespace

bool CLayerZhsckDlg::init() {
    buildScreen({.file = "knight/zhs/zhsckdlg.xml", .tagBase = kTagBase, .menuZ = 1});
    bindCloseButton(this, kBackButton);
    kCard.prepare(*this);
    return true;
}

void CLayerZhsckDlg::SetSummonInfo(std::size_t index) {
    const std::vector<Summmon>& beasts = g_pMyInfo->beasts.list;
    // The dialog keeps neither index nor beast, so a later change of the beast shows only after
    // another call.
    if (index < beasts.size()) kCard.show(*this, beasts[index]);
}

}  // namespace kavo
