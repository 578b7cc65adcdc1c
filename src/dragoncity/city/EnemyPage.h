// The city window's page of enemies: one cell for each, with buttons to challenge, to bomb and to look at them.
#pragma once

#include <functional>

#include "scene/Node.h"

namespace kavo {

struct EnemyInfo;

class EnemyPage : public Node {
public:
    static constexpr int kCellCount = 4;

    enum Tag { kChangeEnemiesButton = 2 };
    enum CellPart {
        kBackground,
        kBombButton,
        kChallengeButton,
        kHead,
        kHeadFrame,
        kName,
        kVip,
        kFigure,
        kCaption,
        kReward,
        kShieldIcon,
        kShieldText,
        kLowProtectText,
        kLowProtectArrow,
        kHeadButton,
        kPartCount
    };
    // Cells count from 0.
    static constexpr int tagOf(int cell, int part) { return (cell + 1) * 1000 + part; }

    static Ref<EnemyPage> create(const std::function<void()>& onChangeEnemies) {
        return makeInitialized<EnemyPage>(onChangeEnemies);
    }
    bool init(const std::function<void()>& onChangeEnemies);

    void hideEnemyCell();
    void refreshEnemyCell(int cell, const EnemyInfo& enemy);

private:
    void ConnectNode(int cell);
    void showCell(int cell, bool visible);
    void showDefence(int cell, const EnemyInfo& enemy);

    void onChallengeClick(int cell) const;
    static void onBoomClick(int cell);
    static void onHeadClick(int cell);
};

}  // namespace kavo
