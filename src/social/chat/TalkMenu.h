// The pop-up on another player's head icon in the chat. Any tap closes it.
#pragma once

#include <string>

#include "widgets/Menu.h"

namespace kavo {

class TalkMenu : public Menu {
public:
    enum class Choice { Nothing, Card, Whisper, AddFriend };
    using Handler = std::function<void(Choice choice, const std::string& name)>;

    // It starts hidden.
    explicit TalkMenu(Handler onChoice);

    void open(std::string name, Point headIcon);

private:
    void SetTalkMenuPosByPoint(Point center);
    void choose(Choice choice);

    Handler m_onChoice;
    std::string m_name;
};

}  // namespace kavo
