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
constexpr std::size_t kPreviewRows = 2;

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
    m_preview = panel.addChild(Node::create(), 1);
}

void ChatLines::refresh(bool withPreview) {
    const Lines lines = newestLines(kMaxLines);
    fillList(lines);
    hidePreview();
    if (withPreview) fillPreview(lines);
}

void ChatLines::hidePreview() {
    m_preview->removeAllChildren();
}

void ChatLines::fillList(const Lines& newestFirst) {
    m_headIcons->removeAllChildren();
    for (ChatBubble* bubble : m_bubbles) bubble->setVisible(false);

    float listHeight = 0;
    for (std::size_t slot = 0; slot < newestFirst.size(); ++slot) {
        ChatBubble& bubble = *m_bubbles[slot];
        bubble.show(*newestFirst[slot], m_bubbleSets);
        bubble.setPositionY(listHeight + kBubbleRise);
        addHeadIcon(*m_headIcons, bubble, listHeight + (bubble.isTwoLine() ? 50 : 30)).setPosition({19, 41});
        listHeight += bubble.messageWidth() > 250 ? 75 : 55;
    }
    // Only a long list sets the height, which then stays for a shorter one; but the list always fits in.
    if (listHeight > kLongListHeight || listHeight > m_view->getContainerSize().height) {
        m_view->setContainerSize({kView.width, listHeight});
    }
    m_view->setContentOffset({m_view->getContentOffset().x, 0});
}

void ChatLines::fillPreview(const Lines& newestFirst) {
    Menu* icons = addMenu(m_preview);
    for (std::size_t row = 0; row < std::min(newestFirst.size(), kPreviewRows); ++row) {
        const auto bubble = makeRef<ChatBubble>();
        bubble->show(*newestFirst[row], m_bubbleSets);
        // A message of two lines needs both rows.
        const bool twoLine = bubble->isTwoLine();
        if (twoLine && row > 0) return;

        m_preview->addChild(bubble)->outlineMessage();
        bubble->setPositionY(kBubbleRise + (twoLine ? 15 : 38 * static_cast<float>(row)));
        addHeadIcon(*icons, *bubble, twoLine || row > 0 ? 69 : 29);
        if (twoLine) return;
    }
}

Node& ChatLines::addHeadIcon(Menu& menu, const ChatBubble& bubble, float y) const {
    const ChatInfo& line = bubble.line();
    const auto report = [this, sender = line.name](MenuItem& icon) { m_onIconTap(sender, icon.worldBox().center()); };
    MenuItem* icon =
        addButton(menu, smallHeadIconPicture(line.headIcon), {.at = {bubble.headIconX(), y}}, report, sound::kNone);
    return *addSprite(icon, vipLevelPicture(line.vipLevel),
                      {.at = icon->getContentSize().center(), .z = 100, .scale = 0.6f});
}

const ChatInfo* ChatLines::lineAt(Point location) const {
    if (!kLineArea.contains(location) || !kView.contains(location)) return nullptr;
    for (const ChatBubble* bubble : m_bubbles) {
        if (bubble->isShown() && bubble->worldBox().contains(location)) return &bubble->line();
    }
    return nullptr;
}

}  // namespace kavo
