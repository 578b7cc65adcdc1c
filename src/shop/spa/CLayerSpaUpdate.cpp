/*
 * Fills the upgrade dialog with a price, four lines of text and a VIP note, all chosen by the
 * level that `CSpaMgr` holds when the dialog is built. OK only sends a request: the new level and
 * the crystals arrive in `CSpaMgr::onUpgraded`, which passes the result on to the spa screen.
 */
#include "shop/spa/CLayerSpaUpdate.h"

#include "core/data/CGameInfo.h"
#include "core/net/Requests.h"
#include "shop/spa/CSpaMgr.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

enum Look { kTagBase = 3000 };

constexpr Color kPriceColor{250, 205, 18};
constexpr Color kLineColor{229, 226, 223};

struct Note {
    int tag;
    std::string_view key;
    Color color;
};

// By the level that the spa has now.
constexpr Note kNotes[] = {{CLayerSpaUpdate::kVip5Note, "spa2", {238, 99, 188}},
                           {CLayerSpaUpdate::kVip8Note, "spa3", {254, 238, 57}}};

}  // namespace

bool CLayerSpaUpdate::init() {
    setShieldRect(kDesignRect);
    setZOrder(kZ);
    buildScreen({.file = "spa/LayerSpaUpdate.xml", .tagBase = kTagBase, .menuZ = 20});
    const std::uint8_t level = spa().level;

    // The price is null when the table lacks it, and the text then stays empty. Any level but 0
    // asks for the second upgrade.
    const PriceItem* price =
        g_pGameInfo->GetPriceByType(level == 0 ? PriceType::SpaFirstUpgrade : PriceType::SpaSecondUpgrade);
    setText(this, kPrice, price ? formatText("%u", price->price) : std::string(), kPriceColor);
    const std::string_view lines[] = {"spa1", level == 0 ? "spa4" : "spa5", "spa6", "spa7"};
    for (int line = 0; line < std::ssize(lines); ++line) {
        setText(this, kFirstLine + line, getStringByName(lines[line]), kLineColor);
    }
    // A note's index in `kNotes` is the level it belongs to: level 0 shows the VIP 5 note, level 1
    // the VIP 8 note, and level 2 hides both.
    for (int note = 0; note < std::ssize(kNotes); ++note) {
        setText(this, kNotes[note].tag, getStringByName(kNotes[note].key), kNotes[note].color);
        showWidget(this, kNotes[note].tag, note == level);
    }

    bindButton(this, kOkButton, [this] { onOkClick(); });
    bindCloseButton(this, kReturnButton);
    return true;
}

// Removal comes last, since it may end the dialog's life.
void CLayerSpaUpdate::onOkClick() {
    sendRequest(msg::SpaUpgrade);
    removeFromParent();
}

}  // namespace kavo
