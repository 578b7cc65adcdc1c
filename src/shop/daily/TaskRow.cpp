/*
 * Makes list rows that look like a sample in the layout. copy stores the look of each of the
 * sample's parts, and make applies those looks to new nodes and fills in one task's data. So copy
 * has to run before the first make, and make itself never touches the sample.
 */
#include "shop/daily/TaskRow.h"

#include <algorithm>

#include "core/data/TextConversion.h"
#include "core/data/tables/RewardTables.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

// Tags of the sample's parts. 5 is left out because it belongs to the shortcut button,
// TaskRow::kShortcutButton.
enum Tag { kIcon = 1, kText = 2, kProgress = 3, kPoints = 4, kBarBackground = 6, kBar = 7 };

// A row's formatted texts keep this many bytes, cut between characters.
constexpr std::size_t kLongestText = 199;
constexpr Size kFigureBox{169, 0};

std::string geticonByid(std::uint32_t taskId) {
    return formatText("bonus/newdaily/meiritask_%d.png", taskId);
}

// The picture is set after the look, so the row's own picture wins over one that the look may
// bring.
Sprite* addLike(const SpriteParam& look, Node& row, std::string_view picture) {
    Sprite* sprite = row.addChild(Sprite::create());
    look.SetParam(sprite);
    setSpriteTexture(sprite, picture);
    return sprite;
}

Label* addLike(const LabelTTFParam& look, Node& row, std::string_view text) {
    Label* label = addLabel(row, "", {}, {});
    look.SetParam(label);
    // Set last for the same reason: it replaces any text that came with the look.
    label->setString(text);
    return label;
}

Label* addFigure(const LabelTTFParam& look, Node& row, const std::string& text) {
    Label* label = addLike(look, row, utf8Prefix(text, kLongestText));
    label->setHorizontalAlignment(TextAlignment::Left);
    label->setDimensions(kFigureBox);
    return label;
}

}  // namespace

void TaskRow::copy(NodePtr sample) {
    m_background.GetParam(sample);
    m_icon.GetParam(widget(sample, kIcon));
    m_barBackground.GetParam(widget(sample, kBarBackground));
    m_bar.GetParam(widget(sample, kBar));
    m_text.GetParam(widget(sample, kText));
    m_progress.GetParam(widget(sample, kProgress));
    m_points.GetParam(widget(sample, kPoints));
    m_shortcut.GetParam(widget<MenuItem>(sample, kShortcutButton));
}

Ref<Node> TaskRow::make(const dailyTask& task, std::uint32_t progress, std::function<void()> onShortcut) const {
    const Ref<Sprite> row = Sprite::create();
    m_background.SetParam(row);
    addLike(m_icon, *row, geticonByid(task.id));
    addLike(m_barBackground, *row, "bonus/newdaily/map_packs_exp1.png");
    Sprite* bar = addLike(m_bar, *row, "bonus/newdaily/map_packs_exp3.png");
    // 3 of 10 scales the bar to 0.3. From the target on, it keeps the scale of the sample. A
    // target of 0 never gets to the division, since no unsigned progress is below it.
    if (progress < task.target) bar->setScaleX(static_cast<float>(progress) / static_cast<float>(task.target));

    Label* text = addLike(m_text, *row, task.text);
    text->setHorizontalAlignment(TextAlignment::Right);
    text->setDimensions({369, 0});
    // Progress past the target is capped for display: 12 of 10 reads as 10 of 10.
    addFigure(m_progress, *row, formatKey("qmv_dlg_daily_get", std::min(progress, task.target), task.target));
    addFigure(m_points, *row, formatKey("qmv_dlg_daily_0", task.points));

    // The button gets its tag here, by which bindButton finds it on the next line.
    m_shortcut.SetParam(addMenu(row)->addChild(makeRef<MenuItem>(), 0, kShortcutButton));
    bindButton(row, kShortcutButton, std::move(onShortcut), sound::kCancel);
    return row;
}

}  // namespace kavo
