/*
 * Shows one item with the spare items that can be fed to it, and previews the result as the player
 * picks. `refalshUI` rebuilds the whole state from the player's item list, while a touch on a
 * single slot redraws just that slot and the preview. The evolve button sends the picked ids, and
 * the reply comes back through `PaserMsg`, where a success rebuilds the list and plays the
 * effects. The picks live in `m_materials`, whose order must match the slots of `m_grid`, because
 * both are addressed by the same index.
 */
#include "equipment/evolution/CDlgEvolution.h"

#include <algorithm>

#include "armature/CEffect.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "equipment/WeaponIcon.h"
#include "equipment/WeaponMessages.h"
#include "equipment/WeaponWidgets.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/CCNodePastry.h"

namespace kavo {
namespace {

// Both tables are indexed by attribute line, so their entries must stay in the same order.
constexpr std::array<FigureTags, kAttributeLines> kFigures{{{40, 41, 42}, {50, 51, 52}}};
constexpr std::array<Point, kAttributeLines> kFigurePlaces{{{190, 531}, {350, 531}}};

constexpr int kEffectZ = 21;
// It plays the movement of its own name.
constexpr std::string_view kFlash = "lingquchenggong_eft";
constexpr int kBarLength = 237;

// A bar's picture is one point wide.
void setBar(Node* bar, int percent) {
    // The clamp keeps the bar within its frame. At 50 percent the length is 50 * 237 / 100 = 118
    // points, and as the picture is one point wide, that length serves directly as the scale.
    percent = std::clamp(percent, 0, 100);
    const int length = percent * kBarLength / 100;
    // Anchored at its left edge, the bar grows to the right when scaled.
    bar->setAnchorPoint({0, 1});
    bar->setVisible(percent != 0);
    bar->setScaleX(static_cast<float>(length));
}

void writeFigure(CCNodePastry& text, std::int64_t plainValue, std::uint32_t bonus) {
    constexpr int kFontSize = 14;
    constexpr int kGap = 2;
    text.begin();
    text.pushtxt(std::to_string(plainValue), kFontSize);
    text.pushsize(kGap);
    text.pushtxt("+", kFontSize);
    text.pushsize(kGap);
    text.pushtxt(std::to_string(bonus), kFontSize, {20, 153, 255});
    text.end();
}

}  // namespace

bool CDlgEvolution::init(std::uint32_t itemId) {
    const serverWeaponInfo* item = g_pMyInfo->weaponById(itemId);
    if (!item || !item->cell) return false;
    // A copy, so that the dialog does not depend on where the list keeps the item. `resetvec`
    // renews it.
    m_item = *item;

    buildScreen({.file = "zhuangbei/CDlgEvolution.xml",
                 .animLayer = "CDlgEvolution",
                 .menuZ = 3,
                 .background = {0, 0, 0, 190}});
    menu()->setTouchPriority(kEquipmentMenuPriority);
    setTextKey(this, kTitle, "qmv_dlg_titlename_14");
    bindButtons();
    // Runs before the button can be moved out of sight below, because the guide records the
    // button's place as it is now.
    startGuide();
    if (m_item.evolveStage >= kLastEvolveStage) hideEvolutionBtn(true);
    // Must precede `refalshUI`, which writes into the text nodes created here.
    addFigures();
    m_grid.attach(widget<TableView>(this, kMaterialList),
                  [this](std::optional<std::size_t> index) { tableCellTouched(index); });

    setWeaponName(this, kName, *m_item.cell);
    setNumberText(this, kLevel, m_item.strengthenLevel);
    setLabelRight(this, {kLevel});
    setOwnerText(this, kOwner, m_item);
    refalshUI();

    m_caption = addEffect("jinjiechenggong_eft", {.at = {220, 530}, .z = kEffectZ});
    m_flash = addEffect(kFlash, {.at = {240, 550}, .z = kEffectZ, .additive = true});
    addTitleEffect();
    return true;
}

void CDlgEvolution::bindButtons() {
    bindCloseButton(this, kBackButton);
    bindCloseButton(this, kCloseButton);
    bindButton(this, kEvolveButton, [this] { onEvolutionClicked(); });
    bindButton(this, kAllCButton, [this] { onBtnAllCClick(); });
    bindButton(this, kAllBButton, [this] { onBtnAllBClick(); });
    bindButton(this, kShowButton, [this] { shareWeapon(m_item); });
}

void CDlgEvolution::startGuide() {
    const Rect button = GetNodeRect(widget(this, kEvolveButton));
    guides().declare(kGuideWeaponEvolve, 4, {39, 340, 74, 74}, "tutorial_Evolutiontech2");
    guides().declare(kGuideWeaponEvolve, 5, button, {}, {}, getStringByName("tutorial_Evolutiontech2"));
    guides().declare(kGuideWeaponEvolve, 6, {}, "tutorial_Evolutiontech3");
    guides().declare(kGuideWeaponEvolve, 7, returnToMapRect(), {}, {}, getStringByName("returntomap"));
    guides().next(kGuideWeaponEvolve, 4);
}

void CDlgEvolution::addFigures() {
    const std::vector<Attribute> attributes = shownAttributes(*m_item.cell);
    // The text node is created for each line, even when the item has fewer attributes;
    // `showFigure` is then told which lines are in use.
    for (std::size_t line = 0; line < kAttributeLines; ++line) {
        const FigureTags& figure = kFigures[line];
        CCNodePastry* text = addAt(this, CCNodePastry::create(), {.at = kFigurePlaces[line], .tag = figure.value});
        text->setContentSize({69, 24});
        text->setHorizontalAlignment(TextAlignment::Right);

        showFigure(*this, figure, line < attributes.size());
        if (line < attributes.size()) setPicture(this, figure.picture, attributePicture(attributes[line]));
    }
}

// Gathers the candidates anew, which drops all picks, then sizes the grid for them, and only then
// draws, since drawing needs a slot for each entry.
void CDlgEvolution::refalshUI() {
    resetvec();
    m_grid.resettableviewui(m_materials.entries().size());
    Reflash();
    if (m_materials.entries().empty()) hideEvolutionBtn(true);
}

void CDlgEvolution::resetvec() {
    std::vector<serverWeaponInfo> spare;
    for (const serverWeaponInfo& item : g_pMyInfo->weapons) {
        // Materials are valued through their table row, so an item without one cannot be offered.
        if (!item.cell) continue;
        // The evolving item is never its own material. Meeting it in the list is the chance to
        // take over its current stage, experience and attributes.
        if (item.itemId == m_item.itemId) {
            m_item = item;
        } else if (equipMarkOf(item) == kUnworn) {
            spare.push_back(item);
        }
    }
    m_materials = EvolutionMaterials(spare);
}

void CDlgEvolution::Reflash() {
    std::size_t index = 0;
    for (const auto& [item, picked] : m_materials.entries())
        drawOwnedWeapon(m_grid.slot(index++), item, picked, picked);
    setProgress();
}

// The item's attribute already contains the bonus of its present stage, so that is subtracted
// before the bonus of the previewed stage is shown beside it. With strengthen level 19, factor 100
// and an attribute of 205 at stage 1, the bonus is 2 * 1 * 100 / 40 = 5; a preview of stage 2
// reads "200 + 10". The loop steps through `kFigures` alongside the attributes, so there must be
// no more of them than `kAttributeLines`.
void CDlgEvolution::setProgress() {
    const EvolutionPreview preview = previewEvolution(m_item.evolveExp, m_materials.gain());
    setblueProgress(preview.currentPercent);
    setgrayProgress(preview.previewPercent);

    auto figure = kFigures.begin();
    for (const Attribute attribute : shownAttributes(*m_item.cell)) {
        const auto bonusAt = [&](unsigned stage) {
            return getWeaponEvolProper(m_item.strengthenLevel, stage, m_item.cell->evolveFactor[attribute]);
        };
        // Signed 64-bit arithmetic keeps a bonus larger than the attribute from wrapping round.
        writeFigure(*widget<CCNodePastry>(this, figure++->value),
                    std::int64_t{m_item.attr[attribute]} - bonusAt(m_item.evolveStage), bonusAt(preview.stage));
    }
    reSetWeaponIcon(widget(this, kIcon), m_item.cellId, preview.stage, m_item.strengthenLevel, equipMarkOf(m_item));
}

void CDlgEvolution::setblueProgress(int percent) {
    setBar(widget(this, kCurrentBar), percent);
}

void CDlgEvolution::setgrayProgress(int percent) {
    setBar(widget(this, kPreviewBar), percent);
}

void CDlgEvolution::hideEvolutionBtn(bool hide) {
    showWidget(this, kFinishedNotice, hide);
    if (hide) moveOutOfSight(this, kEvolveButton);
}

bool CDlgEvolution::ccTouchBegan(const Touch& touch) {
    m_grid.setTouchPoint(touch.location);
    return LayerDlg::ccTouchBegan(touch);
}

void CDlgEvolution::tableCellTouched(std::optional<std::size_t> index) {
    guides().finish(kGuideWeaponEvolve);
    // The guide moves on once a row's first slot is looked at, unless a refused pick there ends the touch.
    const bool taken = !index || m_materials.toggle(*index);
    // Reading `*index` is valid here, because `taken` can be false only when there is an index.
    if (taken || *index % WeaponGrid::kColumns != 0) guides().next(kGuideWeaponEvolve, 5);
    if (!index) return;
    if (!taken) return showTip("dlg_evolutionweapon_max");

    const auto& [item, picked] = m_materials.entries()[*index];
    // A single pick changes one slot, so the rest of the grid is left alone; only the preview
    // depends on all picks.
    drawOwnedWeapon(m_grid.slot(*index), item, picked, picked);
    setProgress();
}

// Works as a switch: if anything is picked, by hand or by either button, the press clears it all,
// and the next press picks by quality.
void CDlgEvolution::pickAll(std::uint8_t quality, std::string_view noneKey) {
    if (m_materials.entries().empty()) return;
    if (m_materials.pickedCount() != 0) {
        m_materials.unpickAll();
    } else {
        m_materials.pickQuality(quality);
        if (m_materials.pickedCount() == 0) showTip(noneKey);
    }
    Reflash();
}

void CDlgEvolution::onEvolutionClicked() {
    // May hold fewer ids than there are picks, as `requestIds` stops at the size of one request.
    const std::vector<std::uint32_t> ids = m_materials.requestIds();
    if (ids.empty()) return showTip("dlg_evol_none");
    sendWithCircle(evolveWeaponRequest(m_item.itemId, ids));
}

void CDlgEvolution::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    if (MessageId{main, sub} != msg::EvolveWeapon) return;
    // Comes before the result is examined, so that a refusal also ends the waiting circle that the
    // request put up.
    circlescene::hidecircle();
    const EvolveWeaponReply reply = readEvolveWeaponReply(packet);
    switch (reply.result) {
        case kWeaponEvolved: onEvolved(weaponStageByExp(reply.evolveExp)); break;
        case kWeaponEvolveNoGold: showTip("dlg_no_money"); break;
        case kWeaponEvolveAtMax: showTip("dlg_max_level1"); break;
        case kWeaponEvolveNoItem: showTip("dlg_no_equip"); break;
        default: break;
    }
}

void CDlgEvolution::onEvolved(std::uint8_t stage) {
    // The comparison needs the stage from before the evolution, so it must precede `refalshUI`,
    // which may replace `m_item`. Stages count from 0 but are shown from 1: reaching stage 1 is
    // announced as 2.
    if (stage > m_item.evolveStage) {
        showTip("jinjieshengji", stage + 1);
    } else {
        showTip("jinjiemeishengji");
    }
    if (stage >= kLastEvolveStage) hideEvolutionBtn(true);
    refalshUI();

    guides().sendState(kGuideWeaponEvolve);
    guides().finish(kGuideWeaponEvolve);
    guides().nextWithCover(kGuideWeaponEvolve, 6, {.autoFinish = true});

    m_caption->setVisible(true);
    m_caption->play("qianghuajin1_eft", CAnim::kOnce);
    m_flash->showOnce(kFlash);
    playSound(sound::kSuccess);
}

void CDlgEvolution::callback_anim(CAnim* anim, std::string_view type, std::string_view) {
    // Both effects play once and are hidden here when done; `onEvolved` makes them visible again
    // for the next success.
    if (CAnim::isComplete(type) && (anim == m_caption || anim == m_flash)) anim->setVisible(false);
}

}  // namespace kavo
