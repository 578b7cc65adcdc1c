/*
 * Fills the dialog of a crystal altar from one of two layouts, then shows either the crystal price
 * or the free label for the single draw. The price of ten stays in view either way, because a free
 * draw covers one.
 */
#include "roster/summon/AltarDlg.h"

#include "roster/summon/AltarView.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

enum Tag { kTagBase = 200000, kCrystal = 200070, kSinglePrice = 200072, kTenPrice = 200073, kFreeLabel = 200074 };

}  // namespace

bool AltarDlg::init(Altar altar, bool free) {
    const char* layout = altar == Altar::Middle ? "summon/zhdlg.xml" : "summon/zhdlg2.xml";
    buildScreen({.file = layout, .tagBase = kTagBase, .menuZ = 2});
    showDrawPrice(*this, kSinglePrice, altar, DrawKind::Single);
    showDrawPrice(*this, kTenPrice, altar, DrawKind::Ten);
    setText(this, kFreeLabel, getStringByName("shop_mianfei"), kPriceGreen);
    showWidget(this, kCrystal, !free);
    showWidget(this, kSinglePrice, !free);
    showWidget(this, kFreeLabel, free);
    return true;
}

}  // namespace kavo
