// The first seconds of a battle: the loading picture fades, the map's title comes and goes, and the music starts.
#pragma once

#include "battle/BattleComponent.h"

namespace kavo {

class BattleIntro : public BattleComponent {
public:
    using BattleComponent::BattleComponent;

    void build() override;
    void play();

private:
    void buildTitle();

    Node* m_cover = nullptr;
    std::vector<Node*> m_titlePieces;
};

}  // namespace kavo
