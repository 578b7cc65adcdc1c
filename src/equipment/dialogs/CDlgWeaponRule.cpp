/*
 * Shows one of seven rule texts, chosen by m_type, under a title picture. `init` only builds the
 * frame and stores the type; `setRuleInfo` then looks up the picture and text in kRules and puts
 * the text into the list or into plain labels. `openRules` runs the two in that order, so a dialog
 * created directly has no text until `setRuleInfo` is called.
 */
#include "equipment/dialogs/CDlgWeaponRule.h"

#include <array>

#include "ui/Modal.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

enum Tag { kBackButton = 1, kList = 2, kTitle = 100, kText = 500, kFootnote = 600 };

constexpr float kTextWidth = 300;

struct Rules {
    std::string_view titlePicture;
    std::string_view textKey;
};

// By `RuleType`.
constexpr std::array<Rules, 7> kRules{{
    {"zhuangbei/qianghua/knight_title_1.png", "equipment_strong_rule"},
    {"zhuangbei/qianghua/knight_title_2.png", "equipment_cast_rule"},
    {"zhuangbei/qianghua/knight_title_3.png", "souls_evolve_rule"},
    {"zhuangbei/qianghua/knight_title_4.png", "souls_up_rule"},
    {"dragon/summon/contest_beckon_rule.png", "summon_rule"},
    {"knight/team/littlePartner/xguize_1.png", "little_partner_rule"},
    {"bonus/timeSoul/time_soul_bg2.png", "timeSoul_rule"},
}};

Label* showParagraph(Node& dialog, Tag tag, const std::string& text, float height = 0) {
    auto* label = widget<Label>(dialog, tag);
    label->setDimensions({kTextWidth, height});
    label->setHorizontalAlignment(TextAlignment::Left);
    label->setString(text);
    return label;
}

}  // namespace

bool CDlgWeaponRule::init(RuleType type) {
    m_type = type;
    buildScreen({.file = "zhuangbei/qianghua/weapon_rule.xml", .animLayer = "LayerWeaponRule", .menuZ = 2});
    bindCloseButton(this, kBackButton);
    return true;
}

void CDlgWeaponRule::setRuleInfo() {
    // `at` throws std::out_of_range for a value beyond the seven entries, so a new RuleType needs
    // its own entry in kRules.
    const Rules& rules = kRules.at(static_cast<std::size_t>(m_type));
    const std::string text = getStringByName(rules.textKey);
    setPicture(this, kTitle, rules.titlePicture);
    // Every type has the list's one item; only the summoning rules fill it and show the list.
    const Ref<Sprite> row = makeRow("empty.png");
    row->setTextureRect({0, 0, 290, 200});
    showWidget(this, kList, m_type == RuleType::DragonSummon);

    switch (m_type) {
        case RuleType::DragonSummon: showInList(*row, text); break;
        case RuleType::SoulEvolution:
            showParagraph(*this, kText, text);
            showParagraph(*this, kFootnote, getStringByName("jinhua_rule_00"))->setColor(kGold);
            break;
        default: showParagraph(*this, kText, text, 300); break;
    }
    setRows(widget<TableView>(this, kList), {row});
}

void CDlgWeaponRule::showInList(Sprite& row, const std::string& text) {
    // The box height of 0 sets no limit, so the label grows with its text. Its measured size then
    // becomes the size of the list's content.
    const TextStyle style{.size = 18, .box = {290, 0}, .align = TextAlignment::Left, .font = kSystemFont};
    const Size size = addLabel(row, text, style, corner(10, 0))->getContentSize();
    rowsOf(widget<TableView>(this, kList))->SetSize(size.width, size.height);
}

CDlgWeaponRule* openRules(RuleType type) {
    CDlgWeaponRule* dialog = openOnScene(CDlgWeaponRule::create(type), {.z = 1000});
    // Filled only once it is on the scene; a null from openOnScene is passed on to the caller.
    if (dialog) dialog->setRuleInfo();
    return dialog;
}

}  // namespace kavo
