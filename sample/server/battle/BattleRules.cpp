/*
 * Keeps one list of rules for the whole process, filled by constructors and walked in order of
 * registration. A `BattleRules` object holds nothing itself.
 */
#include "server/battle/BattleRules.h"

#include <vector>

namespace kavo::server {
namespace {

struct Entry {
    bool covers(std::uint32_t mapId) const { return mapId >= firstMap && mapId <= lastMap; }

    std::uint32_t firstMap;
    std::uint32_t lastMap;
    BattleRules::Admit admit;
    BattleRules::OnWon onWon;
};

std::vector<Entry>& registry() {
    // Made on first use, so rules that are globals in other files can register during static
    // initialization, in whatever order that runs.
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

BattleRules::BattleRules(std::uint32_t firstMap, std::uint32_t lastMap, Admit admit, OnWon onWon) {
    registry().push_back({firstMap, lastMap, admit, onWon});
}

Admission BattleRules::admit(Context& context, std::uint32_t mapId, BattleTerms& terms) {
    for (const Entry& rules : registry()) {
        if (!rules.covers(mapId) || !rules.admit) continue;
        // The first refusal ends the search. Changes that earlier rules made to the terms stay,
        // and later rules see them.
        if (const Admission answer = rules.admit(context, mapId, terms); answer != Admission::Granted) return answer;
    }
    return Admission::Granted;
}

void BattleRules::reportWin(Context& context, std::uint32_t mapId, Spoils& spoils) {
    for (const Entry& rules : registry()) {
        if (rules.covers(mapId) && rules.onWon) rules.onWon(context, mapId, spoils);
    }
}

}  // namespace kavo::server
