// The picker of the elite maps: their pictures, three to a row, of which the unlocked ones lead to their warrants.
#pragma once

#include "ui/LayerDlg.h"
#include "world/elite/Elites.h"

namespace kavo {

class LayerEliteChallenge : public LayerDlg {
public:
    enum Tag { kCloseButton = 2, kList = 30 };

    static Ref<LayerEliteChallenge> create() { return makeInitialized<LayerEliteChallenge>(); }
    bool init();

private:
    void initElites();
    void addEliteButton(Menu& rowMenu, int index);
    void onEliteClick(const EliteInfo& elite);
    void close();

    std::vector<EliteInfo> m_elites;
};

}  // namespace kavo
