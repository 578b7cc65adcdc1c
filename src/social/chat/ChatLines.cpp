/*
 * Keeps two views of the chat log: a scrolling list of up to 20 lines and a preview of the newest
 * two. build() must run once before the rest, as it creates the bubbles that refresh() then
 * refills. refresh() collects the newest lines that pass the filter, fills the list from the
 * bottom up and, on request, the preview. Head icons report taps through one handler, and lineAt()
 * finds the line under a point of the screen.
 */
#include "social/chat/ChatLines.h"

#include <algorithm>

#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "shop/vip/VipProgress.h"
#include "social/PlayerPictures.h"
#include "ui/layout/AddWidgets.h"
#include "widgets/ScrollView.h"

namespace kavo {
namespace {

constexpr Rect kView{0, 200, 480, 435};
constexpr float kFirstListHeight = 450;
constexpr float kLongListHeight = 520;
constexpr Rect kHeadIconArea{3, 181, 475, 469};
constexpr Rect kLineArea{0, 167, 480, 452};
constexpr float kBubbleRise = 12;

// Walks the log backwards from its end until the limit is reached; the public channel as filter
// lets every channel through. The pointers lead into the log itself, so they are good only until
// it changes. ChatBubble::show copies the line, so nothing needs them after a refresh.
std::vector<const ChatInfo*> newestLines(std::size_t limit) {
    const std::uint8_t filter = g_pMyInfo->chatChannel;
    const auto& log = g_pGameInfo->chatLog;
    std::vector<const ChatInfo*> lines;
    for (auto line = log.rbegin(); line != log.rend() && lines.size() < limit; ++line) {
        if (filter == kChannelPublic || line->channel == filter) lines.push_back(&*line);
    }
    return lines;
}

}  // namespace

void ChatLines::build(Node& panel, IconHandler onIconTap) {
    m_bubbleSets = initChatBG();
    m_onIconTap = std::move(onIconTap);

    m_view = addAt(panel, ScrollView::create(kView.size()), {.at = kView.origin(), .tag = 1});
    m_view->setContainerSize({kView.width, kFirstListHeight});
    m_view->setDirection(ScrollDirection::Vertical);
    m_view->setTouchPriority(-1);
    m_view->setVisible(false);
    for (ChatBubble*& bubble : m_bubbles) bubble = m_view->addChild(makeRef<ChatBubble>());
    m_headIcons = addMenu(m_view, 0, -999);
    m_headIcons->SetTouchRect(kHeadIconArea);
    Node* preview = panel.addChild(Node::create(), 1);
    Menu* previewIcons = addMenu(preview);
    for (std::size_t row = 0; row < kPreviewRows; ++row) {
        m_previewRows[row] = preview->addChild(makeRef<ChatBubble>());
        // The row is captured rather than a name, because the button stays while its bubble gets
        // new lines: the sender is read at the moment of the tap. As `this` is captured too, the
        // object must not move after build().
        const auto report = [this, row](MenuItem& icon) {
            m_onIconTap(m_previewRows[row]->line().name, icon.worldBox().center());
        };
        const Point place(34.5f, 27.5f + 38 * static_cast<float>(row));
        m_previewIcons[row] = addButton(previewIcons, smallHeadIconPicture(0), {.at = place}, report, sound::kNone);
    }
    hidePreview();
}

void ChatLines::refresh(bool withPreview) {
    const Lines lines = newestLines(kMaxLines);
    fillList(lines);
    hidePreview();
    if (withPreview) fillPreview(lines);
}

void ChatLines::hidePreview() {
    for (std::size_t row = 0; row < kPreviewRows; ++row) {
        m_previewRows[row]->setVisible(false);
        m_previewIcons[row]->setVisible(false);
    }
}

void ChatLines::fillList(const Lines& newestFirst) {
    m_headIcons->removeAllChildren();
    for (ChatBubble* bubble : m_bubbles) bubble->setVisible(false);

    float listHeight = 0;
    // Slot 0, the newest line, lies at the bottom and older ones stack above it. If the first
    // takes 55 and the second 75, the third starts at 130 and its bubble at 142. newestLines stops
    // at kMaxLines, so the slot stays within m_bubbles.
    for (std::size_t slot = 0; slot < newestFirst.size(); ++slot) {
        ChatBubble& bubble = *m_bubbles[slot];
        bubble.show(*newestFirst[slot], m_bubbleSets);
        bubble.setPositionY(listHeight + kBubbleRise);
        addHeadIcon(*m_headIcons, bubble, listHeight + (bubble.isTwoLine() ? 50 : 30)).setPosition({19, 41});
        listHeight += bubble.messageWidth() > 250 ? 75 : 55;
    }
    // Only a long list sets the height, which then stays for a shorter one; but the list always fits in.
    if (listHeight > kLongListHeight || listHeight > m_view->getContainerSize().height) {
        // From the first height of 450, a list of 600 sets 600, a following one of 530 sets 530,
        // and one of 400 leaves it at 530.
        m_view->setContainerSize({kView.width, listHeight});
    }
    m_view->setContentOffset({m_view->getContentOffset().x, 0});
}

void ChatLines::fillPreview(const Lines& newestFirst) {
    for (std::size_t row = 0; row < std::min(newestFirst.size(), kPreviewRows); ++row) {
        ChatBubble& bubble = *m_previewRows[row];
        bubble.show(*newestFirst[row], m_bubbleSets);
        // A message of two lines needs both rows.
        const bool twoLine = bubble.isTwoLine();
        // show() has just made the bubble visible, so an older message of two lines has to be
        // hidden again, and the newest line stands alone.
        if (twoLine && row > 0) {
            bubble.setVisible(false);
            return;
        }
        bubble.outlineMessage();
        // Rows of one line stand at 12 and 50, a message of two lines at 27.
        bubble.setPositionY(kBubbleRise + (twoLine ? 15 : 38 * static_cast<float>(row)));
        showPreviewIcon(row, twoLine || row > 0 ? 69 : 29);
        if (twoLine) return;
    }
}

void ChatLines::showPreviewIcon(std::size_t row, float y) {
    constexpr int kVipTag = 100;
    const ChatBubble& bubble = *m_previewRows[row];
    MenuItem& icon = *m_previewIcons[row];
    icon.setNormalImage(Sprite::createOrBlank(smallHeadIconPicture(bubble.line().headIcon)));
    // The button is reused, so the former sender's VIP picture has to go before the next one is
    // added.
    icon.removeChildByTag(kVipTag);
    addSprite(&icon, vipLevelPicture(bubble.line().vipLevel),
              {.at = icon.getContentSize().center(), .z = 100, .tag = kVipTag, .scale = 0.6f});
    icon.setPosition({bubble.headIconX(), y});
    icon.setVisible(true);
}

Node& ChatLines::addHeadIcon(Menu& menu, const ChatBubble& bubble, float y) const {
    const ChatInfo& line = bubble.line();
    // Here the name itself is copied into the handler, as each fillList() throws these icons away
    // and makes new ones.
    const auto report = [this, sender = line.name](MenuItem& icon) { m_onIconTap(sender, icon.worldBox().center()); };
    MenuItem* icon =
        addButton(menu, smallHeadIconPicture(line.headIcon), {.at = {bubble.headIconX(), y}}, report, sound::kNone);
    return *addSprite(icon, vipLevelPicture(line.vipLevel),
                      {.at = icon->getContentSize().center(), .z = 100, .scale = 0.6f});
}

const ChatInfo* ChatLines::lineAt(Point location) const {
    // A bubble scrolled out of the view still has a box on the screen, so the point must first lie
    // in both areas, which leaves y from 200 to 619. Hidden bubbles may hold an old line and are
    // skipped. The result points into a bubble, whose line the next refresh() can replace.
    if (!kLineArea.contains(location) || !kView.contains(location)) return nullptr;
    for (const ChatBubble* bubble : m_bubbles) {
        if (bubble->isShown() && bubble->worldBox().contains(location)) return &bubble->line();
    }
    return nullptr;
}

}  // namespace kavo
