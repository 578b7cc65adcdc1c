// The three orders of the war-soul list.
#pragma once

#include <vector>

#include "roster/ObjectUnitInfo.h"

namespace kavo {

enum class SortMode { Quality, Level, Job };
inline constexpr int kSortModes = 3;

std::uint32_t levelOf(const ObjectUnitInfo& unit);
// The quality of the unit's kind in the unit table; the record's own when the table lacks the kind.
std::uint8_t tableQualityOf(const ObjectUnitInfo& unit);

// Each is true when `a` goes before `b`: the highest quality, level and experience, the lowest job and unit kind.
bool objcomparebyquality(const ObjectUnitInfo& a, const ObjectUnitInfo& b);
bool objcomparebylv(const ObjectUnitInfo& a, const ObjectUnitInfo& b);
bool objcomparebyexp(const ObjectUnitInfo& a, const ObjectUnitInfo& b);
bool objcomparebyjob(const ObjectUnitInfo& a, const ObjectUnitInfo& b);
bool objcomparebyid(const ObjectUnitInfo& a, const ObjectUnitInfo& b);

// By the mode's own key, and then by quality, job, unit kind and level.
void Sort(std::vector<ObjectUnitInfo>& units, SortMode mode);

}  // namespace kavo
