/*
 * Carries a sale through two exchanges with the server: the marked ids go out for a price, the
 * answer opens a question, and `onSellSureClick` sends the sale itself. The marks last until
 * `onSold` succeeds, since both requests and the final removal read them.
 */
#include "equipment/bag/WeaponSale.h"

#include "core/data/CMyInfo.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/net/Packet.h"
#include "equipment/WeaponIcon.h"
#include "equipment/WeaponMessages.h"
#include "equipment/dialogs/CDlgReSureTip.h"
#include "ui/Modal.h"
#include "ui/auto_play_audio.h"
#include "ui/circlescene.h"
#include "widgets/MenuItem.h"

namespace kavo {
namespace {

// The lowest quality that brings up the rare tip. It is only a notice, and the item is marked all
// the same.
constexpr std::uint8_t kFirstRareQuality = 3;

void onSellRefuseClick() {
    playSound(sound::kCancel);
}

}  // namespace

WeaponSale::WeaponSale(Node& bag, MenuItem& sellButton) : m_bag(bag), m_sellButton(sellButton) {
    m_sellButton.setEnabled(false);
}

void WeaponSale::toggle(const serverWeaponInfo& item) {
    // `erase` returns 0 when the item had no mark, so only then is it checked and added. Refusing
    // a worn item returns early, as the marks and thus the button's state are unchanged.
    if (m_marked.erase(item.itemId) == 0) {
        if (equipMarkOf(item) == kWorn) return showTip("dlg_sellweapon_equip", item.cell->name);
        if (item.cell->quality >= kFirstRareQuality) showTip("dlg_weapon_rare", item.cell->name);
        m_marked.insert(item.itemId);
    }
    m_sellButton.setEnabled(!m_marked.empty());
}

void WeaponSale::onSellClicked() const {
    if (!m_marked.empty()) sendWithCircle(salePriceRequest(m_marked));
}

void WeaponSale::onPrice(Packet& packet, std::function<void()> onSure) const {
    circlescene::hidecircle();
    const std::string question = formatKey("dlg_sellweapon_recheck", packet.readU32());
    // As a modal it comes before the cover of an empty tab, which would swallow the taps on its buttons.
    openModal(&m_bag, CDlgReSureTip::create(question, std::move(onSure), onSellRefuseClick), {.z = 100});
}

void WeaponSale::onSellSureClick() const {
    playSound(sound::kConfirm);
    if (!m_marked.empty()) sendWithCircle(sellWeaponsRequest(m_marked));
}

bool WeaponSale::onSold(Packet& packet) {
    circlescene::hidecircle();
    const std::optional<std::uint32_t> received = readWeaponSaleReply(packet);
    // A refused sale keeps the marks and the button, so the player can try again.
    if (!received) return false;

    showTip("dlg_sellweapon_res", *received);
    // Must come before the marks are cleared, because they decide which items go.
    std::erase_if(g_pMyInfo->weapons, [this](const serverWeaponInfo& item) { return isMarked(item.itemId); });
    m_marked.clear();
    m_sellButton.setEnabled(false);
    return true;
}

}  // namespace kavo
