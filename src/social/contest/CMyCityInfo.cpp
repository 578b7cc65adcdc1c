/*
 * Fills a dialog with the figures of one held city, partly from its record and partly from the
 * player's own data.
 */
#include "social/contest/CMyCityInfo.h"

#include "core/data/CMyInfo.h"
#include "social/contest/CityWidgets.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

// The values count on from 1, up to 9 for kCityName, so a name put in between shifts the tags
// after it away from the layout's.
enum Tag { kCloseButton = 1, kHolderIcon, kHolderName, kLevel, kPower, kHeldTime, kEarned, kMoney, kCityName };

}  // namespace

bool CMyCityInfo::init(const BattleDetail& city) {
    buildScreen({.file = "battlemap/mycityinfo.xml", .menuZ = 1});
    setTopmost();
    bindCloseButton(this, kCloseButton);
    for (const int tag : {kHolderName, kLevel, kPower, kHeldTime, kEarned, kMoney}) {
        Label* label = widget<Label>(this, tag);
        // The fixed width gives the right alignment an edge to work against; the height of 0 sets
        // no limit.
        label->setDimensions({200, 0});
        label->setHorizontalAlignment(TextAlignment::Right);
    }
    widget<Label>(this, kCityName)->setHorizontalAlignment(TextAlignment::Left);
    SetDetail(city);
    return true;
}

void CMyCityInfo::SetDetail(const BattleDetail& city) {
    setHolderIcon(this, kHolderIcon, city);
    setText(this, kHolderName, city.name);
    // The level is the player's own, which fits because openCity opens this dialog for own cities
    // only.
    setText(this, kLevel, formatText("Lv %d", g_pMyInfo->level), kGold);
    setNumberText(this, kPower, city.bp);
    setText(this, kHeldTime, heldTimeText(city.holdSeconds));
    // By the second, unlike on the map.
    setText(this, kEarned, formatKey("mapgetmoney", city.money * city.holdSeconds / kIncomeSeconds));
    setFigure(this, kMoney, city.money);
    setText(this, kCityName,
            formatKey(isVassalCity(city.focusId) ? "mapsmallcityname" : "mapbigcityname", cityName(city.focusId)));
}

}  // namespace kavo
