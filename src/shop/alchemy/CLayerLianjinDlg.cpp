/*
 * Presents the outcome of an alchemy and waits for its button. The button removes the dialog and
 * requests the alchemy state, and the reply makes the alchemy screen show its tiers again.
 */
#include "shop/alchemy/CLayerLianjinDlg.h"

#include "armature/CEffect.h"
#include "core/net/Requests.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextStyle.h"
#include "ui/text/TextTable.h"

namespace kavo {

bool CLayerLianjinDlg::init(AlchemyGrade grade, std::uint32_t gold) {
    buildScreen({.file = "lianjin/lianjindlg.xml", .animLayer = "LayerLianjinDlg", .menuZ = 1});
    showGrade(grade);
    setText(this, kGoldLabel, formatKey("middlemoney", gold / kAlchemyGoldUnit), kGold);
    bindButton(this, kOkButton, [this] {
        // The request uses no member of the dialog, so it can follow the removal.
        removeFromParent();
        sendRequest(msg::AlchemyState);
    });
    return true;
}

// A plain grade has a title but no bonus picture. Whatever is neither plain nor great is shown as
// perfect, so a further grade would need its own case here.
void CLayerLianjinDlg::showGrade(AlchemyGrade grade) {
    const bool plain = grade == AlchemyGrade::Plain;
    const bool great = grade == AlchemyGrade::Great;
    showWidget(this, kPlainTitle, plain);
    for (const Tag tag : {kGreatTitle, kGreatBonus}) showWidget(this, tag, great);
    for (const Tag tag : {kPerfectTitle, kPerfectBonus}) showWidget(this, tag, !plain && !great);

    const std::string_view name = plain ? "putong1_eft" : great ? "kunnan1_eft" : "lingquchenggong_eft";
    CEffect* effect = addEffect(name, {.at = {240, 400}, .z = 1000});
    effect->setVisible(true);
    effect->play(name, CAnim::kAsAuthored);
}

}  // namespace kavo
