/*
 * Turns total experience into levels by binary search in ascending tables of thresholds. A level
 * is the number of thresholds not above the experience, so reaching a threshold exactly already
 * gives the new level. Both tables must start with 0, which makes level 1 the lowest result, and
 * must stay sorted, or the searches and the unsigned differences between neighbours go wrong.
 */
#include "core/data/tables/Levels.h"

#include <algorithm>

namespace kavo {

const std::array<std::uint32_t, kMaxPlayerLevel + 1> g_LevelExp{
    0,         262,       686,       1414,      2435,       3837,       5653,       7918,      10663,
    17766,     30995,     48064,     76611,     112642,     156914,     209922,     289297,    383947,
    492331,    614316,    750460,    902414,    1138618,    1504930,    1989909,    2525157,   3406203,
    4368325,   5414254,   6800444,   8427731,   10176745,   12209855,   14712229,   17378504,  20213046,
    23819834,  27636549,  31668057,  36394773,  41614560,   47088248,   53058402,   59853511,  66911143,
    74262377,  82835850,  91750273,  100975991, 113070035,  126021125,  139447019,  154550343, 174995849,
    196900687, 220951428, 245908406, 273442189, 302425640,  333209390,  366511458,  410630821, 467816144,
    541212601, 640356321, 770196865, 938060305, 1144812989, 1390439969, 1689092551, 4294967295};

namespace {

using UnitExpTable = std::array<std::uint32_t, kMaxUnitLevel>;

// Entry i is the experience at which unit level i + 1 begins.
constexpr UnitExpTable kUnitExp{
    0,         212,       636,       1364,      2385,       3787,       5603,       7868,       10613,      13869,
    21663,     30945,     41824,     54355,     68590,      84683,      102685,     122699,     144823,     169106,
    195598,    224396,    255597,    289247,    325393,     383897,     447080,     515257,     588445,     666758,
    750410,    839516,    934238,    1068406,   1280691,    1504880,    1741196,    1989859,    2251090,    2525107,
    2955638,   3406153,   3876974,   4368275,   4880678,    5414204,    6031220,    6800394,    7599007,    8427681,
    9286637,   10176695,  11097872,  12209805,  13440888,   14712179,   16024696,   17378454,   18774466,   20212996,
    21990567,  23819784,  25701558,  27636499,  29625213,   31668007,   33882812,   36394723,   38971838,   41614510,
    45233879,  48956518,  53058352,  57553225,  62170498,   66911093,   71775929,   77079324,   82835800,   88736937,
    94783309,  100975941, 107670144, 114881266, 122259294,  131707247,  141396649,  152323643,  163522893,  174995799,
    186743211, 199862552, 213287996, 227022858, 241069253,  256626610,  272526680,  288773695,  305369280,  330983124,
    357261939, 385864852, 415466105, 451914637, 489928172,  531079994,  573609398,  619788352,  667128930,  723458292,
    782662779, 844488113, 910080720, 977711999, 1050089628, 1141303086, 1257140935, 1379595392, 1518908332, 1668524582};

// The qualities C, B, A and S each have a table in the design, but all four hold the same values.
const UnitExpTable& expTableOf(std::uint8_t /*quality*/) {
    return kUnitExp;
}

}  // namespace

std::uint32_t getUserLvByExp(std::uint32_t exp) {
    // The search leaves out the last entry, so even 4294967295 gives level 70 and not 71. An
    // experience of 261 gives level 1, and 262 gives level 2.
    return static_cast<std::uint32_t>(std::upper_bound(g_LevelExp.begin(), g_LevelExp.end() - 1, exp) -
                                      g_LevelExp.begin());
}

std::uint32_t ExpToLevel(std::uint32_t exp) {
    return getUserLvByExp(exp);
}

UnitLevel UnitTransformExp(std::uint32_t exp, std::uint8_t quality) {
    const UnitExpTable& table = expTableOf(quality);
    const auto level = static_cast<std::uint32_t>(std::ranges::upper_bound(table, exp) - table.begin());
    // At the cap there is no next threshold: the span would be 0 and the division below would have
    // no usable result. Experience beyond the last threshold is not reported.
    if (level == kMaxUnitLevel) return {level, table.back(), table.back(), 100};

    // For 1000 experience the thresholds 0, 212 and 636 are reached, so the level is 3, with 364
    // (1000 - 636) of a span of 728 (1364 - 636), or 50 percent.
    const std::uint32_t expInLevel = exp - table[level - 1];
    const std::uint32_t span = UnitTransformLvl(level, quality);
    const float share = static_cast<float>(expInLevel) / static_cast<float>(span);
    // The share is a float because expInLevel * 100 would overflow 32 bits on high levels: level
    // 119 alone spans 149616250. The cast drops the fraction.
    return {level, expInLevel, span, static_cast<std::uint32_t>(share * 100.0f)};
}

std::uint32_t UnitTransformLvl(std::uint32_t level, std::uint8_t quality) {
    // Level 0 would read before the table and level 120 past its end. Level 2 gives 636 - 212 =
    // 424.
    if (level == 0 || level >= kMaxUnitLevel) return 0;
    const UnitExpTable& table = expTableOf(quality);
    return table[level] - table[level - 1];
}

std::uint32_t unitExpAtLevel(std::uint32_t level, std::uint8_t quality) {
    // Levels outside 1 to 120 are pulled to the nearest end: 0 gives the 0 of level 1, and 500
    // gives the threshold of level 120.
    return expTableOf(quality)[std::clamp(level, 1u, kMaxUnitLevel) - 1];
}

}  // namespace kavo
