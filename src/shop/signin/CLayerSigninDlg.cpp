/*
 * Shows the sign-in calendar and claims its next day. init asks for the state, and the cells
 * appear once PaserMsg has read the reply; a tap then goes through onClickSign, which signs, asks
 * about the VIP level or shows a tip. The reply to a claim carries new progress, from which the
 * whole calendar is drawn again. What a cell shows and what its tap does both come from stateOf,
 * so they agree.
 */
#include "shop/signin/CLayerSigninDlg.h"

#include "base/Clock.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/RewardTables.h"
#include "core/net/Requests.h"
#include "shop/SignInState.h"
#include "shop/signin/CLayerSigninExplainDlg.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/widgets/SpriteNums.h"

namespace kavo {
namespace {

constexpr std::uint8_t kSigned = 0;
constexpr std::uint32_t kMostDays = 31;
constexpr std::uint32_t kColumns = 5;
constexpr int kMenuZ = 10;
constexpr int kExplainZ = 99;

// Five days make a row, and rows go downwards. Day 7, the eighth, is in column 2 of row 1, at x =
// 72 + 2 * 84 = 240 and y = 590 - 80 = 510.
Point placeOf(std::uint32_t day) {
    const std::uint32_t column = day % kColumns, row = day / kColumns;
    return {72 + static_cast<float>(column) * 84, 590 - static_cast<float>(row) * 80};
}

}  // namespace

bool CLayerSigninDlg::init() {
    buildScreen({.file = "bonus/signin.xml", .animLayer = "layersignin", .menuZ = kMenuZ});
    setTopmost();
    menu()->setTouchPriority(1);
    bindButton(
        this, kCloseButton, [this] { CloseDlg(); }, sound::kNone);
    bindButton(
        this, kHelpButton, [this] { showExplain(); }, sound::kNone);
    m_dayMenu = addMenu(this, kMenuZ, 1);

    // tm_mon counts months from 0.
    const auto month = static_cast<std::uint32_t>(wallclock::localTime().tm_mon + 1);
    addAt(this, SpriteNums::create(month, "bonus/qiandao_%d.png", 25, 33), {.at = {155, 663}});
    m_success.build(*this);
    sendRequest(msg::SignInState);
    return true;
}

void CLayerSigninDlg::PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) {
    if (packet.id() == msg::SignInState) {
        circlescene::hidecircle();
        if (readProgress(packet)) initDays();
    } else if (packet.id() == msg::SignIn) {
        circlescene::hidecircle();
        // A reply cut before its progress reads as a success that it is not.
        if (packet.readU8() != kSigned || !readProgress(packet)) return;
        // The claim may have changed the player's money, which is asked for anew instead of being
        // worked out here.
        sendRequest(msg::Money);
        m_success.play();
        initDays();
    }
}

void CLayerSigninDlg::callback_anim(CAnim* anim, std::string_view type, std::string_view) {
    m_success.hideWhenComplete(anim, type);
}

bool CLayerSigninDlg::readProgress(Packet& packet) {
    const bool signedToday = packet.readU32() != 0;
    const std::uint32_t daysSigned = packet.readU32();
    if (packet.wasShort()) return false;
    // Both values are stored together, after the length check, so the flag and the count cannot
    // come from different replies.
    g_bCheckToday = signedToday;
    m_daysSigned = daysSigned;
    return true;
}

DayState CLayerSigninDlg::stateOf(std::uint32_t day) const {
    // With 4 days signed, days 0 to 3 are Signed. Day 4 is Today if nothing has been claimed
    // today, and Later if it has.
    if (day < m_daysSigned) return DayState::Signed;
    return day == m_daysSigned && !g_bCheckToday ? DayState::Today : DayState::Later;
}

void CLayerSigninDlg::initDays() {
    m_dayMenu->removeAllChildren();
    // Stops at the end of the table if it holds fewer than 31 rows.
    for (std::uint32_t day = 0; day < kMostDays && day < g_everydaysigninfo.size(); ++day) {
        const everydaysign& row = g_everydaysigninfo[day];
        MenuItem* cell = addAt(m_dayMenu, makeDayCell(row, stateOf(day)),
                               {.at = placeOf(day), .tag = kFirstDay + static_cast<int>(day)});
        onTap(cell, [this, day, vipLevel = row.vipLevel] { onClickSign(day, vipLevel); });
    }
}

void CLayerSigninDlg::onClickSign(std::uint32_t day, std::uint32_t vipLevel) {
    switch (stateOf(day)) {
        case DayState::Today: vipLevel > g_pMyInfo->vipLevel ? askAboutVip(vipLevel) : signToday(); break;
        // Days count from 0 in the code and from 1 in the text.
        case DayState::Later: showTip("signSuccessType4", day + 1); break;
        case DayState::Signed: break;
    }
}

void CLayerSigninDlg::askAboutVip(std::uint32_t vipLevel) {
    auto* question = addChild(CLayerSigninExplainDlg::create(CLayerSigninExplainDlg::Mode::VipQuestion), kExplainZ);
    question->setLabelContent(formatKey("signSuccessType5", vipLevel));
    question->setRechargeClickListener([this] { CloseDlg(); });
    // Signing anyway sends the same request as a plain tap, without naming a day or a VIP level.
    question->setGetLoneClickListener(signToday);
}

void CLayerSigninDlg::signToday() {
    // The waiting circle is hidden when PaserMsg gets the reply, whether the claim succeeded or
    // not.
    sendWithCircle(Packet(msg::SignIn));
}

void CLayerSigninDlg::showExplain() {
    addChild(CLayerSigninExplainDlg::create(CLayerSigninExplainDlg::Mode::Help), kExplainZ);
}

void CLayerSigninDlg::CloseDlg() {
    playSound(sound::kCancel);
    removeFromParent();
}

}  // namespace kavo
