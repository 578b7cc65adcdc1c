/*
 * Fills a small dialog from the skill tables. init lays out the widgets and then calls
 * RefreshSkill, which can be called again later to show another skill in the same dialog. The
 * layout has to come first, because RefreshSkill writes into widgets that buildScreen creates.
 */
#include "equipment/skills/CLayerSkillLearnDlg.h"

#include "core/data/tables/SkillTables.h"
#include "equipment/skills/SkillPictures.h"
#include "render/Label.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

enum Tag { kTagBase = 110000, kPicture, kName, kGrade, kSpareLabel, kEffectIcon, kDescription, kReturnButton };

// The grade's number is the index into the letters, so 2 gives "B". A grade beyond C gives an
// empty text instead of reading past the array.
std::string_view gradeLetter(SkillGrade grade) {
    constexpr std::string_view kLetters[]{"S", "A", "B", "C"};
    return grade <= SkillGrade::C ? kLetters[static_cast<int>(grade)] : "";
}

}  // namespace

bool CLayerSkillLearnDlg::init(std::uint32_t skillId) {
    buildScreen({.file = "knight/skilllearn/skilllearndlg.xml", .tagBase = kTagBase, .menuZ = 3});
    bindButton(
        this, kReturnButton, [this] { removeFromParent(); }, sound::kNone);
    // Nothing writes to it.
    auto* spare = widget<Label>(this, kSpareLabel);
    spare->setDimensions({59, 20});
    spare->setHorizontalAlignment(TextAlignment::Right);
    auto* description = widget<Label>(this, kDescription);
    description->setDimensions({265, 102});
    description->setHorizontalAlignment(TextAlignment::Left);
    description->setVerticalAlignment(VerticalAlignment::Top);
    RefreshSkill(skillId);
    return true;
}

void CLayerSkillLearnDlg::RefreshSkill(std::uint32_t skillId) {
    const SkillInfo* skill = GetSkillById(static_cast<int>(skillId));
    // An unknown id leaves the dialog as it was, with the texts of the previous skill if there was
    // one.
    if (!skill) return;
    setPicture(this, kPicture, skillPictureOrPlaceholder(skillId));
    setText(this, kName, skill->name);
    setText(this, kGrade, gradeLetter(skill->grade));
    // The icon name is empty when neither the effect nor the skill has a picture; the widget then
    // keeps its current one.
    if (const std::string icon = skillEffectPicture(*skill); !icon.empty()) setPicture(this, kEffectIcon, icon);
    setText(this, kDescription, GetSkillDescriptionById(skill->id));
}

}  // namespace kavo
