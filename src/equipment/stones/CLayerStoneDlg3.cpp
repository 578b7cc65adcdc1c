/*
 * Sets up a plain notice with a title and a button that closes it; the exchange page opens it when
 * chips are lacking.
 */
#include "equipment/stones/CLayerStoneDlg3.h"

#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

enum Tag { kTagBase = 130000, kReturnButton, kTitle };

}  // namespace

bool CLayerStoneDlg3::init() {
    buildScreen({.file = "knight/stone/stonedlg3.xml", .tagBase = kTagBase, .menuZ = 1});
    setTextKey(this, kTitle, "stonedlgtag");
    bindCloseButton(this, kReturnButton);
    return true;
}

}  // namespace kavo
