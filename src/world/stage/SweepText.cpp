/*
 * Turns sweep results into coloured runs of text. describeSweep walks through the passes and lets
 * a Report collect the runs in reading order. Ids are looked up in the game's tables on the way,
 * and each lookup is checked before its name is used. Line breaks are part of the runs themselves,
 * so whoever shows them only has to put one after the other.
 */
#include "world/stage/SweepText.h"

#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/UnitTables.h"
#include "ui/text/TextStyle.h"
#include "ui/text/TextTable.h"
#include "world/stage/SweepMessages.h"

namespace kavo {
namespace {

constexpr Color kQualityColors[] = {{254, 255, 255}, {72, 255, 0}, {250, 92, 203}, {244, 229, 1}};

class Report {
public:
    void addPass(const SdStruct& pass, std::size_t number) {
        addLine(getStringByName("saodang_new1") + std::to_string(number) + getStringByName("saodang_new2"));
        addValue("saodang_new3", pass.firstValue);
        addValue("saodang_new4", pass.secondValue);
        // The third and the last value are left out when they are zero, while the first two are
        // shown even then.
        if (pass.thirdValue != 0) addValue("saodang_new5", pass.thirdValue);
        addList("saodang_new6", pass.unitIds, [this](std::uint32_t id) {
            const UnitInfo* unit = GetUnitInfoByid(id);
            // The quality is checked here as well, so that a unit outside the range adds nothing
            // at all; addName alone would add an empty line.
            if (unit && hasQualityColor(unit->base.quality)) addName(unit->name, unit->base.quality);
        });
        // An item of another quality keeps its line, without a name.
        addList("saodang_new7", pass.itemIds, [this](std::uint32_t id) {
            if (const WeaponCell* item = GetWeaponCellByid(id)) addName(item->name, item->quality);
        });
        addList("saodang_new8", pass.fragIds, [this](std::uint32_t id) {
            // The fragment comes back by value, so there is no null to test. Comparing the ids
            // tells whether the row was really found.
            if (const unitfragment fragment = getFragByid(id); fragment.id == id) addLine(fragment.name);
        });
        addList("saodang_new9", pass.stoneIds, [this, count = pass.stoneIds.size()](std::uint32_t id) {
            if (const fuwenshiinfo* stone = GetStoneByid(static_cast<int>(id)))
                addLine(stone->name + std::to_string(count));
        });
        if (pass.lastValue != 0) addValue("saodang_new10", pass.lastValue);
    }

    void addLine(const std::string& text, Color color = kGold) { runs.push_back({text + '\n', color}); }

    std::vector<TextRun> runs;

private:
    void addValue(std::string_view key, std::uint32_t value) { addLine(getStringByName(key) + std::to_string(value)); }

    static bool hasQualityColor(unsigned quality) { return quality >= kQualityC && quality <= kQualityS; }

    void addName(const std::string& name, unsigned quality) {
        if (hasQualityColor(quality)) {
            // The colours start at quality C, so C takes index 0. hasQualityColor keeps the index
            // within the array; a new quality between C and S needs a colour here too.
            addLine(name, kQualityColors[quality - kQualityC]);
        } else {
            addLine("");
        }
    }

    template <class AddEntry>
    void addList(std::string_view key, const std::vector<std::uint32_t>& ids, AddEntry addEntry) {
        // The heading has no line break, so the first entry continues on its line. An empty list
        // gets no heading.
        if (!ids.empty()) runs.push_back({getStringByName(key), kGold});
        for (const std::uint32_t id : ids) addEntry(id);
    }
};

}  // namespace

std::vector<TextRun> describeSweep(const std::vector<SdStruct>& passes, std::size_t shown) {
    Report report;
    // number counts from 1 because it is also printed, hence the minus 1 for the index. The cap
    // allows shown to be larger than the number of passes.
    for (std::size_t number = 1; number <= std::min(shown, passes.size()); ++number) {
        report.addPass(passes[number - 1], number);
        // The closing line follows each pass except the last of the whole sweep. With 2 of 3
        // passes shown, both have it.
        if (number < passes.size()) report.addLine(getStringByName("saodangendshow"));
    }
    // A member of a local is not moved on return by itself; without std::move the runs would be
    // copied.
    return std::move(report.runs);
}

}  // namespace kavo
