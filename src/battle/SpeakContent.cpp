/*
 * Looks for a line pair that belongs to the map or monster, and falls back on a default pair whose
 * turn is remembered per kind across battles.
 */
#include "battle/SpeakContent.h"

#include <array>

#include "core/data/tables/FindRow.h"
#include "core/data/tables/ResourceTables.h"

namespace kavo {
namespace {

constexpr std::uint32_t kKindCount = 6;

// For each kind, which of its default lines is next.
std::array<std::uint32_t, kKindCount> g_speakdefaultidxcnt{};

SpeechLines linesOf(const zhanhunziyuaninfo& record, std::size_t first) {
    return {record.name(first), record.name(first + 1)};
}

const zhanhunziyuaninfo* takeDefault(std::uint32_t kind) {
    if (kind >= kKindCount) return nullptr;
    std::uint32_t& turn = g_speakdefaultidxcnt[kind];
    // The default rows interleave the kinds: kind 1 on turn 2 has id 1 + 6 * 2 = 13. With 18 rows
    // the turn after 2 is 0 again.
    const auto* record = findRow(g_vhunluotishimoren, &zhanhunziyuaninfo::id, kind + kKindCount * turn);
    if (record && ++turn * kKindCount >= g_vhunluotishimoren.size()) turn = 0;
    return record;
}

}  // namespace

void getSpeakContent(SpeechLines& lines, SpeechKind kind, std::uint32_t id) {
    const bool byMap = kind == SpeechKind::BattleStart;
    if (const auto* own = findRow(byMap ? g_vhunluotishiditu : g_vhunluotishiguaiwu, &zhanhunziyuaninfo::id, id)) {
        const bool opensFight = kind == SpeechKind::MonsterMet || kind == SpeechKind::BossMet;
        // A record's first two names are for the start or a meeting, the next two for the other
        // kinds.
        lines = linesOf(*own, byMap || opensFight ? 0 : 2);
    } else if (const auto* fallback = takeDefault(static_cast<std::uint32_t>(kind))) {
        lines = linesOf(*fallback, 0);
    }
}

}  // namespace kavo
