/*
 * Takes a gift code from the player, sends it and shows what it gave. The form and the reward
 * panel are both built in init, the panel above the form. A redeemed code leads from onExchange
 * through PaserMsg to takeRewards, which fills the panel's slots and asks the server for the data
 * that the rewards have changed. Other known results only bring up a tip.
 */
#include "shop/gifts/CLayerCDKey.h"

#include "core/net/Requests.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "roster/items/RewardTexts.h"
#include "shop/gifts/GiftCodeMessages.h"
#include "shop/rewards/RewardSlots.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "widgets/EditBox.h"

namespace kavo {
namespace {

constexpr int kLongestCode = 20;
// One position for each reward a reply can hold, so a higher kMostRewards needs more positions
// here.
constexpr Point kSlots[GiftCodeReply::kMostRewards]{{109, 410}, {195, 410}, {285, 410}, {371, 410}};
// Equipment sits a little below the centre of its slot, where a war soul's icon is centred.
constexpr Point kWeaponDrop{0, 4};

std::string captionOf(const ShownReward& reward) {
    switch (reward.kind) {
        // A unit whose name is not found gets an empty caption; the icon is shown all the same.
        case ShownReward::kUnit: return rewardName({RewardKind::Unit, reward.id}).value_or("");
        case ShownReward::kWeapon: return usualCaption(reward);
        default: return std::to_string(reward.amount);
    }
}

// Renews the player's own lists so that they include what was just given. Other kinds ask for
// nothing here; takeRewards requests the money once for the whole reply.
void requestListOf(const ShownReward& reward) {
    if (reward.kind == ShownReward::kUnit) sendRequest(msg::UnitList);
    if (reward.kind == ShownReward::kWeapon) sendRequest(msg::WeaponList);
    if (reward.kind == ShownReward::kStamina) sendRequest(msg::Stamina);
}

}  // namespace

bool CLayerCDKey::init() {
    LayerDlg::init();
    setZOrder(100);
    setModal(kTopmostPriority - 1);
    initAnimLayer("LayerCdkey");
    addTitleEffect(9);
    buildForm();
    buildRewardPanel();
    scheduleUpdate();
    return true;
}

void CLayerCDKey::buildForm() {
    addSprite(this, "etc/level_up_bg.png", {.at = {240, 400}});
    addSprite(this, "etc/main_label.png", {.at = {240, 689}});
    addLabel(this, getStringByName("duihuan"), {.size = 25}, {.at = {240, 688.5f}});
    addSprite(this, "cdkey/cdkey_bg.png", {.at = {240, 459.5f}});

    m_codeBox =
        addAt(this, EditBox::create({206, 28}, NineSlice::createOrBlank("empty.png")), {.at = {187, 523}, .z = 1});
    // Limits what can be typed. The text is otherwise sent just as it stands.
    m_codeBox->setMaxLength(kLongestCode);
    m_codeBox->setPlaceHolder(getStringByName("shurucdkey"));
    m_codeBox->setPlaceholderFontColor({255, 215, 8});

    Menu* buttons = addMenu(this, 10);
    addButton(buttons, "pvp/social_pvp_button_change.png", {.at = {351.5f, 523}, .z = 1}, [this] {
        onExchange();
    })->setContentSize({95, 36});
    addButton(
        buttons, "etc/main_back.png", {.at = {53, 689}, .z = 1}, [this] { removeFromParent(); }, sound::kNone)
        ->setContentSize({104, 36});
}

void CLayerCDKey::buildRewardPanel() {
    // Its order of 12 puts it above the form's buttons, which are at 10.
    m_rewardPanel = addChild(makeRef<Node>(), 12);
    addSprite(m_rewardPanel, "etc/map_packs_zaixianjiangli_bg.png", {.at = {240, 400}});
    // The rewards have a node of their own, so clearing them for the next code leaves the
    // background and the confirm button in place.
    m_slots = m_rewardPanel->addChild(makeRef<Node>());
    addButton(
        m_rewardPanel, "etc/knight_talent_confirm.png", {.at = {240, 318}}, [this] { onRewardOk(); }, sound::kNone);
    triggerReward(false);
}

void CLayerCDKey::onExchange() const {
    // The circle started here is ended by PaserMsg, whatever the result of the code.
    sendWithCircle(giftCodeRequest(m_codeBox->getText()));
}

void CLayerCDKey::PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) {
    if (packet.id() != msg::RedeemCode) return;
    const GiftCodeReply reply = readGiftCodeReply(packet);
    switch (reply.result) {
        case GiftCodeReply::kRedeemed: takeRewards(reply.rewards); break;
        case GiftCodeReply::kUnknownCode:
        case GiftCodeReply::kExpiredCode: showTip("duihuanshibai"); break;
        case GiftCodeReply::kRedeemedBefore: showTip("yirenyici"); break;
        default: break;
    }
    circlescene::hidecircle();
}

void CLayerCDKey::takeRewards(const std::vector<ShownReward>& rewards) {
    // A second code can be redeemed in the same dialog, so the rewards of the last one go first.
    m_slots->removeAllChildren();
    for (std::size_t slot = 0; slot < rewards.size(); ++slot) {
        const bool isWeapon = rewards[slot].kind == ShownReward::kWeapon;
        // The slot number is used directly as an index, so rewards must not hold more than
        // kMostRewards entries. In the first slot a weapon is centred at y 406 and any other
        // reward at 410.
        addRewardIcon(m_slots, rewards[slot], kSlots[slot] - (isWeapon ? kWeaponDrop : Point()), 0.8f,
                      WeaponPicture::TableId);
        // Placed from the slot itself, not from the icon, so captions stay level at y 352 even
        // beside a weapon.
        addLabel(m_slots, captionOf(rewards[slot]), {.size = 16, .box = {80, 40}, .font = kSystemFont},
                 {.at = kSlots[slot] - Point(0, 58)});
        requestListOf(rewards[slot]);
    }
    triggerReward(true);
    if (CLayerMain* frame = mainFrame()) frame->PlayGetEft();
    sendRequest(msg::Money);
}

}  // namespace kavo
