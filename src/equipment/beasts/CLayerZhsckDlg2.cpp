/*
 * Shows a small card of one placed beast and offers two ways on. Both buttons add the next layer
 * to this dialog's parent, not to the dialog itself, so that it stays when the dialog closes.
 * m_position selects the mode of the list, and m_beastId finds the beast for the details.
 */
#include "equipment/beasts/CLayerZhsckDlg2.h"

#include "core/data/CMyInfo.h"
#include "equipment/beasts/BeastCard.h"
#include "equipment/beasts/CLayerSummonList.h"
#include "equipment/beasts/CLayerZhsckDlg.h"
#include "ui/layout/Buttons.h"

namespace kavo {
namespace {

enum Tag { kTagBase = 150000, kChangeButton = 150007, kDetailButton, kReturnButton };

constexpr int kFollowerZ = 2;
// The details are left unset, as this card has neither experience bar nor description.
constexpr BeastCard kCard{.name = 150002,
                          .level = 150003,
                          .skillValue = 150004,
                          .energy = 150005,
                          .skillIcon = 150006,
                          .picture = 150001,
                          .pictureKind = BeastPicture::Icon,
                          .skillValueWidth = 33,
                          .energyWidth = 67,
                          .iconKeepsRect = true};

}  // namespace

bool CLayerZhsckDlg2::init(std::uint8_t position, std::uint32_t beastId) {
    m_position = position;
    m_beastId = beastId;
    buildScreen({.file = "knight/zhs/zhsckdlg2.xml", .tagBase = kTagBase, .menuZ = 3});
    bindButton(
        this, kChangeButton, [this] { onChangeClick(); }, sound::kNone);
    bindButton(
        this, kDetailButton, [this] { onDetailClick(); }, sound::kNone);
    bindCloseButton(this, kReturnButton);
    kCard.prepare(*this);
    RefreshSummon(beastId);
    return true;
}

void CLayerZhsckDlg2::RefreshSummon(std::uint32_t beastId) {
    // An id that is not found leaves the card as it was.
    if (const Summmon* beast = g_pMyInfo->GetSummonById(beastId)) kCard.show(*this, *beast);
}

void CLayerZhsckDlg2::onChangeClick() {
    // The parent has to be used before removeFromParent, which cuts the link to it.
    getParent()->addChild(CLayerSummonList::create(CLayerSummonList::Mode{m_position}), kFollowerZ);
    removeFromParent();
}

void CLayerZhsckDlg2::onDetailClick() {
    if (const Summmon* beast = g_pMyInfo->GetSummonById(m_beastId)) {
        // SetSummonInfo wants an index, which is the distance from the start of the list. This
        // holds only while GetSummonById returns a pointer into that same vector and not to a
        // copy.
        const auto index = static_cast<std::size_t>(beast - g_pMyInfo->beasts.list.data());
        getParent()->addChild(CLayerZhsckDlg::create(), kFollowerZ)->SetSummonInfo(index);
    }
    removeFromParent();
}

}  // namespace kavo
