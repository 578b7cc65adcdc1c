/*
 * Fills the list with one row per pair of member and combination, going through the members in the
 * order they are given. The static lookup on Combinations yields a member's combinations, and the
 * instance passed in decides what is lit, so it should be built from the same members before this
 * is called. Each row is a node with labels placed at the points of the caller's look, and the
 * list receives the rows together at the end.
 */
#include "roster/team/CombinationList.h"

#include "core/data/tables/UnitTables.h"
#include "roster/detail/DetailCanvas.h"
#include "roster/list/HeroCard.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

constexpr Color kDull{209, 165, 90};
constexpr Color kLit{255, 253, 0};
constexpr float kLineHeight = 30;
constexpr Size kRowSize{440, 200};

constexpr std::pair<Attribute, std::string_view> kBonusNames[] = {
    {kHp, "qishu_hp"},
    {kRecovery, "qishu_recover"},
    {kAttack, "qishu_normal_attack"},
    {kDefence, "qishu_normal_defence"},
    {kMagicAttack, "qishu_magic_attack"},
    {kMagicDefence, "qishu_magic_defence"},
};

// Attributes at zero are left out and the rest follow the order of kBonusNames. With 10 for kHp, 5
// for kAttack and zeros elsewhere the text has two parts joined by a comma; with zeros alone it is
// empty.
std::string bonusText(const Attributes& percentages) {
    std::string text;
    for (const auto& [attribute, key] : kBonusNames) {
        if (percentages[attribute] == 0) continue;
        if (!text.empty()) text += ", ";
        text += formatText("%s%d%%", getStringByName(key), percentages[attribute]);
    }
    return text;
}

std::string unitName(std::uint32_t unitId) {
    const UnitInfo* row = GetUnitInfoByid(unitId);
    return row ? row->name : std::string();
}

Label* addLine(Node& row, std::string_view text, Point at, bool lit) {
    return addLabel(row, text, canvasText({400, 0}, lit ? kLit : kDull), {.at = at});
}

void addHeading(Node& row, const ObjectUnitInfo& member, const CombinationRowLook& look) {
    setFramedPicture(addSprite(row, "knight/team/knight_team_scrollname.png", corner(look.bar.x, look.bar.y)),
                     "knight/team/knight_team_scrollname.png", {480, 10});
    addLine(row, unitName(member.base.unitId), look.memberName, true)->setHorizontalAlignment(TextAlignment::Center);
}

void describe(Node& row, const LineUp& combination, const Combinations& combinations, const CombinationRowLook& look) {
    addLine(row, formatText("%s:", combination.name), look.name, false);
    for (std::size_t i = 0; i < combination.members.size(); ++i) {
        const std::uint32_t hero = combination.members[i];
        const std::size_t column = i % 2, line = i / 2;
        const Point shift(static_cast<float>(column) * look.heroSpacing, static_cast<float>(line) * -kLineHeight);
        addLine(row, unitName(hero), look.firstHero + shift, combinations.isPresent(hero));
    }
    // The bonus lights up when all the heroes are present, while the combination's name above
    // stays dull either way.
    addLine(row, bonusText(combination.bonusPercent), look.bonus, combinations.isComplete(combination));
}

}  // namespace

void showCombinations(TableView* list, const Members& members, const Combinations& combinations,
                      const CombinationRowLook& look) {
    std::vector<Ref<Node>> rows;
    for (const ObjectUnitInfo& member : members) {
        const std::vector<const LineUp*> joined = Combinations::of(member);
        for (const LineUp* combination : joined) {
            Node& row = *rows.emplace_back(makeRow({}, look.origin));
            row.setContentSize(kRowSize);
            // Comparing pointers finds the member's first row, which alone carries the heading. A
            // member without combinations gets neither a row nor a heading.
            if (combination == joined.front()) addHeading(row, member, look);
            describe(row, *combination, combinations, look);
        }
    }
    setRows(list, rows);
}

}  // namespace kavo
