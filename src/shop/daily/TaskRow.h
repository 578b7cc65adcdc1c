// Makes the rows of the daily-task list after the sample row in its layout.
#pragma once

#include <functional>

#include "equipment/LayoutTemplates.h"

namespace kavo {

struct dailyTask;

class TaskRow {
public:
    static constexpr int kShortcutButton = 5;

    void copy(NodePtr sample);
    Ref<Node> make(const dailyTask& task, std::uint32_t progress, std::function<void()> onShortcut) const;

private:
    SpriteParam m_background;
    SpriteParam m_icon;
    SpriteParam m_barBackground;
    SpriteParam m_bar;
    LabelTTFParam m_text;
    LabelTTFParam m_progress;
    LabelTTFParam m_points;
    ButtonParam m_shortcut;
};

}  // namespace kavo
