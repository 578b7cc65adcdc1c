/*
 * Shows the achievements in five tabs and collects rewards on a tap. Opening asks for the
 * definitions if there are none yet, then for the states; a cover and the waiting circle stay
 * until the states arrive. Replies change the book, and the visible list and the progress bar are
 * rebuilt from it in a scheduled refresh. All five lists exist throughout, but only the selected
 * one stands on the screen and is filled.
 */
#include "social/achievements/LayerAchievement.h"

#include <algorithm>

#include "armature/CEffect.h"
#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "main/lobby/CLayerLobby2.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/LabelBox.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

struct TabLook {
    int table;
    std::string_view picture;
    std::string_view selectedPicture;
};

// Indexed by the book's tab numbers, so the order must match its category table. The third entry
// is the blank tab.
constexpr TabLook kTabs[AchievementBook::kTabCount] = {
    {100, "achievement/knight_achievement_complex.png", "achievement/knight_achievement_complex2.png"},
    {200, "achievement/knight_achievement_mission.png", "achievement/knight_achievement_mission2.png"},
    {300, "empty.png", "empty.png"},
    {400, "achievement/knight_achievement_soul.png", "achievement/knight_achievement_soul2.png"},
    {500, "achievement/knight_achievement_pvpfight.png", "achievement/knight_achievement_pvpfight2.png"},
};

// The horizontal scale of the bar when every point is earned.
constexpr float kFullBarScale = 426;
constexpr std::uint8_t kLastChunk = 1;

}  // namespace

bool LayerAchievement::init() {
    buildScreen({.file = "achievement/achievement.xml", .animLayer = "LayerAchievement", .menuZ = 3});
    menu()->setTouchPriority(Menu::kDefaultPriority - 1);
    setTextKey(this, kTitle, "qmv_dlg_titlename_0");
    bindButton(
        this, kBackButton, [this] { onBackClicked(); }, sound::kCancel);
    setLabelBox(this, kProgressText, {169, 30}, TextAlignment::Right, VerticalAlignment::Center);
    prepareTabs();
    addCover();
    // Runs before any data is there, to put the four unselected lists off the screen at once.
    setTableType();

    const EffectSetup overEverything{.at = kDesignSize.center(), .z = 2100, .additive = true};
    // Made once and kept, so that each successful claim replays the same two effects.
    m_collectEffects = {addEffect("lingquchenggong1_eft", overEverything),
                        addEffect("lingquchenggong_eft", overEverything)};
    addTitleEffect();

    // Known definitions let the states be asked for at once. Otherwise that waits until PaserMsg
    // has seen the last chunk of definitions.
    if (g_pMyInfo->achievements.empty()) {
        sendRequest(msg::Achievements);
    } else {
        askForStates();
    }
    circlescene::showcircle();
    return true;
}

TableView* LayerAchievement::tableOf(std::size_t tab) {
    return widget<TableView>(this, kTabs[tab].table);
}

void LayerAchievement::prepareTabs() {
    // Must come before the loop, which empties the lists and with them the sample row.
    m_rows.takeTemplateFrom(tableOf(0));
    for (std::size_t tab = 0; tab < std::size(kTabs); ++tab) {
        bindButton(
            this, kFirstTabButton + static_cast<int>(tab), [this, tab] { onTableClicked(tab); }, sound::kPage);
        // The selector carries its tab, because a cell knows only its index within its own list.
        rowsOf(tableOf(tab))->SetTableSelector([this, tab](TableViewCell& cell) {
            tableCellTouched(tab, cell.getIdx());
        });
        setRows(tableOf(tab), {});
    }
}

void LayerAchievement::addCover() {
    constexpr Rect kArea{0, 0, 480, 670};
    m_cover = openModal(this, LayerDlg::create(), {.z = 10, .priority = kDefaultPriority - 1, .shield = kArea});
    m_cover->setContentSize(kArea.size());
    m_cover->setOpacity(128);
    addSprite(m_cover, "zhuangbei/knight_equipment_tab_black.png", corner(4, 95));
}

void LayerAchievement::askForStates() {
    // The book is filled before the request goes out, because apply drops states whose id it does
    // not hold.
    m_book.resetvector(g_pMyInfo->achievements);
    sendRequest(msg::AchievementStates);
}

// Brings the lists and tab pictures in line with m_tab. The first list's place is remembered on
// the first call, before anything is moved, so later calls still get the layout position although
// that list may be off the screen by then.
void LayerAchievement::setTableType() {
    // Every tab's list takes the place of the first one's.
    const Point listPlace = m_places.layoutPlace(tableOf(0));
    for (std::size_t tab = 0; tab < std::size(kTabs); ++tab) {
        const TabLook& look = kTabs[tab];
        setPicture(this, kFirstTabPicture + static_cast<int>(tab), tab == m_tab ? look.selectedPicture : look.picture);
        tableOf(tab)->setPosition(kOffScreen);
    }
    tableOf(m_tab)->setPosition(listPlace);
    resettableviewui();
}

void LayerAchievement::resettableviewui() {
    // Reading the lines also sorts them if states have changed, so rows are built in the current
    // order.
    fillList(tableOf(m_tab), m_book.lines(m_tab),
             [this](const achievementunion& line) { return m_rows.getNewCell(line); });
}

void LayerAchievement::setAchievementProgress() {
    const auto [earned, total] = m_book.points();
    if (CLayerMain* frame = mainFrame()) frame->ShowAchievePoint(earned);
    setText(this, kProgressText, formatText("%d/%d", earned, total));
    Node* bar = widget(this, kProgressBar);
    // Anchored at its left edge, so that the bar grows to the right.
    bar->setAnchorPoint({0, 1});
    // With 50 of 200 points the scale is 426 * 50 / 200 = 106.5. An empty book counts as a total
    // of 1, which avoids dividing by zero and gives an empty bar.
    bar->setScaleX(kFullBarScale * static_cast<float>(earned) / static_cast<float>(std::max(total, 1U)));
}

void LayerAchievement::onTableClicked(std::size_t tab) {
    // Stores the new tab and compares the old one, so a tap on the tab already shown rebuilds
    // nothing.
    if (std::exchange(m_tab, tab) != tab) setTableType();
}

void LayerAchievement::tableCellTouched(std::size_t tab, unsigned index) {
    const std::vector<achievementunion>& lines = m_book.lines(tab);
    // Ignores an index past the end as well as lines that are unreached or already collected.
    if (index >= lines.size() || !lines[index].canCollect()) return;
    playSound(sound::kConfirm);
    // Nothing is marked here; the line changes only when the server's reply confirms the claim.
    sendWithCircle(Packet(msg::ClaimAchievement).writeU16(lines[index].id));
}

void LayerAchievement::onBackClicked() {
    g_pMyInfo->achievementReady = false;
    // The parent has to be fetched before removeFromParent, which ends the link to it. Under any
    // parent other than the lobby this step is skipped.
    if (auto* lobby = dynamic_cast<CLayerLobby2*>(getParent())) lobby->setQuestNew();
    sendRequest(msg::AchievementPoints);
    removeFromParent();
}

void LayerAchievement::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    switch (MessageId{main, sub}) {
        // The first byte tells whether more definitions follow; messages before the last chunk
        // start nothing here.
        case msg::Achievements:
            // Once a frame, however many lists it brings.
            if (packet.readU8() == kLastChunk) scheduleOnce("askForStates", 0, [this] { askForStates(); });
            break;
        case msg::AchievementStates: onStates(packet); break;
        case msg::ClaimAchievement: onClaimReply(packet); break;
        default: break;
    }
}

void LayerAchievement::onStates(Packet& packet) {
    // Moves to the tab with a waiting reward, or stays on the current one if apply names none.
    m_tab = m_book.apply(readAchievementStates(packet)).value_or(m_tab);
    circlescene::hidecircle();
    m_cover->setVisible(false);
    refreshAfterReplies();
}

// Once a frame, however many replies it brings.
void LayerAchievement::refreshAfterReplies() {
    // The list goes first: setTableType also applies a tab that onStates may have changed.
    scheduleOnce("refreshLines", 0, [this] {
        setTableType();
        setAchievementProgress();
    });
}

void LayerAchievement::onClaimReply(Packet& packet) {
    circlescene::hidecircle();
    // The id comes before the result in the packet, so it is read even when the claim was refused.
    const std::uint16_t id = packet.readU16();
    switch (packet.read<ClaimAchievementResult>()) {
        case ClaimAchievementResult::Collected:
            for (CEffect* effect : m_collectEffects) effect->showOnce();
            playSound(sound::kSuccess);
            break;
        // Marks the line as collected like the case above, but without effects or sound.
        case ClaimAchievementResult::CollectedQuietly: break;
        // Returns before markCollected, so the reward stays collectable and the player can tap
        // again.
        case ClaimAchievementResult::Refused: showTip("achievement_tip"); return;
        default: return;
    }
    m_book.markCollected(id);
    refreshAfterReplies();
}

void LayerAchievement::callback_anim(CAnim* anim, std::string_view type, std::string_view) {
    // Hides a collect effect once it has played through; other animations that report here are
    // left as they are.
    if (CAnim::isComplete(type) && std::ranges::count(m_collectEffects, anim) > 0) anim->setVisible(false);
}

}  // namespace kavo
