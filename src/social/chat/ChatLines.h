// The lines of the chat panel, the newest at the bottom: a scrolling list while the panel is open, and a preview of
// the last two while it is not.
#pragma once

#include "social/chat/ChatBubble.h"

namespace kavo {

class Menu;
class MenuItem;
class ScrollView;

class ChatLines {
public:
    static constexpr std::size_t kMaxLines = 20;

    // Gets the line's sender, and where on the screen the head icon is.
    using IconHandler = std::function<void(const std::string& sender, Point icon)>;

    // The list starts hidden.
    void build(Node& panel, IconHandler onIconTap);
    // Shows the lines of the log that pass the player's filter.
    void refresh(bool withPreview);
    void hidePreview();

    ScrollView& view() const { return *m_view; }
    // The line that the list draws at that point of the screen, or null.
    const ChatInfo* lineAt(Point location) const;

private:
    using Lines = std::vector<const ChatInfo*>;

    void fillList(const Lines& newestFirst);
    void fillPreview(const Lines& newestFirst);
    // Returns the VIP picture on the icon.
    Node& addHeadIcon(Menu& menu, const ChatBubble& bubble, float y) const;
    void showPreviewIcon(std::size_t row, float y);

    BubbleSets m_bubbleSets;
    IconHandler m_onIconTap;
    ScrollView* m_view = nullptr;
    Menu* m_headIcons = nullptr;
    std::array<ChatBubble*, kMaxLines> m_bubbles{};
    // The newest line and the one before, each with its head icon, made once and filled by every refresh.
    static constexpr std::size_t kPreviewRows = 2;
    std::array<ChatBubble*, kPreviewRows> m_previewRows{};
    std::array<MenuItem*, kPreviewRows> m_previewIcons{};
};

}  // namespace kavo
