// The choice of the head icon that the main frame shows.
#pragma once

#include <cstdint>

#include "ui/LayerDlg.h"

namespace kavo {

class CCheckBox;
class ScrollView;

class CLayerChangeIcon : public LayerDlg {
public:
    static Ref<CLayerChangeIcon> create() { return makeInitialized<CLayerChangeIcon>(); }
    bool init();

    void update(float dt) override;

private:
    void buildIcons();
    void addIcon(Menu& iconMenu, int icon, Point position);
    void OnIconCheck(int icon);
    void OnConfirmClick();
    void close();

    ScrollView* m_view = nullptr;
    Node* m_indicator = nullptr;
    std::vector<CCheckBox*> m_frames;
    int m_chosen = 0;
};

}  // namespace kavo
