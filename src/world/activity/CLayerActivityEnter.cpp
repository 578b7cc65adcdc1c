/*
 * Shows one activity map before its battle: its theme, rewards, enemy, stars and the two buffs
 * that can be bought. init() binds the buttons and keeps the index of the shared activity row,
 * then SetMapid() fills the screen for the map. Buying a buff only sends a request; PaserMsg()
 * takes the reply, updates the shared row and redraws the figures through SetProtectPercent(). The
 * rescue differs from the other types: it has a time label, a higher arrangement, and buffs that
 * are plain numbers instead of percentages.
 */
#include "world/activity/CLayerActivityEnter.h"

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "battle/figures/CSixPoly.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/BattleTables.h"
#include "core/data/tables/MapTables.h"
#include "core/net/Requests.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/OptionalWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "world/BattleEntry.h"
#include "world/BossLook.h"
#include "world/activity/ActivityLook.h"
#include "world/activity/ActivityState.h"
#include "world/activity/CLayerBuyCount.h"
#include "world/activity/ChallengeCounts.h"

namespace kavo {
namespace {

// Compared directly with touch locations to decide when the enemy's badge shows.
constexpr Rect kEnemyHeadArea{39, 532, 95, 102};
constexpr int kMostStars = 3;
// How much higher the rewards and the figures lie in the rescue.
constexpr float kRescueShift = 228;
constexpr std::string_view kBuffEffect = "tianfufenpei_eft";

// An empty name leaves the layout as it is.
struct Theme {
    std::string_view background = "activity/enter/map_jixianshengdian_bg.png";
    std::string_view attack;
    std::string_view defence;
    std::string_view caption;
};

// Temples share one theme and are sorted out before the switch. A case that names no background
// gets the one from Theme, while an unknown type empties it to keep the layout's own.
constexpr Theme themeOf(int type) {
    if (isTemple(type)) {
        return {.attack = "activity/enter/map_jixianshengdian_wogong.png",
                .defence = "activity/enter/map_jixianshengdian_mogong.png",
                .caption = "activity/enter/map_jixianshengdian_bgtext1.png"};
    }
    switch (type) {
        case kTreasureRaid: return {.caption = "activity/enter/map_jixianshengdian_bgtext2.png"};
        case kAncientTomb:
            return {.attack = "activity/enter/map_gumutanxian_gongjizengyi.png",
                    .defence = "activity/enter/map_gumutanxian_fangyuzengyi.png",
                    .caption = "activity/enter/map_jixianshengdian_bgtext3.png"};
        case kRescue:
            return {.background = "activity/enter/map_zhengjiunini_bg.png",
                    .attack = "activity/enter/map_zhengjiunini_ap.png",
                    .defence = "activity/enter/map_zhengjiunini_jichushijian.png"};
        default: return {.background = {}};
    }
}

void showRightAligned(Label& label, std::string_view text, Size box) {
    label.setDimensions(box);
    label.setHorizontalAlignment(TextAlignment::Right);
    label.setString(text);
}

// The layout has just started the widget's slide from the right; this one ends higher up.
void slideInHigher(Node* node, float rise) {
    if (!node) return;
    // The position must be read before the slide has moved the widget, as both targets are
    // measured from it. Starting at x = 500, the widget runs to 240 and settles back at 260, which
    // makes a small overshoot. The whole rise happens in the first move.
    const Point from = node->getPosition();
    // Otherwise the layout's slide and this one would both move the widget.
    node->stopAllActions();
    node->runAction(
        act::sequence({act::moveTo(0.15f, from + Point(-260, rise)), act::moveTo(0.15f, from + Point(-240, rise))}));
}

}  // namespace

bool CLayerActivityEnter::init(std::size_t row) {
    m_row = row;
    buildScreen({.file = "activity/enter/act_enter.xml", .animLayer = "LayerActivityEnter", .menuZ = 100});
    setShieldRect(kActivityDialogShield);

    bindCloseButton(this, kCloseButton);
    bindButton(this, kAddChallengeButton, [this] { AddChallCount(); });
    const auto bindWithCancelSound = [this](int tag, TapHandler handler) {
        bindButton(this, tag, std::move(handler), sound::kCancel);
    };
    bindWithCancelSound(kStartButton, [this] { GameStart(); });
    bindWithCancelSound(kBuyAttackButton, [this] { OnAddClick(msg::BuyActivityAttack); });
    bindWithCancelSound(kBuyDefenceButton, [this] { OnAddClick(msg::BuyActivityDefence); });
    m_buffEffect = addEffect(kBuffEffect, {.at = {240, 400}, .z = 1000});
    return true;
}

// Call it once, after init(): the caption, touch areas and time label are added anew each time. A
// map without a table row still gets its theme, but no figures or reward pictures.
void CLayerActivityEnter::SetMapid(std::uint32_t mapId) {
    m_mapId = mapId;
    // The purchase button works on the shared counts, so they must point to this map before it can
    // be tapped.
    g_challengeCounts.choose(mapId);

    const int type = activityTypeOfMap(mapId);
    const Mapdiaoluounit* map = GetDituName(mapId);
    showTheme(type);
    if (map) showFigures(*map);
    if (map && type == kRescue) arrangeForRescue(*map);
    showRewards(map, type == kRescue ? kRescueShift : 0);
    showEnemy(map ? map->badgeValue : 0);
}

void CLayerActivityEnter::showTheme(int type) {
    const Theme theme = themeOf(type);
    setPicture(this, kBackground, theme.background);
    setPicture(this, kAttackPicture, theme.attack);
    setPicture(this, kDefencePicture, theme.defence);
    if (!theme.caption.empty()) addSprite(widget(this, kBackground), theme.caption, {.at = {140, 215}});
}

void CLayerActivityEnter::showFigures(const Mapdiaoluounit& map) {
    showRightAligned(*widget<Label>(this, kNameLabel), map.groupName, {200, 0});
    for (const auto& [tag, figure] :
         {std::pair{kExpLabel, map.reward1}, {kGoldLabel, map.gold}, {kStonesLabel, map.stones}}) {
        // Layouts may lack some of these labels, and a missing one is passed over.
        if (auto* label = findWidget<Label>(this, tag)) showRightAligned(*label, std::to_string(figure), {100, 20});
    }
    setText(findWidget(this, kLevelLabel), std::to_string(map.shownValue));
    setText(findWidget(this, kStaminaLabel), std::to_string(map.stamina));
    hideOptionalWidgets(this, {kStaminaLabel, kStonesLabel});

    const int stars = g_pMyInfo->GetStarByMapid(map.mapId);
    // The star widgets have consecutive tags. With 2 stars, the first two are shown and the third
    // is hidden.
    for (int star = 0; star < kMostStars; ++star) showWidget(this, kFirstStar + star, star < stars);
}

void CLayerActivityEnter::arrangeForRescue(const Mapdiaoluounit& map) {
    for (const int tag : {kExpLabel, kGoldLabel, kStonesLabel}) slideInHigher(findWidget(this, tag), kRescueShift);
    for (const int tag :
         {kAttackLabel, kDefenceLabel, kAttackCompanion, kDefenceCompanion, kAttackPicture, kDefencePicture}) {
        // The buff labels, their companions and pictures rise 238, ten more than the reward
        // figures.
        slideInHigher(findWidget(this, tag), kRescueShift + 10);
    }
    // Only the rescue creates this label, and SetProtectPercent() takes its presence as the sign
    // of a rescue. It stays empty until that method runs, which must therefore come after
    // SetMapid().
    m_timeLabel = addLabel(widget(this, kBackground), "", {.size = 18}, {.at = {270, 384}});
    m_baseSeconds = map.battleTime;
}

void CLayerActivityEnter::showRewards(const Mapdiaoluounit* map, float shift) {
    if (map) {
        m_rewards.show(*widget(this, kBackground), map->drops, {Point(190, shift + 288), Point(320, shift + 288)},
                       RewardPreview::Rules::StageEntry);
    }
    // Pictures hang on the background and touch areas on the menu, so the same slot has two sets
    // of coordinates, 50 apart across and 142 apart upwards. In the rescue, the first slot has its
    // picture at (190, 516) and its touch area at (240, 658). Change both together.
    const std::array buttonPlaces{Point(240, shift + 430), Point(370, shift + 430)};
    for (std::size_t slot = 0; slot < buttonPlaces.size(); ++slot) {
        addTouchArea(menu(), RewardPreview::kTapSize, {.at = buttonPlaces[slot]},
                     [this, slot] { m_rewards.OnWeaponClick(this, slot); });
    }
}

void CLayerActivityEnter::showEnemy(std::uint32_t shieldId) {
    const CombatMap* road = GetCombatMapByMapId(m_mapId);
    const std::string head = road && GetMonsterInfoByid(road->monsterId) ? bossIconPicture(road->monsterId) : "";
    // A map without a road or a known monster leaves the head as the layout has it and creates no
    // badge. Past this line the road can't be null, since only a road gives a name.
    if (head.empty()) return;
    setPicture(this, kEnemyHead, head);
    m_enemyBadge = addAt(this, CSixPoly::create(road->monsterId, shieldId), {.at = {300, 490}, .z = 99999});
    showBadge(false);
}

void CLayerActivityEnter::showOwnedStones() {
    if (findWidget(this, kOwnedStonesLabel)) {
        setText(this, kOwnedStonesLabel, std::to_string(g_pMyInfo->skillStones), kActivityYellow);
    }
}

// Caps the bonuses in the shared row itself, so the capped values also reach the other screens.
// Running it again changes nothing more. In the rescue, buffs of 9 and 85 become 7 and 70; with a
// base time of 120 seconds, the label then gets 190 seconds as 3 and 10.
void CLayerActivityEnter::SetProtectPercent() {
    ActivityDetail* row = activityRow(m_row);
    if (!row) return;
    row->bonus = cappedBuffs(row->type, row->bonus);

    // The doubled sign prints one percent sign, as in "25%".
    const std::string_view format = m_timeLabel ? "%d" : "%d%%";
    setText(this, kAttackLabel, formatText(format, row->bonus.attack), kActivityYellow);
    setText(this, kDefenceLabel, formatText(format, row->bonus.defence), kActivityYellow);
    if (m_timeLabel) {
        const std::uint32_t seconds = m_baseSeconds + row->bonus.defence;
        m_timeLabel->setString(formatKey("shijian", seconds / 60, seconds % 60));
    }
}

// Nothing changes on the screen until the server answers; the row only tells which activity and
// difficulty the purchase is for.
void CLayerActivityEnter::OnAddClick(MessageId request) const {
    if (const ActivityDetail* row = activityRow(m_row)) g_pNetMsgHandler->SendMsg(buyBuffRequest(request, *row));
}

void CLayerActivityEnter::AddChallCount() {
    if (g_challengeCounts.purchasesLeft() == 0) {
        showTip("lead_get_buyfail");
    } else {
        addChild(CLayerBuyCount::create(g_challengeCounts), 101);
    }
}

void CLayerActivityEnter::GameStart() const {
    // Taken before the battle is requested, while the player's data still holds the earlier
    // result. The value is shared and outlives this screen.
    lastStar = g_pMyInfo->GetActivityStarbyId(m_mapId);
    requestBattle(m_mapId);
}

void CLayerActivityEnter::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    const MessageId id{main, sub};
    // A money message ends at the next line, because only the two purchase replies have the body
    // read below.
    if (id == msg::Money) showOwnedStones();
    if (id != msg::BuyActivityAttack && id != msg::BuyActivityDefence) return;

    const BuyBuffReply reply = readBuyBuffReply(packet);
    switch (reply.result) {
        case BuyBuffResult::Bought: onBuffBought(reply, id == msg::BuyActivityAttack); break;
        case BuyBuffResult::AtCap: showTip("qianghuashangxian"); break;
        case BuyBuffResult::CannotPay:
        case BuyBuffResult::CannotPayEither: showTip("gezhongmeiqian"); break;
    }
    // Runs after each result, because onBuffBought() stores an uncapped sum that has to be limited
    // and drawn.
    SetProtectPercent();
}

void CLayerActivityEnter::onBuffBought(const BuyBuffReply& reply, bool isAttack) {
    m_buffEffect->setPosition(widget(this, isAttack ? kAttackPicture : kDefencePicture)->getPosition());
    m_buffEffect->showOnce(kBuffEffect);
    if (ActivityDetail* row = activityRow(m_row)) {
        // One member pointer picks the same buff in the star bonus and in the row, so the other
        // buff stays untouched.
        const auto buff = isAttack ? &ActivityBuffs::attack : &ActivityBuffs::defence;
        // The level in the reply is the total bought so far, so the bonus is built anew, not added
        // to. In the sword temple, 9 stars give 9 / 3 * 1 = 3, and a level of 4 makes it 7.
        row->bonus.*buff = starBonus(reply.type, totalStars(*row)).*buff + reply.level;
        row->type = reply.type;
        row->difficultyIndex = reply.difficultyIndex;
    }
    // The purchase may have changed what the player owns; the money message that answers redraws
    // the stones.
    sendRequest(msg::Money);
}

void CLayerActivityEnter::callback_anim(CAnim* anim, std::string_view type, std::string_view) {
    // Other animations report here too, so only the end of the buff effect hides it.
    if (anim == m_buffEffect && CAnim::isComplete(type)) m_buffEffect->setVisible(false);
}

void CLayerActivityEnter::showBadge(bool shown) {
    // There is no badge when showEnemy() found no enemy to show, yet touches still call this.
    if (m_enemyBadge) m_enemyBadge->setVisible(shown);
}

// The badge is visible only while a finger rests on the enemy's head. Each handler passes the
// touch on to the base class as well, so the buttons keep working.
bool CLayerActivityEnter::ccTouchBegan(const Touch& touch) {
    showBadge(kEnemyHeadArea.contains(touch.location));
    return LayerDlg::ccTouchBegan(touch);
}

void CLayerActivityEnter::ccTouchMoved(const Touch& touch) {
    // Checked on each move, so sliding off the head hides the badge and sliding back shows it
    // again.
    showBadge(kEnemyHeadArea.contains(touch.location));
    LayerDlg::ccTouchMoved(touch);
}

void CLayerActivityEnter::ccTouchEnded(const Touch& touch) {
    showBadge(false);
    LayerDlg::ccTouchEnded(touch);
}

void CLayerActivityEnter::ccTouchCancelled(const Touch& touch) {
    // A cancelled touch gets no end of its own, and without this the badge would stay on the
    // screen.
    showBadge(false);
    LayerDlg::ccTouchCancelled(touch);
}

}  // namespace kavo
