/*
 * Asks for the clear records of a map and draws the first three. init() prepares empty labels and
 * one picture node per row, setMVPPlayerMsg() sends the request, and PaserMsg() passes each record
 * of the reply to showRow(). Labels are overwritten in place, while pictures are removed and added
 * again. Enter_Isshow is shared by all instances and decides what happens on closing.
 */
#include "shop/timed/CLayerMVPPlayer.h"

#include <algorithm>

#include "core/data/tables/Levels.h"
#include "core/data/tables/UnitTables.h"
#include "core/net/CNetMsgHandler.h"
#include "core/net/MessageIds.h"
#include "shop/timed/TimedStages.h"
#include "shop/vip/VipProgress.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo {
namespace {

constexpr Color kLevelColor{255, 255, 0};
constexpr float kFontSize = 20;
constexpr float kRowPitch = 161;
constexpr int kMostStars = 3;
constexpr float kStarRows[CLayerMVPPlayer::kRows] = {607, 445, 283};
constexpr float kUnitColumns[] = {106, 193, 280, 367};

}  // namespace

bool CLayerMVPPlayer::init() {
    LayerDlg::init();
    buildScreen({.file = "starreward/passplayerinfo/passinfo.xml", .animLayer = "LayerMVPPlayer", .menuZ = 20});
    setTextKey(this, kHint, "lead_get_mvpplayerinfo");
    hideWidget(this, kHint);
    bindButton(
        this, kBackButton, [this] { onBackClick(); }, sound::kCancel);
    for (int row = 0; row < kRows; ++row) {
        // The three labels of a row are found by adding the row to the first tag of each kind, so
        // row 2 uses 5, 11 and 14.
        for (const Tag label : {kFirstName, kFirstLevel, kFirstPower}) {
            widget<Label>(this, label + row)->setFontSize(kFontSize);
            setText(this, label + row, "", label == kFirstLevel ? kLevelColor : kWhite);
        }
    }
    // Each row gets its own node, so that its stars and war souls can be cleared without touching
    // the other rows.
    for (Node*& pictures : m_rowPictures) pictures = addChild(Node::create());
    return true;
}

void CLayerMVPPlayer::setMVPPlayerMsg(std::uint32_t mapId, std::int32_t mode) {
    Enter_Isshow = mode;
    g_pNetMsgHandler->SendMsg(clearRecordsRequest(mapId));
}

void CLayerMVPPlayer::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    // The view asks about no player, and the answers about others are their screens' own.
    if (MessageId{main, sub} != msg::ClearRecords) return;
    const std::vector<ClearRecord> records = readClearRecords(packet);
    // Records beyond the third are ignored. With fewer, the remaining rows keep what they showed
    // before.
    for (int row = 0; row < kRows && row < std::ssize(records); ++row) showRow(row, records[row]);
}

// A row that a later reply brings again is drawn anew, not over what it showed.
void CLayerMVPPlayer::showRow(int row, const ClearRecord& record) {
    // Rows run downwards from the first: the offsets are 0, -161 and -322.
    const float rowY = -kRowPitch * static_cast<float>(row);
    Node* pictures = m_rowPictures[row];
    pictures->removeAllChildren();
    setText(this, kFirstName + row, record.name);
    // The badge is a child of the dialog, not of the row's picture node, so clearing that node
    // doesn't remove it. The exchange also empties the reference, which matters when the new level
    // is above kMaxVipLevel and no badge follows.
    if (const Ref<Node> badge = std::exchange(m_vipBadges[row], nullptr).lock()) badge->removeFromParent();
    if (record.vipLevel <= kMaxVipLevel) {
        m_vipBadges[row] = addSprite(this, formatText("main/interface_up_vip_%d.png", record.vipLevel),
                                     {.at = {300, 630 + rowY}, .z = 2, .scale = 1.1f});
    }
    setText(this, kFirstLevel + row, formatText("Lv. %d", ExpToLevel(record.exp)), kLevelColor);
    // A larger star count is cut to three, the stars being 35 apart from x 325.
    for (int star = 0; star < std::min<int>(record.stars, kMostStars); ++star) {
        addSprite(pictures, "map/mapquest/map_star.png",
                  {.at = {325 + 35.0f * static_cast<float>(star), kStarRows[row]}});
    }
    setNumberText(this, kFirstPower + row, teamPower(record));
    for (std::size_t slot = 0; slot < std::size(kUnitColumns); ++slot) {
        const ObjectUnitInfo& unit = record.team[slot];
        // A slot whose id has no entry in the unit table stays empty, and the later slots keep
        // their own columns.
        if (!GetUnitInfoByid(unit.base.unitId)) continue;
        const unsigned level = UnitTransformExp(unit.exp, unit.base.quality).level;
        addAt(pictures, CAvtIcon::create(unit.base.unitId, level), {.at = {kUnitColumns[slot], 552 + rowY}});
    }
}

void CLayerMVPPlayer::onBackClick() {
    removeFromParent();
    if (Enter_Isshow == kFromStageDetail && m_showOwnerButtons) m_showOwnerButtons();
}

}  // namespace kavo
