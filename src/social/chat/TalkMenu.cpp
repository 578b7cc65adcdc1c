/*
 * Runs a small pop-up beside a head icon and reports the choice together with the player's name.
 * The buttons are made once; open() stores the name, moves them into place and shows them. Each
 * tap goes through choose(), which hides the menu before it calls the handler.
 */
#include "social/chat/TalkMenu.h"

#include <algorithm>

#include "ui/layout/AddWidgets.h"

namespace kavo {
namespace {

struct Button {
    TalkMenu::Choice choice;
    std::string_view picture;
    Point offset;

    constexpr int tag() const { return static_cast<int>(choice); }
};

constexpr Button kButtons[] = {
    {TalkMenu::Choice::Card, "chat/interface_chat_tips_check.png", {5, 40}},
    {TalkMenu::Choice::Whisper, "chat/interface_chat_tips_private.png", {5, 0}},
    {TalkMenu::Choice::AddFriend, "chat/interface_chat_tips_add.png", {5, -40}},
};

constexpr int kBackgroundTag = 10;
constexpr Point kOffsetFromIcon{80, 50};
// Any higher, and the first button would lie outside the area in which the chat panel takes touches.
constexpr float kHighestY = 626;

}  // namespace

TalkMenu::TalkMenu(Handler onChoice) : m_onChoice(std::move(onChoice)) {
    setTouchPriority(-50);
    setVisible(false);
    const auto dismiss = [this] { choose(Choice::Nothing); };
    addButton(this, "main/empty.png", {.at = {240, 390}}, dismiss, sound::kNone)->setScale(6, 8);
    addSprite(this, "chat/interface_chat_tips.png", {.tag = kBackgroundTag});
    for (const Button& button : kButtons) {
        addButton(this, button.picture, {.tag = button.tag()}, [this, choice = button.choice] { choose(choice); });
    }
}

void TalkMenu::open(std::string name, Point headIcon) {
    m_name = std::move(name);
    const Point wanted = headIcon + kOffsetFromIcon;
    // Only the height is limited: an icon at (28, 600) asks for (108, 650), the centre is held at
    // y 626, and the first button then stands at 666.
    SetTalkMenuPosByPoint({wanted.x, std::min(wanted.y, kHighestY)});
    setVisible(true);
}

void TalkMenu::SetTalkMenuPosByPoint(Point center) {
    getChildByTag(kBackgroundTag)->setPosition(center);
    for (const Button& button : kButtons) getChildByTag(button.tag())->setPosition(center + button.offset);
}

void TalkMenu::choose(Choice choice) {
    setVisible(false);
    // The handler is called for Nothing too. It gets m_name by reference, so calling open() from
    // inside it would change the name it is working with.
    m_onChoice(choice, m_name);
}

}  // namespace kavo
