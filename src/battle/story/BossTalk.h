// The dialogue before a boss fight: boxes with a portrait that come in one after the other as the player taps.
#pragma once

#include <vector>

#include "battle/BattleComponent.h"

namespace kavo {

class BossTalk : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    // Does nothing on a map without a talk.
    void trigger_bossTalk();
    bool isShown() const { return m_bTalking; }
    // Brings in the next line, or ends the talk after the last. Ignored while a line is still moving.
    void refresh_bossTalk();
    void trigger_talkContinueTipTouched(Point point, TouchPhase phase);

private:
    struct Line {
        Node* box;
        bool fromLeft;
    };

    void addLine(const std::string& portrait, bool fromLeft, const std::string& text);
    void showNextLine();
    void scrollUp();

    Node* m_pTalkLayer = nullptr;
    std::vector<Line> m_lines;
    std::size_t m_linesShown = 0;
    bool m_bTalking = false;
    bool m_bTalkMoving = false;
};

}  // namespace kavo
