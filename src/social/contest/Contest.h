// The cities of the stronghold contest as the player sees them: which are open to the player, and which the player
// holds.
#pragma once

#include <vector>

#include "social/contest/BattleDetail.h"

namespace kavo {

// The city of the duel dialog that was opened last, and the seconds for which it is still protected.
inline std::uint32_t g_mapid = 0;
inline int g_CDtime = 0;
// Comes with the contest's state; no screen shows it.
inline std::vector<std::string> g_vecRevengeList;

enum class VassalOrder { ById, ByGold, ByPower };

// The player's cities of one kind.
struct Holdings {
    int count = 0;
    std::uint32_t longestSeconds = 0;
};

// Empty for an unknown city.
std::string cityName(std::uint32_t cityId);
bool isOwnCity(const BattleDetail& city);
// The main cities of this many chapters are open.
std::uint32_t unlockedChapters();

struct Contest {
    // An empty record for a city that the server has not named.
    BattleDetail getBattleDetailbyFocus(std::uint32_t cityId) const;
    // Such a city is a free one here.
    BattleDetail cityOrFree(std::uint32_t cityId) const;

    Holdings mainHoldings() const { return holdings(false); }
    Holdings vassalHoldings() const { return holdings(true); }
    int heldCount() const { return mainHoldings().count + vassalHoldings().count; }

    // The open vassal cities, the player's own first.
    std::vector<BattleDetail> vassalList(VassalOrder order) const;

    // Takes a second off every countdown, and tells how many have thereby run out.
    int countDown();

    std::vector<BattleDetail> cities;

private:
    Holdings holdings(bool vassal) const;
    std::vector<BattleDetail> openVassals() const;
};

}  // namespace kavo
