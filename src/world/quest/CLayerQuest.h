// The quest list: one scrolling page of buttons, whose layout says which quest each stands for.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerQuest : public LayerDlg {
public:
    enum Tag { kFirstQuestButton = 5501, kList = 5600, kReturnButton = 5602, kLastQuestButton = 5751 };

    static Ref<CLayerQuest> create() { return makeInitialized<CLayerQuest>(); }
    bool init();

private:
    void bindQuestButtons(Node* page);
    void onQuestClick(std::uint32_t questId);
};

}  // namespace kavo
