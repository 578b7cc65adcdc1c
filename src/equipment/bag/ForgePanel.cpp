/*
 * Runs the forge controls through widget tags in the bag's layout. A tap goes to `ForgeMaterials`,
 * and the panel then draws either the recipe that results or the empty state. The start button
 * sends the chosen items, and `onForgeReply` handles the answer. `build` has to come before any
 * reply, because the effects played on success are null until then.
 */
#include "equipment/bag/ForgePanel.h"

#include "armature/CEffect.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/net/Packet.h"
#include "equipment/WeaponIcon.h"
#include "equipment/WeaponMessages.h"
#include "equipment/WeaponWidgets.h"
#include "roster/items/CLayerItemDetail.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

enum Tag {
    kListBackdrop = 123,
    kMaterialButton = 504,
    kBlueprintButton = 505,
    kResultButton = 506,
    kMaterialSlot = 507,
    kBlueprintSlot = 508,
    kResultSlot = 509,
    kMaterialCount = 510,
    kBlueprintCount = 511,
    kMaterialsComplete = 550,
    kBlueprintsComplete = 551,
    kReadyMark = 552,
    kStartButton = 800,
};

// A line of the comparison.
struct LineTags {
    int item;
    int result;
    int icon = Node::kNoTag;
};

constexpr LineTags kLevelLine{700, 704};
constexpr std::array<LineTags, kAttributeLines> kAttributeTags{{{701, 705, 901}, {702, 706, 902}}};
constexpr LineTags kDescriptionLine{703, 707};

using Tags = std::initializer_list<int>;
constexpr Tags kDecorations{125, 126, 553, 554, 555, 900, 901, 902, 903};
constexpr Tags kButtons{kMaterialButton, kBlueprintButton, kResultButton, kStartButton};
constexpr Tags kSlotHints{500, 501, 502};
// `reset` leaves this group out, since the counts appear only with a choice: `emptySlots` hides
// them and `showChoice` brings them back.
constexpr Tags kCounts{kMaterialCount, kBlueprintCount, 512, 513};
constexpr Tags kMarks{kMaterialsComplete, kBlueprintsComplete, kReadyMark};
constexpr Tags kDetailLabels{700, 701, 702, 703, 704, 705, 706, 707};

constexpr Color kEnoughColor{117, 255, 42};
constexpr Color kShortColor{255, 0, 0};

void showAll(Node& bag, Tags tags, bool visible) {
    for (const int tag : tags) showWidget(bag, tag, visible);
}

// Holding more than needed is fine: 7 of 5 reads "7/5" in the enough color with its mark shown,
// while 2 of 3 reads "2/3" in red without it.
void showCount(Node& bag, Tag label, Tag mark, std::size_t held, std::uint32_t needed) {
    setText(bag, label, formatText("%d/%d", held, needed), held >= needed ? kEnoughColor : kShortColor);
    showWidget(bag, mark, held >= needed);
}

}  // namespace

void ForgePanel::build() {
    bindButton(m_bag, kBlueprintButton, [this] { onBtnDWG(); });
    // These two get an empty handler and no sound, so a tap on them does nothing.
    for (const int idle : {kMaterialButton, kResultButton})
        bindButton(
            m_bag, idle, [] {}, sound::kNone);
    bindButton(m_bag, kStartButton, [this] { onBtnStartzhuzao(); });

    const EffectSetup setup{.at = {220, 470}, .z = 999};
    m_effects = {m_bag.addEffect("zhuzaochenggong1_eft", setup), m_bag.addEffect("lingquchenggong_eft", setup)};
    // Comes last to put the panel in its first state: nothing chosen, the start button disabled
    // and the widget groups hidden.
    close();
}

void ForgePanel::open() {
    reset(true);
}

void ForgePanel::close() {
    reset(false);
}

void ForgePanel::reset(bool shown) {
    m_materials.clear();
    showNothingChosen();
    showWidget(m_bag, kListBackdrop);
    // Has to follow `showNothingChosen`, which turns the slot hints on; the other way round they
    // would stay visible on a closed panel.
    for (const Tags group : {kDecorations, kButtons, kSlotHints, kMarks, kDetailLabels}) showAll(m_bag, group, shown);
}

void ForgePanel::onItemTapped(const weaponItem& tapped, const std::vector<serverWeaponInfo>& listed) {
    m_materials.tap(tapped, listed);
    // Asked for only after the tap, which can end the choice: removing the last piece or tapping
    // an item that has no recipe leaves null here.
    if (const ccCompound* recipe = m_materials.recipe()) {
        showChoice(*recipe);
    } else {
        showNothingChosen();
    }
}

// Changes widgets only. The materials and the start button are left to the caller.
void ForgePanel::emptySlots() {
    for (const int slot : {kMaterialSlot, kBlueprintSlot, kResultSlot}) widget(m_bag, slot)->removeAllChildren();
    showAll(m_bag, kSlotHints, true);
    showAll(m_bag, kCounts, false);
    showAll(m_bag, kMarks, false);
    for (const int label : kDetailLabels) setNumberText(m_bag, label, 0);
}

void ForgePanel::showNothingChosen() {
    emptySlots();
    enableStart(false);
    // With no item to take attributes from, the two lines fall back on fixed pictures.
    setDetailPicture(m_bag, kAttributeTags[0].icon, kMagicAttack);
    setDetailPicture(m_bag, kAttributeTags[1].icon, kAttack);
}

// Needs at least one material and the recipe of that material's row, because `front()` and the
// result's table row are both used untested.
void ForgePanel::showChoice(const ccCompound& recipe) {
    // The front entry stands for all the pieces in the slot and in the comparison. After a fresh
    // choice it is the weakest equal, or the tapped item if no equal was taken; pieces added later
    // go to the end and don't change it.
    const serverWeaponInfo& first = m_materials.entries().front().info;
    const std::size_t pieces = m_materials.entries().size();
    const std::uint32_t blueprints = blueprintsHeld(recipe);
    const bool piecesShort = pieces < recipe.pieces;
    const bool blueprintsShort = blueprints < recipe.blueprintCount;
    // Both parts must suffice. With 3 of 3 pieces and 8 of 10 blueprints, the material slot counts
    // as complete, but the blueprint and result slots are drawn as lacking and the start button
    // stays disabled.
    const bool ready = !piecesShort && !blueprintsShort;

    showAll(m_bag, kSlotHints, false);
    reSetCompoundWeaponIcon(widget(m_bag, kMaterialSlot), first.cellId, first.evolveStage, first.strengthenLevel,
                            equipMarkOf(first), piecesShort);
    reSetTuzhiIcon(widget(m_bag, kBlueprintSlot), recipe.blueprintClassId, blueprintsShort);
    reSetWeaponIcon(widget(m_bag, kResultSlot), recipe.resultCellId, 0, 0, kUnworn, !ready);

    showAll(m_bag, kCounts, true);
    showCount(m_bag, kMaterialCount, kMaterialsComplete, pieces, recipe.pieces);
    showCount(m_bag, kBlueprintCount, kBlueprintsComplete, blueprints, recipe.blueprintCount);
    setWeapondetailInfo(first, *GetWeaponCellByid(recipe.resultCellId));

    showWidget(m_bag, kReadyMark, ready);
    enableStart(ready);
    if (ready) showTip("compound_item_yes");
}

void ForgePanel::setWeapondetailInfo(const serverWeaponInfo& item, const WeaponCell& result) {
    setNumberText(m_bag, kLevelLine.item, item.strengthenLevel);
    setNumberText(m_bag, kLevelLine.result, result.initStrengthen);

    // The item's own attributes choose the lines, and the result is shown for the same ones, so
    // each line compares like with like. Attributes beyond the available lines are dropped.
    const std::vector<Attribute> attributes = detailAttributes(item);
    for (std::size_t i = 0; i < std::min(attributes.size(), kAttributeLines); ++i) {
        const Attribute attribute = attributes[i];
        const LineTags& line = kAttributeTags[i];
        setDetailPicture(m_bag, line.icon, attribute);
        setNumberText(m_bag, line.item, item.attr[attribute]);
        // The result doesn't exist as an item yet, so its figure is worked out from the table at
        // its initial strengthen level: base 100, level 5 and growth 12 give 100 + 5 * 12 = 160.
        setNumberText(m_bag, line.result,
                      result.baseAttr[attribute] + result.initStrengthen * result.growthAttr[attribute]);
    }
    setText(m_bag, kDescriptionLine.item, item.cell->desc);
    setText(m_bag, kDescriptionLine.result, result.desc);
}

void ForgePanel::enableStart(bool enabled) {
    widget<MenuItem>(m_bag, kStartButton)->setEnabled(enabled);
}

// The counts aren't tested again here, as `showChoice` enables the button only when pieces and
// blueprints both suffice.
void ForgePanel::onBtnStartzhuzao() {
    if (const ccCompound* recipe = m_materials.recipe()) {
        sendWithCircle(forgeRequest(recipe->materialCellId, m_materials.itemIds()));
    }
}

// The blueprint, or drawing.
void ForgePanel::onBtnDWG() {
    const ccCompound* recipe = m_materials.recipe();
    if (!recipe) return;
    // The details are filled in only if the modal did open.
    if (auto* detail = openModal(&m_bag, CLayerItemDetail::create(), {.z = 10, .shield = LayerDlg::kDefaultShield})) {
        detail->RefreshItemInfo(recipe->blueprintClassId, CLayerItemDetail::kDisplayOnly);
    }
}

bool ForgePanel::onForgeReply(Packet& packet) {
    switch (readForgeReply(packet)) {
        case kForged:
            // The start button stays as it was; with no materials it sends nothing.
            emptySlots();
            // Keeps the ids just used from going out in a second request. The recipe turns null
            // with it, so the blueprint button does nothing either until the next choice.
            m_materials.clear();
            for (CEffect* effect : m_effects) effect->showOnce();
            return true;
        case kForgeNoRecipe:
        case kForgeWrongPieces:
        case kForgeNoBlueprints:
            showTip("compound_item_fail");
            emptySlots();
            return false;
        // Any other result leaves the slots and the choice as they are.
        default: return false;
    }
}

}  // namespace kavo
