/*
 * Fills a dialog with the upgrade that fits the mine's present level and asks the server for it on
 * confirmation. The table of offers is indexed by the level held in `CMiningMgr`, which is read
 * once while the dialog is built. Confirming changes nothing here: the new level arrives later as
 * a reply to the manager.
 */
#include "world/mining/CLayerMiningUpdate.h"

#include "core/data/CGameInfo.h"
#include "core/net/Requests.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/FindWidget.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"
#include "world/mining/CMiningMgr.h"

namespace kavo {
namespace {

enum Look { kTagBase = 3000, kFirstLine = 3009 };

// The position decides the label, not the number in the key: "mining4" is at index 2 and goes to
// tag 3009 + 2 = 3011.
constexpr std::string_view kLineKeys[] = {"mining1", "mining2", "mining4", "mining5"};
constexpr Color kOfferColor{248, 204, 18};

struct Offer {
    std::string_view titleKey;
    PriceType priceType;
    std::uint32_t defaultPrice;
    int noteTag;
    std::string_view noteKey;
    Color noteColor;
};

// By the level that the mine has now.
constexpr Offer kOffers[kHighestMineLevel] = {
    {"mining8", PriceType::MineFirstUpgrade, 200, 3013, "mining6", {230, 99, 177}},
    {"mining9", PriceType::MineSecondUpgrade, 400, 3014, "mining7", {230, 213, 51}},
};

}  // namespace

bool CLayerMiningUpdate::init() {
    buildScreen({.file = "mining/mining_update.xml", .tagBase = kTagBase, .menuZ = 20});
    bindButton(this, kOkButton, [this] { onOkClick(); });
    bindButton(this, kCancelButton, [this] { removeFromParent(); });
    for (const int offerLabel : {kTitle, kPrice}) widget(this, offerLabel)->setColor(kOfferColor);
    for (int line = 0; line < std::ssize(kLineKeys); ++line) {
        setText(this, kFirstLine + line, getStringByName(kLineKeys[line]), kWhite);
    }
    showOffers();
    return true;
}

// Both notes have their own label in the layout, so the one that doesn't match is hidden. At level
// 0, label 3013 shows and 3014 is hidden, and the price falls under `MineFirstUpgrade` with 200 as
// its default.
void CLayerMiningUpdate::showOffers() {
    for (int level = 0; level < std::ssize(kOffers); ++level) {
        const Offer& offer = kOffers[level];
        setText(this, offer.noteTag, getStringByName(offer.noteKey), offer.noteColor);
        showWidget(this, offer.noteTag, level == mine().level());
        if (level != mine().level()) continue;
        setText(this, kTitle, getStringByName(offer.titleKey));
        setText(this, kPrice, formatText("%u", g_pGameInfo->priceOf(offer.priceType, offer.defaultPrice)));
    }
}

void CLayerMiningUpdate::onOkClick() {
    sendRequest(msg::MiningUpgrade);
    removeFromParent();
}

}  // namespace kavo
