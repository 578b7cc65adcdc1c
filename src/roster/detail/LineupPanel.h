// The detail page's panel that lists a unit's lineup (zhenrong) combinations, and then its story.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/LayerDlg.h"

namespace kavo {

class LineupPanel : public LayerDlg {
public:
    static Ref<LineupPanel> create(std::uint32_t unitId, std::function<void()> onBack) {
        return makeInitialized<LineupPanel>(unitId, std::move(onBack));
    }
    bool init(std::uint32_t unitId, std::function<void()> onBack);

private:
    void InitZhenrongDlg(std::uint32_t unitId);
};

}  // namespace kavo
