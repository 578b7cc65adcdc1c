// Shows one skill with its grade, its kind of effect and its description.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerSkillLearnDlg : public LayerDlg {
public:
    static Ref<CLayerSkillLearnDlg> create(std::uint32_t skillId) {
        return makeInitialized<CLayerSkillLearnDlg>(skillId);
    }
    bool init(std::uint32_t skillId);

    void RefreshSkill(std::uint32_t skillId);
};

}  // namespace kavo
