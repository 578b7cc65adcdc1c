/*
 * Presents the time-soul event from data already in g_pGameInfo: its dates, the rewards by rank
 * and an animated figure of the featured war soul. The player's points and the ranking are asked
 * for in init and arrive as separate replies, which may come in either order because each fills
 * its own widgets. The buttons lead to the rules, the summoning pane of the shop and the claim
 * request.
 */
#include "shop/events/races/CLayerTimeSoul.h"

#include "armature/CAnim.h"
#include "battle/figures/FigureFiles.h"
#include "core/data/CGameInfo.h"
#include "core/net/Requests.h"
#include "equipment/dialogs/CDlgWeaponRule.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "roster/mailType.h"
#include "roster/summon/CLayerSummon.h"
#include "shop/CLayerShop.h"
#include "shop/events/EventMessages.h"
#include "shop/events/EventTexts.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

constexpr int kBandLabels = 4;
constexpr int kSpareLabels[]{30, 31, 32};
constexpr Size kScoreCell{440, 96};
constexpr std::uint8_t kDone = 0;

// Null when there is no event, so callers must check. The pointer leads into the shared list and
// is not kept beyond the call that asked for it.
const SoulRewardInfo* currentEvent() {
    return g_pGameInfo->soulRewards.empty() ? nullptr : &g_pGameInfo->soulRewards.front();
}

// The first war soul among the rewards.
std::optional<std::uint32_t> featuredUnit() {
    for (const NewSoulRewardInfo& band : g_pGameInfo->newSoulRewards) {
        // Bands and their rewards are searched in stored order, so a unit in the first band wins
        // over one in a later band.
        for (const mailType& reward : stringToMailType(band.rewards)) {
            if (reward.kind == RewardKind::Unit) return reward.id;
        }
    }
    return std::nullopt;
}

void onBtnGoshendianClick() {
    // The shop has to be opened first, since mainScreen looks for it as the current screen. If it
    // is not there, the summon type is left alone.
    if (CLayerMain* frame = mainFrame()) frame->OnMainBtnClick(LAYER_SHOP);
    if (auto* shop = mainScreen<CLayerShop>()) shop->summonPane().OnBtnSelTypeClick(AltarView::kHighButton);
}

void onBtnGetrewardClick() {
    sendWithCircle(Packet(msg::TimeSoulEnded));
}

Ref<Sprite> makeScoreRow(const scorerank& score, int index) {
    Ref<Sprite> row = makeRow();
    // The row is made without a picture, so its size is set by hand.
    row->setContentSize(kScoreCell);
    addLabel(row, formatKey("msg_timesoul_reward10", index + 1, score.name, score.points),
             {.size = 15, .box = {160, 0}, .align = TextAlignment::Left}, corner(0, 0));
    return row;
}

}  // namespace

bool CLayerTimeSoul::init() {
    buildPanel("bonus/timeSoul/time_soul.xml", "layerTimeSoul", 20);
    bindButtons();
    for (const Tag tag : {kStartDate, kEndDate}) widget<Label>(this, tag)->setHorizontalAlignment(TextAlignment::Left);
    for (const Tag tag : {kOwnRank, kOwnPoints}) widget<Label>(this, tag)->setHorizontalAlignment(TextAlignment::Right);
    // Labels that the layout may leave out; the panel never shows them.
    for (const int tag : kSpareLabels) {
        if (!findWidget(this, tag)) continue;
        boxLabel(tag, 130, TextAlignment::Left);
        hideWidget(this, tag);
    }
    // The reward labels have consecutive tags, 40 to 43, and setReward relies on the same run.
    for (int band = 0; band < kBandLabels; ++band) {
        widget<Label>(this, kFirstBand + band)->setHorizontalAlignment(TextAlignment::Left);
    }

    auto* ranking = widget<TableView>(this, kRanking);
    ranking->setDirection(ScrollDirection::Vertical);
    ranking->setVerticalFillOrder(FillOrder::TopDown);

    refresh();
    sendRequests({msg::TimeSoulPoints, msg::TimeSoulRanking});
    return true;
}

void CLayerTimeSoul::bindButtons() {
    // Worked out once, during init. The summon button does not change by itself when the event
    // runs out.
    const bool running = currentEvent() && currentEvent()->secondsLeft > 0;
    // Above the activity hub, which takes every touch below its own priority.
    bindButton(this, kRulesButton, [] {
        if (CDlgWeaponRule* rules = openRules(RuleType::TimeSoul)) rules->setTopmost();
    });
    bindButton(this, kClaimButton, onBtnGetrewardClick)->setVisible(false);
    bindButton(this, kSummonButton, onBtnGoshendianClick)->setVisible(running);
    bindButton(this, kAltarButton, onBtnGoshendianClick);
}

void CLayerTimeSoul::refresh() {
    if (const SoulRewardInfo* event = currentEvent()) {
        setText(this, kStartDate, shortDate(event->startText));
        setText(this, kEndDate, shortDate(event->endText));
    }
    setReward();
    // With no war soul among the rewards the centre stays without a figure.
    if (const auto unitId = featuredUnit()) setCenterSoul(*unitId);
}

void CLayerTimeSoul::setReward() {
    const std::vector<NewSoulRewardInfo>& bands = g_pGameInfo->newSoulRewards;
    // Stops at the shorter of the two, labels or bands. Further bands are not shown, and labels
    // without a band keep the text they had.
    for (int band = 0; band < kBandLabels && band < std::ssize(bands); ++band) {
        auto* label = widget<Label>(this, kFirstBand + band);
        // A band stores only its lowest rank, so the one before it tells where it begins. If the
        // first band ends at rank 1 and the second at 10, the second call gets 1 as its lower
        // bound; the first band gets 0.
        label->setString(bandText(bands[band], band > 0 ? bands[band - 1].lowestRank : 0));
        // One line every 19 units downwards: 254, 235, 216 and 197.
        label->setPosition({334, 254 - 19 * static_cast<float>(band)});
    }
}

void CLayerTimeSoul::setCenterSoul(std::uint32_t unitId) {
    const auto files = figureFilesOf(getUnitResource(unitId, FigureKind::Hero));
    // A unit without figure files leaves the panel usable, only without its figure.
    if (!files) return;
    refreshAnimLayer();
    CAnim* figure = addAnim(CAnim::create(files->armature, files->fileBase));
    figure->setZOrder(0);
    figure->setPosition(235, 325);
    figure->setScale(1.1f, 1.2f);
    figure->play("idle", CAnim::kLoop);
}

void CLayerTimeSoul::refreshRank(const TimeSoulRanking& ranking) {
    setNumberText(this, kOwnRank, ranking.ownRank);
    fillList(widget<TableView>(this, kRanking), ranking.scores, makeScoreRow);
}

void CLayerTimeSoul::refreshScore() {
    hideWidget(this, kClaimButton);
    setNumberText(this, kOwnPoints, m_points);
}

void CLayerTimeSoul::PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) {
    const MessageId id = packet.id();
    if (id == msg::TimeSoulRanking) {
        // Hidden before the reply is read, so that a failed one does not leave the circle turning.
        circlescene::hidecircle();
        if (const auto ranking = readTimeSoulRanking(packet)) refreshRank(*ranking);
    } else if (id == msg::TimeSoulPoints || id == msg::TimeSoulEnded) {
        circlescene::hidecircle();
        if (packet.readU8() != kDone) return;
        // Only the points reply carries a new total. After the reply to a claim, refreshScore
        // shows the total already held.
        if (id == msg::TimeSoulPoints) packet >> m_points;
        refreshScore();
    }
}

}  // namespace kavo
