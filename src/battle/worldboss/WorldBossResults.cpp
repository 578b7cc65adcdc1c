/*
 * Builds both result panels at once and shows the honours first; Continue then switches to the
 * ranking, and Close there ends the viewing. The two tables share addTable and addRow and differ
 * in background, rows and spacing. m_honours doubles as the sign that the result is up, so it
 * stays set after its panel is hidden.
 */
#include "battle/worldboss/WorldBossResults.h"

#include <algorithm>
#include <span>

#include "battle/TouchButton.h"
#include "battle/outcome/PanelMotion.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

// Above the death banner, which may be up when the result comes.
constexpr int kPanelZ = static_cast<int>(BattleLayer::Result);
constexpr std::size_t kRankingRows = 5;

// From ten thousand on, the text gives the figure in whole ten thousands.
std::string goldText(std::uint32_t gold) {
    // 9999 is written out in full, while 25000 puts 2 into the text, as the division drops the
    // rest.
    constexpr std::uint32_t kLargeUnit = 10'000;
    return gold < kLargeUnit ? std::to_string(gold) : formatKey("worldbosspresentgcash", gold / kLargeUnit);
}

void addRow(Node& panel, const WorldBossRow& row, int y) {
    // Six edges bound five columns, and a column's width is the distance to the next edge: the
    // name gets 174 - 50 = 124. A new column needs one more edge and one more text.
    constexpr std::array kColumnEdges{50, 174, 244, 304, 360, 454};
    const WorldBossRow::Values& values = row.values;
    const std::array texts{row.name, goldText(values.gold), std::to_string(values.prizes[0]),
                           std::to_string(values.prizes[1]), std::to_string(values.damage)};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Rect box{kColumnEdges[i], y, kColumnEdges[i + 1] - kColumnEdges[i], 24};
        const TextStyle style{.size = 18,
                              .color = i == 0 ? kGold : kWhite,
                              .box = {box.width, box.height},
                              .align = i == 0 ? TextAlignment::Left : TextAlignment::Center,
                              .font = kSystemFont};
        addLabel(panel, texts[i], style, {.at = GetScreenPos(box)});
    }
}

// The panel comes back hidden, with its first row at firstY and the others step apart. The four
// honours rows, for instance, lie at 272, 346, 420 and 494.
Node* addTable(Node& screen, std::string_view background, std::span<const WorldBossRow> rows, int firstY, int step) {
    Node* panel = addHiddenPanel(screen, kPanelZ);
    addSprite(panel, background, {.at = GetScreenPos(10, 150, 460, 460)});
    for (int y = firstY; const WorldBossRow& row : rows) {
        addRow(*panel, row, y);
        y += step;
    }
    return panel;
}

}  // namespace

void WorldBossResults::show(Node& screen, const WorldBossResult& result, const WorldBossRow& own) {
    const Placement buttonPlace{.at = GetScreenPos(185, 548, 110, 45)};
    const std::array honours{result.honours[0], result.honours[1], result.honours[2], own};
    m_honours = addTable(screen, "combat/worldboss/social_jiesuan.png", honours, 272, 74);
    m_continue = addSprite(m_honours, "combat/statistics_get_continue.png", buttonPlace);
    m_honours->setVisible(true);

    // Taking more rows than the span holds is undefined, so a ranking of three gives three rows
    // and an empty one none.
    const auto best = std::span(result.ranking).first(std::min(result.ranking.size(), kRankingRows));
    m_ranking = addTable(screen, "combat/worldboss/social_paihangbang.png", best, 254, 59);
    m_close = addSprite(m_ranking, "combat/statistics_get_close.png", buttonPlace);
}

bool WorldBossResults::touch(Point point, TouchPhase phase) {
    // Both buttons have the same place, so Close is tested first. The other way round, the release
    // that reveals the ranking could count for Close as well.
    if (touchButton(m_close, point, phase)) return true;
    if (touchButton(m_continue, point, phase)) {
        m_honours->setVisible(false);
        m_ranking->setVisible(true);
    }
    return false;
}

}  // namespace kavo
