// The list of a team's combinations, member by member, with what is present or complete lit up.
#pragma once

#include "base/Geometry.h"
#include "roster/team/TeamFigures.h"

namespace kavo {

class TableView;

// Where the parts of a row lie.
struct CombinationRowLook {
    Point origin;  // of the row in its cell
    Point memberName;
    Point bar;
    Point name;
    Point firstHero;
    float heroSpacing;  // between the two columns of heroes
    Point bonus;
};

void showCombinations(TableView* list, const Members& members, const Combinations& combinations,
                      const CombinationRowLook& look);

}  // namespace kavo
