// Offers one draw or ten at a job altar. It is a child of the job chooser.
#pragma once

#include "roster/summon/Altars.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerSummonPick : public LayerDlg {
public:
    enum Button { kBackButton = 1, kSingleButton = 10, kTenButton = 11 };

    static Ref<CLayerSummonPick> create(Job job) { return makeInitialized<CLayerSummonPick>(job); }
    bool init(Job job);

private:
    void onBtnPickClick(DrawKind kind, Job job);
};

}  // namespace kavo
