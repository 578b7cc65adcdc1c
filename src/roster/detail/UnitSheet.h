// The upper half that the detail page and the detail dialog share: a summary tab with the combat power, and a tab with
// the attributes and their growth. Both layouts number its widgets alike above their tag bases.
#pragma once

#include <array>
#include <string>

#include "base/Geometry.h"
#include "core/data/tables/UnitInfoBase.h"
#include "roster/detail/DetailTabs.h"
#include "ui/layout/NodePtr.h"

namespace kavo {

class Label;
struct UnitInfo;

// Where the combat power is drawn.
struct DigitPlaces {
    std::array<float, 9> lastDigitX;  // by the number of digits
    float longNumberX;                // for more digits than that
    float y;
};

std::string qualityEmblemPicture(unsigned quality);
// The emblem of the quality on a sprite, 71 x 73 of its picture.
void showQualityEmblem(NodePtr sprite, unsigned quality);

class UnitSheet {
public:
    // Tag offsets of the labels.
    enum Field {
        kHeading = 2110,
        kRank,
        kLevel,
        kLevelCap,
        kAdvance,
        kStrengthen,
        kFirstValue,  // each value is followed by its growth
        kAttributeFieldsEnd = 2128,
        kName = 3110,
        kSubtitle,
        kGrowth,
        kSummaryRank,
        kSummaryLevel,
        kSummaryFieldsEnd,
    };

    UnitSheet(Node& screen, int tagBase, float attributeWidth);
    virtual ~UnitSheet() = default;

    // Base values, growths, level cap and quality.
    void showUnit(const UnitInfoBase& unit, const UnitInfo& row);
    void showValues(const Attributes& values);
    void showLevel(std::uint32_t level);
    // False, and nothing changes, for a job without a badge.
    bool showJob(unsigned job);
    void createSpriteshuzi(std::uint32_t power, const DigitPlaces& places);
    virtual void OnCheck(DetailTab tab);

    Label& label(int field) const;
    void clearLabels(std::initializer_list<int> fields);

protected:
    Node& screen() const { return m_screen; }
    Node& badge(DetailTab tab) const;

private:
    void showNumber(int field, std::uint32_t number);

    Node& m_screen;
    int m_tagBase;
    Node* m_digits;
};

}  // namespace kavo
