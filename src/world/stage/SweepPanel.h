// The result of a sweep: a progress bar, the passes one after another, and at last the button that closes it.
#pragma once

#include <functional>

#include "ui/LayerDlg.h"
#include "world/stage/SweepMessages.h"

namespace kavo {

class CCNodePastry;
class MenuItem;
class Sprite;
class TableView;

class SweepPanel : public LayerDlg {
public:
    struct Handlers {
        // The bar is full: the stage list celebrates with its own effects.
        std::function<void()> onProgressEnd;
        std::function<void()> onOk;
    };

    static Ref<SweepPanel> create(std::uint32_t mapId, std::vector<SdStruct> passes, Handlers handlers) {
        return makeInitialized<SweepPanel>(mapId, std::move(passes), std::move(handlers));
    }
    bool init(std::uint32_t mapId, std::vector<SdStruct> passes, Handlers handlers);

private:
    void addProgressBar();
    void callback_ProgressEnd(Sprite& runner) const;
    void addTable();
    // Shows one more pass.
    void callback_SDDetail();
    void RefreshTable();

    std::function<void()> m_onProgressEnd;
    std::vector<SdStruct> m_passes;
    std::size_t m_shown = 0;
    Node* m_panel = nullptr;
    MenuItem* m_okButton = nullptr;
    TableView* m_table = nullptr;
    CCNodePastry* m_text = nullptr;
};

}  // namespace kavo
