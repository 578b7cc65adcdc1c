// The clock of a timed battle. It turns to a warning style near the end, and the party dies when it runs out.
#pragma once

#include <array>
#include <cstdint>

#include "battle/BattleComponent.h"

namespace kavo {

class Sprite;

class TimeLimit : public BattleComponent {
public:
    using BattleComponent::BattleComponent;

    void build() override;
    void update();

private:
    struct Face {
        void build(Node& parent, std::string pictureBase);
        void show(std::int64_t seconds);

        std::string pictures;
        Node* node = nullptr;
        std::array<Sprite*, 4> digits{};
    };

    void show(std::int64_t seconds);

    bool m_bTimeLimit = false;
    std::int64_t m_nTimeLeft = 0;        // the limit, in seconds
    std::int64_t m_tTimeLimitStart = 0;  // in microseconds
    std::int64_t m_shownSeconds = -1;
    Face m_normal;
    Face m_warning;
};

}  // namespace kavo
