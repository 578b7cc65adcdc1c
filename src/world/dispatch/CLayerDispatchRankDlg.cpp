/*
 * Shows the rankings of one line, with a tab for each list. The caller creates the dialog and then
 * calls setRankType, which picks the header and sends the request; the reply fills all the lists
 * at once. After that a tab only switches what is visible and asks the server for nothing.
 */
#include "world/dispatch/CLayerDispatchRankDlg.h"

#include "core/data/tables/Levels.h"
#include "social/PlayerPictures.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "ui/widgets/CCheckBox.h"
#include "world/dispatch/DispatchMessages.h"

namespace kavo {
namespace {

// The look of a row in the top places; the index in kPodium is the place, counted from 0.
struct Podium {
    const char* background;
    const char* badge;
    float badgeY;
};

constexpr Podium kPodium[] = {
    {"dispatch/chuzhen_rank__top_1st.png", "pvp/social_pvp_1st.png", 93},
    {"dispatch/chuzhen_rank__top_2nd.png", "pvp/social_pvp_2nd.png", 93},
    {"dispatch/chuzhen_rank__top_3rd.png", "pvp/social_pvp_3rd.png", 95},
};

Ref<Node> makeRankRow(const rankcontent& entry, int place) {
    // Places 0 to 2 get a podium entry; from place 3 on the pointer is null, which gives the plain
    // background and no badge.
    const Podium* podium = place < std::ssize(kPodium) ? &kPodium[place] : nullptr;
    const Ref<Sprite> row = makeRow(podium ? podium->background : "dispatch/chuzhen_rank__top_normal.png");
    if (podium) addSprite(row, podium->badge, {.at = {35, podium->badgeY}, .z = 1});
    addSprite(row, headIconPicture(entry.headIcon), {.at = {60, 63}});
    addLabel(row, entry.name, {.size = 20, .box = {150, 0}, .align = TextAlignment::Left}, {.at = {189, 90}});
    // The entry carries experience and no level, so the level is derived here.
    addLabel(row, formatText("LV. %d", ExpToLevel(entry.exp)),
             {.size = 18, .color = {255, 255, 0}, .box = {150, 0}, .align = TextAlignment::Left}, {.at = {365, 88}});

    const TextStyle figure{.size = 18, .align = TextAlignment::Right};
    addLabel(row, std::to_string(entry.firstFigure), figure, {.at = {260, 60}});
    addLabel(row, std::to_string(entry.secondFigure), figure, {.at = {260, 34}});
    return row;
}

}  // namespace

bool CLayerDispatchRankDlg::init() {
    buildScreen({.file = "dispatch/dispatchrank.xml", .animLayer = "LayerDispatchRank", .menuZ = 1});
    setTextKey(this, kTitle, "dispatchrank");
    // Tabs have the tags 2 to 4 and lists 9 to 11. A fourth list would take tag 12, which is the
    // close button.
    for (int list = 0; list < kDispatchRankLists; ++list) {
        bindCheckBox(this, kFirstTab + list, [this, list] { OnPageCheck(list); });
    }
    bindCloseButton(this, kCloseButton);
    OnPageCheck(0);
    return true;
}

void CLayerDispatchRankDlg::setRankType(std::uint32_t line) {
    for (std::uint32_t each = 0; each < kDispatchLines; ++each) {
        showWidget(this, kFirstHeader + static_cast<int>(each), each == line);
    }
    sendWithCircle(dispatchRankingRequest(line));
}

void CLayerDispatchRankDlg::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    // Other messages must not hide the waiting circle, which belongs to the ranking request.
    if (MessageId{main, sub} != msg::DispatchRanking) return;
    circlescene::hidecircle();
    receiveMsg(packet);
}

void CLayerDispatchRankDlg::receiveMsg(Packet& packet) {
    const DispatchRankings rankings = readDispatchRankings(packet);
    for (int list = 0; list < kDispatchRankLists; ++list) {
        fillList(widget<TableView>(this, kFirstList + list), rankings[list], makeRankRow);
    }
    // Goes back to the first tab even if the player has switched to another while waiting.
    OnPageCheck(0);
}

void CLayerDispatchRankDlg::OnPageCheck(int list) {
    // Ticks and visibility change in one loop, so the ticked tab and the visible list cannot drift
    // apart.
    for (int each = 0; each < kDispatchRankLists; ++each) {
        widget<CCheckBox>(this, kFirstTab + each)->SetCheck(each == list);
        showWidget(this, kFirstList + each, each == list);
    }
}

}  // namespace kavo
