/*
 * Lays the head icons out in a scrolling grid with a checkable frame over each, and keeps at most
 * one frame checked. A tap only records the choice in `m_chosen`; the confirm button sends it to
 * the server, and both buttons end in `close`, which also refreshes the main frame. `init` has to
 * build the icons before it marks the player's current one, since `OnIconCheck` goes through the
 * frames made there.
 */
#include "main/system/CLayerChangeIcon.h"

#include <algorithm>

#include "core/data/CMyInfo.h"
#include "core/net/CNetMsgHandler.h"
#include "core/net/MessageIds.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "social/PlayerPictures.h"
#include "ui/layout/AddWidgets.h"
#include "ui/text/Format.h"
#include "ui/widgets/CCheckBox.h"
#include "widgets/ScrollView.h"

namespace kavo {
namespace {

enum Tag {
    kTagBase = 3000,
    kCancelButton = 3002,
    kConfirmButton = 3003,
    kView = 5000,
    kFirstIcon = 6000,
    kIndicator = 7000
};

constexpr int kPriority = -2901;
constexpr int kBasicIcons = 9;
constexpr int kColumns = 3;
constexpr int kRowHeight = 110;
constexpr Rect kViewBox{61, 266, 345, 330};

}  // namespace

bool CLayerChangeIcon::init() {
    LayerDlg::init(MsgType::EveryClaimant);
    buildScreen({.file = "changeIcon/ChangeIcon.xml",
                 .animLayer = "LayerChangeIcon",
                 .tagBase = kTagBase,
                 .menuZ = 1,
                 .background = {0, 0, 0, 255}});
    setModal(kPriority);
    setZOrder(1000);
    menu()->setTouchPriority(-1650);
    bindButton(
        this, kCancelButton, [this] { close(); }, sound::kCancel);
    bindButton(this, kConfirmButton, [this] { OnConfirmClick(); });

    m_indicator = addSprite(this, "etc/main_bar.png", {.at = {422.5f, 548.5f}, .tag = kIndicator});
    buildIcons();
    OnIconCheck(g_pMyInfo->headIcon);
    return true;
}

void CLayerChangeIcon::buildIcons() {
    const int count = kBasicIcons + g_pMyInfo->extraHeadIcons;
    // Rounds up to whole rows: 10 icons give (10 + 2) / 3 = 4 rows and a height of 440, while the
    // 9 basic ones fill 3 rows, exactly the 330 of the view.
    const int height = (count + kColumns - 1) / kColumns * kRowHeight;
    m_view = addAt(this, ScrollView::create(kViewBox.size()), corner(kViewBox.x, kViewBox.y, 0, kView));
    m_view->setDirection(ScrollDirection::Vertical);
    m_view->setContainerSize({kViewBox.width, height});
    m_view->scrollToTop();

    Menu* iconMenu = addMenu(m_view, 1);
    iconMenu->SetTouchRect(kViewBox);
    for (int icon = 0; icon < count; ++icon) {
        // Heights count from the bottom, so rows are placed downwards from the top: with 4 rows,
        // icon 4 stands in column 1 of row 1, at (172, 277).
        addIcon(*iconMenu, icon, {65 + 107 * (icon % kColumns), height - 53 - kRowHeight * (icon / kColumns)});
    }
}

void CLayerChangeIcon::addIcon(Menu& iconMenu, int icon, Point position) {
    constexpr std::string_view kFrame = "changeIcon/interface_up_head.png";
    addSprite(m_view, headIconPicture(icon), {.at = position});
    const Ref<CCheckBox> frame = CCheckBox::create(Sprite::createOrBlank(kFrame), Sprite::createOrBlank(kFrame));
    frame->SetCheckImg("changeIcon/interface_up_head2.png", {0, 0, 94, 93});
    onTap(frame.get(), [this, icon] { OnIconCheck(icon); });
    m_frames.push_back(addAt(iconMenu, frame, {.at = position, .tag = kFirstIcon + icon}));
}

void CLayerChangeIcon::update(float dt) {
    LayerDlg::update(dt);
    const float topOffset = m_view->minContainerOffset().y;
    // A zero offset would be the divisor below. Otherwise the ratio runs from 1 at the top of the
    // list to 0 at the bottom, which takes `fromTop` from 193 to 483, and the clamp holds it there
    // when the list is dragged past an end.
    if (topOffset == 0) return;
    const float fromTop = std::clamp(483 - m_view->getContentOffset().y / topOffset * 290, 193.0f, 483.0f);
    m_indicator->setPositionY(kDesignSize.height - fromTop - 27.5f);
}

void CLayerChangeIcon::OnIconCheck(int icon) {
    m_chosen = icon;
    for (CCheckBox* frame : m_frames) frame->SetCheck(frame->getTag() == kFirstIcon + icon);
}

void CLayerChangeIcon::OnConfirmClick() {
    // `m_chosen` starts as the current icon, so confirming without a new choice sends nothing.
    if (m_chosen != g_pMyInfo->headIcon) g_pNetMsgHandler->SendMsg(Packet(msg::ChangeHeadIcon).writeU8(m_chosen));
    close();
}

void CLayerChangeIcon::close() {
    removeFromParent();
    if (CLayerMain* frame = mainFrame()) frame->refresh();
}

}  // namespace kavo
