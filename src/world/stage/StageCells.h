// The cells of a stage list, newest stage first, and how they slide in and out.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/Ref.h"

namespace kavo {

class Node;
class TableView;
struct Mapdiaoluounit;

class StageCells {
public:
    using StageHandler = std::function<void(std::uint32_t mapId)>;

    // `onChosen` hears of a tap on a cell, `onStart` of one on its start button.
    void build(TableView* table, StageHandler onChosen, StageHandler onStart);
    // Takes the stages in ascending order, and slides their cells in from the right.
    void fill(const std::vector<std::uint32_t>& mapIds);

    // The cells take no touches from leaving until they are back.
    void leaveToLeft();
    void leaveToRight();
    void comeBackFromLeft();

private:
    Ref<Node> insertMapInfo(const Mapdiaoluounit& stage) const;
    void QuestCellNew(unsigned index) const;
    void RunCellEnterAction() const;
    void slideIn(float delay, float distance, float overshoot, float settleSeconds) const;
    void slideOut(float distance) const;

    TableView* m_table = nullptr;
    StageHandler m_onStart;
    std::vector<std::uint32_t> m_mapIds;  // by cell
};

}  // namespace kavo
