// The detail page's panel that lists a unit's lineup (zhenrong) combinations, and then its story. The world-boss
// screen lists the lucky lineups in it.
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
    static Ref<LineupPanel> createLucky(std::function<void()> onBack) {
        return makeInitialized<LineupPanel>(std::move(onBack));
    }
    bool init(std::uint32_t unitId, std::function<void()> onBack);
    bool init(std::function<void()> onBack);

private:
    void build(std::function<void()> onBack);
    void InitZhenrongDlg(std::uint32_t unitId);
};

}  // namespace kavo
