// Shows the rules of a feature. Despite its name, it serves others than equipment too.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class Sprite;

enum class RuleType { Strengthen, Forge, SoulLevelUp, SoulEvolution, DragonSummon, LittlePartner, TimeSoul };

class CDlgWeaponRule : public LayerDlg {
public:
    static Ref<CDlgWeaponRule> create(RuleType type) { return makeInitialized<CDlgWeaponRule>(type); }
    bool init(RuleType type);

    void setRuleInfo();

private:
    void showInList(Sprite& row, const std::string& text);

    RuleType m_type{};
};

// Opens the dialog over the whole scene and fills it. Null when it could not be made.
CDlgWeaponRule* openRules(RuleType type);

}  // namespace kavo
