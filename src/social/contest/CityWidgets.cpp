/*
 * Builds the list rows and figures by which the contest's screens show cities. Main and vassal
 * cities share describeCity, which takes pictures, places and text styles from a CityLook, so most
 * differences between the two kinds lie in data rather than in code. A main city's button passes
 * its id to the caller's function, while a vassal row leaves taps to its list.
 */
#include "social/contest/CityWidgets.h"

#include "main/noteinfo.h"
#include "social/PlayerPictures.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

// The pictures and places that differ between a main city's button and a vassal city's row.
struct CityLook {
    std::string_view ownPlate, otherPlate;
    std::string_view ownMarker, otherMarker, contestedMarker;
    // Measured from the parent given to describeCity: the button's centre for a main city, hence
    // the negative values, and the row itself for a vassal city.
    Point plate, marker, holder, power, money, income;
    TextStyle line, moneyStyle;
};

constexpr CityLook kMainLook{
    .ownPlate = "battlemap/stronghold_bg2.png",
    .otherPlate = "battlemap/stronghold_bg22.png",
    .ownMarker = "battlemap/stronghold_yizhanling.png",
    .otherMarker = "battlemap/stronghold_yizhanlingred.png",
    .contestedMarker = "battlemap/stronghold_jiaozhaning.png",
    .plate = {0, -45},
    .marker = {0, 35},
    .holder = {-55, -7},
    .power = {-55, -33},
    .money = {-36, -63},
    .income = {-88, -88},
    .line = {.size = 16, .box = {300, 0}, .align = TextAlignment::Right},
    .moneyStyle = {.size = 16, .color = kGold, .box = {100, 0}, .align = TextAlignment::Right},
};

constexpr CityLook kVassalLook{
    .ownPlate = "battlemap/stronghold_bg8.png",
    .otherPlate = "battlemap/stronghold_bg82.png",
    .ownMarker = "battlemap/stronghold_yizhanling_1.png",
    .otherMarker = "battlemap/stronghold_yizhanling_1red.png",
    .contestedMarker = "battlemap/stronghold_jiaozhaning_1.png",
    .plate = {220, 47},
    .marker = {401, 98},
    .holder = {330, 76},
    .power = {330, 58},
    .money = {247, 36},
    .income = {330, 16},
    .line = {.size = 16},
    .moneyStyle = {.size = 16, .color = kGold, .align = TextAlignment::Right},
};

void describeCity(NodePtr parent, const BattleDetail& city, const CityLook& look) {
    const bool own = isOwnCity(city);
    addSprite(parent, own ? look.ownPlate : look.otherPlate, {.at = look.plate});
    addLabel(parent, std::to_string(city.money), look.moneyStyle, {.at = look.money});
    addLabel(parent, std::to_string(own ? city.goldEarned() : city.goldSeenByOthers()), look.line, {.at = look.income});
    addLabel(parent, std::to_string(city.bp), look.line, {.at = look.power});

    if (city.isFree()) {
        // A free city gets a marker only while its countdown runs; at 0 it has none.
        if (city.countdown != 0) addSprite(parent, look.contestedMarker, {.at = look.marker});
        addLabel(parent, getStringByName("mapnamenone"), look.line, {.at = look.holder});
    } else {
        addSprite(parent, own ? look.ownMarker : look.otherMarker, {.at = look.marker});
        addLabel(parent, city.name, look.line, {.at = look.holder})->setColor(kGold);
    }
}

void dressMainCity(MenuItem& button, const BattleDetail& city, bool unlocked) {
    // An empty node in the middle of the button serves as the origin for the offsets of kMainLook.
    Node* centre = addAt(button, Node::create(), {.at = button.getContentSize().center()});
    // A locked city cannot be tapped and shows only a cover picture, with no name or figures.
    button.setEnabled(unlocked);
    if (unlocked) {
        describeCity(centre, city, kMainLook);
        addStrokeLabel(centre, cityName(city.focusId), {.size = 25}, {.at = {0, 75}});
    } else {
        addSprite(centre, "battlemap/stronghold_bg1.png");
    }
}

}  // namespace

// The 64-bit parameter takes both the int counts and the unsigned 32-bit amounts without changing
// their value.
void setFigure(NodePtr root, int tag, std::int64_t value) {
    setText(root, tag, std::to_string(value), kGold);
}

void setHolderIcon(NodePtr root, int tag, const BattleDetail& city) {
    setPicture(root, tag, headIconPicture(city.headIcon));
}

// Leftover seconds are dropped: 7500 gives 2 hours and 5 minutes, from 7500 / 3600 and 300 / 60.
std::string heldTimeText(std::uint32_t seconds) {
    return formatKey("getmaptime", seconds / 3600, seconds % 3600 / 60);
}

std::vector<Ref<Node>> makeMainCityRows(const Contest& contest, const std::function<void(std::uint32_t)>& onTap) {
    std::vector<Ref<Node>> rows;
    Menu* menu = nullptr;
    for (std::uint32_t chapter = 1; chapter <= kMainCityCount; ++chapter) {
        // Odd chapters open a row and even ones join it: 1 and 2 share the first row, 3 and 4 the
        // second. As chapter 1 is odd, menu is set before the first button needs it.
        const bool startsRow = chapter % 2 == 1;
        if (startsRow) {
            menu = addMenu(rows.emplace_back(makeRow()));
            menu->SetTouchRect({17, 250, 460, 420});
        }
        const std::uint32_t id = mainCityId(chapter);
        // Each button keeps its own copy of onTap and the id, since it outlives this call.
        MenuItem* button = addButton(menu, formatText("battlemap/stronghold_judian%d.png", chapter),
                                     {.at = {startsRow ? 110 : 325, 105}}, [onTap, id] { onTap(id); });
        dressMainCity(*button, contest.cityOrFree(id), chapter <= unlockedChapters());
    }
    return rows;
}

Ref<Node> makeVassalRow(const BattleDetail& city) {
    // The id divided by 100 is the chapter and chooses the picture: city 304 takes number 3.
    const Ref<Sprite> row = makeRow(formatText("battlemap/stronghold_fushucheng%d.png", city.focusId / 100));
    describeCity(row, city, kVassalLook);
    addLabel(row, cityName(city.focusId), {.size = 20, .box = {200, 0}, .align = TextAlignment::Left},
             {.at = {113, 98}});
    return row;
}

Ref<Node> makeNoteRow(const noteinfo& note) {
    const Ref<Sprite> row = makeRow();
    addLabel(row, note.text, {.size = 16, .box = {420, 0}, .align = TextAlignment::Left}, {.at = {210, 40}});
    addLabel(row, "-----------------------------------------", {.size = 16}, {.at = {200, 0}});
    addLabel(row, note.time, {.size = 14, .box = {420, 0}, .align = TextAlignment::Left}, {.at = {480, 15}});
    return row;
}

}  // namespace kavo
