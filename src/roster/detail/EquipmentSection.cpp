/*
 * Stacks the equipment part of a detail canvas upwards from the canvas's current height: first the
 * set bonus text, if a set is worn, then the background with four slot buttons and their icons.
 * The height serves as a cursor, so whatever is added next starts above this section. Both the set
 * text and the icons get their items from wornAt, which reads either the given owner's data or the
 * player's own, so the two agree on what is worn.
 */
#include "roster/detail/EquipmentSection.h"

#include "actions/Actions.h"
#include "core/data/CMyInfo.h"
#include "equipment/SetBonusText.h"
#include "equipment/WeaponIcon.h"
#include "roster/detail/DetailCanvas.h"
#include "roster/list/HeroCard.h"
#include "ui/layout/AddWidgets.h"
#include "ui/text/TextTable.h"
#include "ui/widgets/CCNodePastry.h"

namespace kavo {
namespace {

enum Tag { kFirstSlotName = 700, kFirstSlotIcon = 800, kBackground = 1000 };

// The numbers of the texts "qmv_dlg_wepaonop_N".
enum Wording { kSetsHeading = 0, kTwoPieces = 1, kRaises = 4, kFirstBonusName = 5 };

constexpr int kSlots = 4;
constexpr float kSlotsHeight = 110;
constexpr float kSetTextWidth = 384;
constexpr float kSetTextPadding = 50;
constexpr int kFontSize = 16;
constexpr int kMenuPriority = -2;
constexpr Color kBonusColor{255, 255, 0};
constexpr std::string_view kEmptySlot = "etc/main_icon.png";

std::string wording(std::size_t number) {
    return getStringByName(formatText("qmv_dlg_wepaonop_%d", number));
}

// Unlike the item dialog, the detail lists a tier's bonuses in the order of the table, always parted by commas.
void pushSetLine(CCNodePastry& text, const WeaponTier& set, std::size_t tier) {
    // Tier 0 takes text 1, tier 1 text 2 and tier 2 text 3; a fourth tier would run into kRaises
    // at 4.
    text.pushtxt(set.name + wording(kTwoPieces + tier) + " : ", kFontSize);
    std::string bonuses;
    for (std::size_t kind = 0; kind < kSetBonusCount; ++kind) {
        const std::int32_t value = set.bonuses[tier][kind];
        if (value == 0) continue;
        if (!bonuses.empty()) bonuses += ',';
        bonuses += setBonusFigure(value) + wording(kFirstBonusName + kind);
    }
    text.pushtxt(wording(kRaises) + bonuses, kFontSize, kBonusColor);
    text.pushtxt("\n", kFontSize);
}

// The text of the set (taozhuang) bonuses on its holder, which is as large as the text.
Ref<Sprite> getTaozhuang(const std::vector<WeaponTier>& sets) {
    Ref<Sprite> holder = Sprite::createOrBlank("knight/team/goods_suit1.png");
    CCNodePastry* text = addAt(holder, CCNodePastry::create(), corner(10, 20));
    text->setContentSize({kSetTextWidth, 0});
    text->setHorizontalAlignment(TextAlignment::Left);
    text->setVerticalAlignment(VerticalAlignment::Bottom);
    text->enableMultLine(true);

    text->begin();
    text->pushtxt(wording(kSetsHeading) + "\n\n", kFontSize);
    for (const WeaponTier& set : sets) {
        // The piece count acts as the number of tiers reached: 2 prints tiers 0 and 1, and 0
        // prints none. The tier table's size caps it.
        for (std::size_t tier = 0; tier < set.bonuses.size() && std::cmp_less(tier, set.pieceCount); ++tier) {
            pushSetLine(*text, set, tier);
        }
    }
    text->end();

    // The height is known only once the text is complete, so it is measured after end().
    const Size size = text->layoutSize();
    text->setContentSize({kSetTextWidth, size.height});
    // Short text is moved up: a height of 30 puts it at 57, one of 50 at 37, and anything above 56
    // stays at 20.
    if (size.height <= 56) text->setPositionY(size.height <= 38 ? 57 : 37);
    // addTo reads this size to find out how far the canvas grows.
    holder->setContentSize(size);
    return holder;
}

}  // namespace

EquipmentSection::EquipmentSection(std::optional<othuserinfo> owner, std::function<void()> onSlotTapped)
    : m_owner(std::move(owner)), m_onSlotTapped(std::move(onSlotTapped)) {}

// Null also for an item that the table lacks.
const serverWeaponInfo* EquipmentSection::wornAt(std::uint32_t uid, int slot) const {
    // Slots 0 to 3 stand for four consecutive positions from kPosArms on.
    const auto position = static_cast<std::uint8_t>(kPosArms + slot);
    const serverWeaponInfo* item = m_owner ? m_owner->GetWeaponCellByUnitPos(uid, position)
                                           : g_pMyInfo->weaponById(g_pMyInfo->GetWeaponOnlyidByUnitPos(uid, position));
    return item && GetWeaponCellByid(item->cellId) ? item : nullptr;
}

// An empty slot goes into the set lookup as cell id 0.
std::vector<WeaponTier> EquipmentSection::wornSets(std::uint32_t uid) const {
    const auto cellAt = [&](int slot) {
        const serverWeaponInfo* item = wornAt(uid, slot);
        return item ? item->cellId : 0;
    };
    return getWeaponTierByWeaponList(cellAt(0), cellAt(1), cellAt(2), cellAt(3));
}

void EquipmentSection::addTo(DetailCanvas& canvas, std::uint32_t uid) const {
    if (const std::vector<WeaponTier> sets = wornSets(uid); !sets.empty()) {
        const Sprite* bonuses = addAt(canvas.node, getTaozhuang(sets), corner(20, canvas.height));
        // From a height of 0, a text 100 high brings the canvas to 150; the background then lies
        // at 150, the slots at 158, and the section ends at 260.
        canvas.height += bonuses->getContentSize().height + kSetTextPadding;
    }

    addSprite(canvas.node, "knight/xiangxi/interface_chat_character_bg8.png",
              corner(20, canvas.height, 0, kBackground));
    Menu* menu = addMenu(canvas.node, 0, kMenuPriority);
    menu->SetTouchRect({0, 0, 480, 450});
    for (int slot = 0; slot < kSlots; ++slot) addSlot(*canvas.node, *menu, slot, wornAt(uid, slot), canvas.height + 8);
    canvas.height += kSlotsHeight;
}

// The slots lie at x 76, 156, 236 and 316. Each gets a button with an icon over it, and one
// callback serves all four without being told the slot. A worn item ends the work early; an empty
// slot gets the blank picture and, for the player's own war souls only, a blinking hint.
void EquipmentSection::addSlot(Node& canvas, Menu& menu, int slot, const serverWeaponInfo* item, float y) const {
    const auto x = static_cast<float>(76 + 80 * slot);
    addButton(menu, kEmptySlot, corner(x, y, 0, slot), m_onSlotTapped)->setBtnType(MenuItem::kSwapImage);
    Sprite* icon = addSprite(canvas, kEmptySlot, corner(x, y, 0, kFirstSlotIcon + slot));
    if (item) return reSetWeaponIcon(icon, item->cellId, item->evolveStage, item->strengthenLevel);
    setFramedPicture(icon, kEmptySlot, {74, 74});
    if (m_owner) return;
    // The picture numbers start at 1, so slot 0 uses icon1.
    const std::string name = formatText("zhuangbei/knight_equipment_icon%d.png", slot + 1);
    Sprite* hint = addSprite(canvas, name, corner(x + 7, y + 28, 2, kFirstSlotName + slot));
    setFramedPicture(hint, name, {60, 16});
    hint->runAction(act::repeatForever(act::sequence({act::fadeIn(1), act::fadeOut(1)})));
}

}  // namespace kavo
