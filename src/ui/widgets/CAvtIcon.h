// The square icon of a unit: its quality frame with the picture, the job symbol, and a badge, a level or a count of
// fragments.
#pragma once

#include <string>
#include <string_view>

#include "render/Sprite.h"

namespace kavo {

struct ObjectUnitInfo;
struct UnitInfo;
struct UnitInfoBase;

// A quality outside 1 to 4 gets the first frame.
std::string_view qualityFramePicture(unsigned quality);
// Empty for a job without a symbol.
std::string_view jobSymbolPicture(unsigned job);
// A stand-in's when the unit has none.
std::string unitIconPicture(const UnitInfo& unit);

class CAvtIcon : public Sprite {
public:
    enum Tag { kPicture = 1, kJobSymbol, kBadge, kTensDigit, kUnitsDigit, kNumberSign, kFragmentMark };

    // Each is null when the unit is unknown or the frame cannot be loaded.
    static Ref<CAvtIcon> create(std::uint32_t unitId, unsigned level = 1);
    static Ref<CAvtIcon> create(const ObjectUnitInfo* owned);
    static Ref<CAvtIcon> createPiece(std::uint32_t unitId, unsigned count);
    static Ref<CAvtIcon> createFragPiece(std::uint32_t fragmentId, unsigned count);

    // Tints all but the fragment mark.
    void setColor(Color color) override;

private:
    static Ref<CAvtIcon> createFramed(const UnitInfo& unit, unsigned quality);

    void createAvtIcon(const UnitInfoBase& unit, unsigned level);
    void createAvtIconPiece(const UnitInfoBase& unit, unsigned count);
    Sprite* addPart(Tag tag, std::string_view picture, Point at);
};

}  // namespace kavo
