// The first seconds of a battle: the loading picture fades, the map's title comes and goes, and the music starts.
#pragma once

#include <functional>

#include "battle/BattleComponent.h"

namespace kavo {

class BattleIntro : public BattleComponent {
public:
    using BattleComponent::BattleComponent;

    void build() override;
    void play();
    // The closing picture, which lies transparent over the cover from the start, fades in; then `done` runs.
    void fadeInClosingCover(std::function<void()> done);

private:
    void buildTitle();

    Node* m_cover = nullptr;
    Node* m_closingCover = nullptr;
    std::vector<Node*> m_titlePieces;
};

}  // namespace kavo
