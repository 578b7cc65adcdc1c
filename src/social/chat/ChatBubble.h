// One chat line in its speech bubble. The player's own lines stand on the right, all others on the left.
#pragma once

#include <array>

#include "render/Label.h"
#include "social/ChatInfo.h"
#include "social/chat/ChatText.h"

namespace kavo {

// The nine pieces of a bubble, row by row from the top left, for each of the four channels.
using BubbleSets = std::array<std::array<Ref<Texture>, 9>, 4>;
BubbleSets initChatBG();

bool isOwnLine(const ChatInfo& line);

class ChatBubble : public Node {
public:
    ChatBubble();

    // Replaces the line before, and places the bubble but for its height on the screen.
    void show(const ChatInfo& line, const BubbleSets& sets);
    // The look of a preview row: black words, outlined when they name an item or a war soul.
    void outlineMessage();

    const ChatInfo& line() const { return m_line; }
    bool isTwoLine() const { return m_twoLine; }
    float messageWidth() const { return m_message->getContentSize().width; }
    // Where the sender's head icon stands beside the bubble.
    float headIconX() const { return isOwnLine(m_line) ? 450 : 28; }

private:
    void layOutLabels();
    void SetChatBG(std::size_t set, const BubbleSets& sets);

    ChatInfo m_line;
    ChatText m_text;
    Node* m_pieces;
    Label* m_name;
    Label* m_message;
    // The preview's outlined copy of the message.
    Node* m_outline = nullptr;
    bool m_twoLine = false;
};

}  // namespace kavo
