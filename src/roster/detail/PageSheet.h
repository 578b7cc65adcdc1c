// The detail page's sheet, which adds experience bars and has a form of its own for the handbook.
#pragma once

#include "roster/detail/UnitSheet.h"

namespace kavo {

struct UnitLevel;

class PageSheet : public UnitSheet {
public:
    static constexpr int kTagBase = 7000;

    PageSheet(Node& page, bool handbook);

    // Also turns to the summary.
    void SetUnitInfoBase(const UnitInfoBase& unit, const UnitInfo& row);
    void showExperience(const UnitLevel& level);
    void showFinalAttributes(const Attributes& attributes);
    void OnCheck(DetailTab tab) override;

private:
    void placeLabels();
    void placeHandbookLabels();
    void showHandbookFigures(const UnitInfoBase& unit, const UnitInfo& row);

    bool m_handbook;
    bool m_hasUnit = false;
    std::array<Node*, 2> m_expBars{};  // by tab
};

}  // namespace kavo
