#include "battle/story/SpeechLines.h"

#include <array>

#include "core/data/tables/FindRow.h"
#include "core/data/tables/ResourceTables.h"

namespace kavo {
namespace {

constexpr std::uint32_t kSpeechKinds = 6;

// By kind: whose turn it is among its default lines, which have the ids kind, kind + 6, kind + 12 and so on.
std::array<std::uint32_t, kSpeechKinds> g_speakdefaultidxcnt{};

SpeechLines linesAt(const zhanhunziyuaninfo& record, std::size_t first) {
    return {record.name(first), record.name(first + 1)};
}

SpeechLines nextDefaultLines(SpeechKind kind) {
    const auto firstId = static_cast<std::uint32_t>(kind);
    std::uint32_t& turn = g_speakdefaultidxcnt.at(firstId);
    const auto* record = findRow(g_vhunluotishimoren, &zhanhunziyuaninfo::id, firstId + kSpeechKinds * turn);
    // A missing default keeps its turn.
    if (!record) return {};
    if (++turn * kSpeechKinds >= g_vhunluotishimoren.size()) turn = 0;
    return linesAt(*record, 0);
}

}  // namespace

SpeechLines getSpeakContent(SpeechKind kind, std::uint32_t id) {
    const bool ofMap = kind == SpeechKind::BattleBegins;
    const auto* record = findRow(ofMap ? g_vhunluotishiditu : g_vhunluotishiguaiwu, &zhanhunziyuaninfo::id, id);
    if (!record) return nextDefaultLines(kind);

    // A monster has two lines of greeting and two of parting.
    const bool greets = ofMap || kind == SpeechKind::EnemyMet || kind == SpeechKind::BossNear;
    return linesAt(*record, greets ? 0 : 2);
}

}  // namespace kavo
