// The activity (huodong) hub: a strip of the running activities, with the chosen one's panel below it.
#pragma once

#include <optional>
#include <vector>

#include "shop/events/Activities.h"
#include "ui/LayerDlg.h"

namespace kavo {

class TableView;
class TableViewCell;

class CLayerhuodongMain : public LayerDlg {
public:
    enum Tag { kCloseButton = 1, kEntryList = 3, kLeftArrow = 10, kRightArrow = 11 };

    static Ref<CLayerhuodongMain> create() { return makeInitialized<CLayerhuodongMain>(); }
    bool init();

    // Lists the running activities anew.
    void RefreshHD();
    // Turns to the mystery shop.
    void GotoSM();

private:
    void initFirstDlg();
    void tableCellHDTouched(const TableViewCell& cell);
    void openPanel(Activity activity);
    void deleteallLayer();
    // Stops every row and makes the chosen one pulse in its selected picture.
    void selectEntry(unsigned chosen);

    TableView* m_list = nullptr;
    std::vector<Activity> m_listed;
    std::optional<Activity> m_open;
    WeakRef<Node> m_panel;
};

}  // namespace kavo
