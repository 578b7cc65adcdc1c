/*
 * Sets up and updates the altars' widgets in a pane that it does not own. The table kAltars ties
 * each crystal altar to its widget tags; build, showCrystalAltars and RefreshCD loop over it.
 * Whether the crystal altars are in view is kept in m_crystalAltarsShown, which RefreshCD reads
 * together with the free draws to choose between price and free label. build must come first, as
 * it adds the cover that showCover looks up.
 */
#include "roster/summon/AltarView.h"

#include "core/data/CGameInfo.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"
#include "ui/text/TimeText.h"

namespace kavo {
namespace {

enum Tag { kCover = 555, kSpareButton = 60021, kJobPanel = 60100, kJobPicture = 60101, kJobCaption = 60102 };

struct AltarWidgets {
    Altar altar;
    int button;
    int picture;
    int countdown;
    int crystal;
    int price;
    int freeLabel;
};

constexpr AltarWidgets kAltars[] = {
    {Altar::Middle, AltarView::kMiddleButton, 60050, 60052, 60070, 60072, 60074},
    {Altar::High, AltarView::kHighButton, 60051, 60053, 60071, 60073, 60075},
};

void addBackdrop(Node& pane, std::string_view file, const Rect& box, int tag = Node::kNoTag) {
    addSprite(pane, file, {.at = GetScreenPos(box), .tag = tag})->setTextureRect({Point(), box.size()});
}

}  // namespace

void showDrawPrice(Node& screen, int label, Altar altar, DrawKind kind) {
    const PriceItem* each = g_pGameInfo->GetPriceByType(priceTypeOf(altar, kind));
    // The table names the price of one draw even for ten, so an entry of 50 is shown as 500.
    const std::uint64_t draws = kind == DrawKind::Ten ? kTenDraws : 1;
    setText(screen, label, each ? std::to_string(each->price * draws) : "", kPriceGreen);
}

void AltarView::build() {
    for (const AltarWidgets& tags : kAltars) {
        showDrawPrice(m_pane, tags.price, tags.altar, DrawKind::Single);
        setText(m_pane, tags.freeLabel, getStringByName("shop_mianfei"), kPriceGreen);
        // These start hidden; RefreshCD later shows the ones that fit the state of the free draws.
        for (const int tag : {tags.crystal, tags.price, tags.freeLabel}) hideWidget(m_pane, tag);
    }
    widget(m_pane, kJobCaption)->setColor(kPriceGreen);
    hideWidget(m_pane, kSpareButton);
    addBackdrop(m_pane, "summon/summon_bg.png", {0, -100, 480, 988});
    addBackdrop(m_pane, "summon/store_hire_black.png", kDesignRect, kCover);
}

void AltarView::showCrystalAltars(bool visible) {
    // Set before RefreshCD runs, or the labels would follow the former state.
    m_crystalAltarsShown = visible;
    showWidget(m_pane, kFeaturedButton, visible);
    for (const AltarWidgets& tags : kAltars) {
        showWidget(m_pane, tags.button, visible);
        showWidget(m_pane, tags.picture, visible);
    }
    RefreshCD();
}

void AltarView::showJobAltar(bool visible) {
    // The tags come from two enums, and the conversion to int gives the list a single type.
    for (const int tag : {int{kJobButton}, int{kJobPanel}, int{kJobPicture}, int{kJobCaption}}) {
        showWidget(m_pane, tag, visible);
    }
}

void AltarView::showCover(bool visible) {
    showWidget(m_pane, kCover, visible);
}

void AltarView::RefreshCD() {
    for (const AltarWidgets& tags : kAltars) {
        const bool free = m_freeDraws.showsFree(tags.altar);
        // A middle altar can be free by its flag while seconds are still left, so a free altar is
        // given 0 and not its countdown.
        const std::string time = longTimetostringTime(free ? 0 : m_freeDraws.countdown(tags.altar));
        setText(m_pane, tags.countdown, free ? time : time + getStringByName("shop_houmianfei"));
        for (const int tag : {tags.countdown, tags.crystal, tags.price}) {
            showWidget(m_pane, tag, m_crystalAltarsShown && !free);
        }
        showWidget(m_pane, tags.freeLabel, m_crystalAltarsShown && free);
    }
}

}  // namespace kavo
