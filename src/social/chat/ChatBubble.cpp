/*
 * Lays out one chat line as two labels over a background of nine pieces that stretch to fit the
 * text. show() copies the line, composes its words, sizes the bubble from the labels and only then
 * builds the background, which depends on that size. Bubbles are reused, so each show() replaces
 * the content before. outlineMessage() builds on the result of show() and swaps the message label
 * for a stroked copy.
 */
#include "social/chat/ChatBubble.h"

#include "core/data/CMyInfo.h"
#include "ui/layout/AddWidgets.h"
#include "ui/text/Format.h"
#include "ui/widgets/CCStrokeLabel.h"

namespace kavo {
namespace {

constexpr TextStyle kStyle{.size = 18, .color = kBlack, .align = TextAlignment::Left, .font = kSystemFont};
constexpr Color kLinkColor{208, 55, 199};
constexpr int kLabelZ = 100;

constexpr float kWidestMessage = 320;
constexpr Size kWrapBox{300, 60};
constexpr float kOneLineHeight = 35;
constexpr float kTextInset = 14;

constexpr std::size_t kOwnSet = 0;
constexpr float kOwnSetShift = 7;

}  // namespace

BubbleSets initChatBG() {
    constexpr std::string_view kColors[] = {"g", "w", "b", "p"};
    BubbleSets sets;
    for (std::size_t set = 0; set < sets.size(); ++set) {
        for (std::size_t piece = 0; piece < sets[set].size(); ++piece) {
            // Sets follow kColors and count from 0, while the files count from 1: set 1, piece 0
            // is interface_chat_dlg_w1.png.
            const std::string file = formatText("chat/interface_chat_dlg_%s%d.png", kColors[set], piece + 1);
            sets[set][piece] = Sprite::createOrBlank(file)->getTexture();
        }
    }
    return sets;
}

bool isOwnLine(const ChatInfo& line) {
    return line.name == g_pMyInfo->name;
}

ChatBubble::ChatBubble()
    : m_pieces(addChild(Node::create())),
      m_name(addLabel(this, {}, kStyle, {.z = kLabelZ})),
      m_message(addLabel(this, {}, kStyle, {.z = kLabelZ})) {}

void ChatBubble::show(const ChatInfo& line, const BubbleSets& sets) {
    m_line = line;
    m_text = composeChatText(line);
    layOutLabels();

    const bool own = isOwnLine(line);
    // Own lines take set 0 whatever their channel, and so does a channel from 4 up, which would
    // otherwise index past the sets.
    SetChatBG(own || line.channel >= sets.size() ? kOwnSet : line.channel, sets);
    // Anchored at its lower right corner, an own bubble ends at x 420 and grows to the left; the
    // others start at 50 and grow to the right.
    setAnchorPoint({own ? 1 : 0, 0});
    setPositionX(own ? 420 : 50);
    setVisible(true);
}

void ChatBubble::layOutLabels() {
    m_name->setString(m_text.sender);
    // The width is measured unwrapped: text 320 wide stays on one line, while 321 is wrapped in a
    // box 300 wide.
    m_twoLine = Label::measure(m_text.message, kStyle.font, kStyle.size).width > kWidestMessage;
    m_message->setDimensions(m_twoLine ? kWrapBox : Size());
    m_message->setString(m_text.message);
    m_message->setColor(m_text.linkGrade != 0 ? kLinkColor : kBlack);

    const Size name = m_name->getContentSize();
    const Size message = m_message->getContentSize();
    const float height = message.height > kOneLineHeight ? kWrapBox.height : kOneLineHeight;
    // A name 60 wide and a message of 200 by 22 give a bubble of 285 by 35: 14 before the name, 11
    // after the message, whose centre falls at 14 + 60 + 100 = 174.
    setContentSize({name.width + message.width + 25, height});
    m_name->setPosition(name.center() + Point(kTextInset, m_twoLine ? 32 : 8));
    m_message->setPosition({kTextInset + name.width + message.width / 2, height / 2 + (m_twoLine ? -9 : 1)});
}

void ChatBubble::SetChatBG(std::size_t set, const BubbleSets& sets) {
    const auto& textures = sets[set];
    const auto sizeOf = [](const Ref<Texture>& texture) { return texture ? texture->getContentSize() : Size(); };
    const Size topLeft = sizeOf(textures.front());
    const Size bottomRight = sizeOf(textures.back());
    const Size whole = getContentSize();
    // Each piece goes to the left edge of its column and the lower edge of its row. In a bubble of
    // 285 by 35 with corners of 10 by 10, the middle column runs from 10 to 275 and the middle row
    // from 25 down to 10, so the pieces there are scaled to 265 wide and 15 high.
    const float columnEdges[] = {0, topLeft.width, whole.width - bottomRight.width, whole.width};
    const float rowEdges[] = {whole.height, whole.height - topLeft.height, bottomRight.height, 0};

    m_pieces->removeAllChildren();
    m_pieces->setPositionX(set == kOwnSet ? kOwnSetShift : 0);
    for (std::size_t index = 0; index < textures.size(); ++index) {
        const std::size_t column = index % 3;
        const std::size_t row = index / 3;
        Sprite* piece =
            addAt(m_pieces, Sprite::createWithTexture(textures[index]), corner(columnEdges[column], rowEdges[row + 1]));
        if (!piece) continue;
        const Size natural = piece->getContentSize();
        if (column == 1) piece->setScaleX((columnEdges[2] - columnEdges[1]) / natural.width);
        if (row == 1) piece->setScaleY((rowEdges[1] - rowEdges[2]) / natural.height);
    }
}

void ChatBubble::outlineMessage() {
    const bool outlined = m_text.linkGrade != 0 && m_text.linkGrade != ChatText::kAchievementGrade;
    TextStyle style = kStyle;
    style.box = m_message->getDimensions();
    if (m_outline) m_outline->removeFromParent();
    CCStrokeLabel* outline =
        addStrokeLabel(this, m_text.message, style, {.at = m_message->getPosition(), .z = kLabelZ}, {117, 80, 0});
    outline->setStrokeSize(outlined ? 1 : 0);
    m_outline = outline;
    // show() does not bring the plain label back, so on a bubble treated this way each later
    // show() needs this call after it.
    m_message->setVisible(false);
}

}  // namespace kavo
