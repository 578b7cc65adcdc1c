#include "equipment/beasts/Summmon.h"

#include "core/data/tables/SkillTables.h"

namespace kavo {

const SummonInfo* GetSummon(const Summmon& beast) {
    return GetSummon(static_cast<int>(beast.templateId));
}

}  // namespace kavo
