/*
 * Lets the player open two of four prize boxes, then opens the other two itself. A tap remembers
 * the box and sends the request; `ShowGift` keeps the reward from the reply and starts the opening
 * animation. When that ends, `callback_anim` calls `callbackopen`, which shows the contents.
 * `m_selected` and `m_reward` carry the box and its reward across these steps, so neither may
 * change while a box is opening.
 */
#include "dragoncity/boxes/CDragonBattlePrice.h"

#include <optional>

#include "armature/CEffect.h"
#include "base/Random.h"
#include "core/net/MessageIds.h"
#include "dragoncity/CDragonMain.h"
#include "shop/rewards/RewardSlots.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/ComposedText.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

constexpr std::size_t kPlayersBoxes = 2;
constexpr std::size_t kWindowOpensTheRest = 3;
constexpr Point giftpos[CDragonBattlePrice::kBoxCount]{{82, 382.5f}, {187, 382.5f}, {292, 382.5f}, {397, 382.5f}};
// Equal to the step between the x values of `giftpos`, so that each picture keeps pace with its
// box's effects.
constexpr float kBoxPitch = 105;
constexpr int kDisplayZ = 20;
constexpr float kCaptionDrop = 45;

struct BoxContent {
    ShownReward reward;
    std::string_view captionKey;
};

// Only the first kind that a row holds is shown. Points share the skill stones' picture.
std::optional<BoxContent> contentOf(const dragon::DgbaoxiangReward& row) {
    if (row.points) return BoxContent{{ShownReward::kSkillStones, row.points}, "dragon_jifen"};
    if (row.gold) return BoxContent{{ShownReward::kGold, row.gold}, "dragon_jinbi"};
    if (row.crystals) return BoxContent{{ShownReward::kCrystals, row.crystals}, "dragon_shuijin"};
    if (row.weaponId) return BoxContent{{ShownReward::kWeapon, 1, row.weaponId}, "wuqi"};
    if (row.unitCount) return BoxContent{{ShownReward::kUnit, row.unitCount, row.unitId}, "zhanhun"};
    return std::nullopt;
}

// Null when the tables lack what the box holds.
Node* addDisplay(Node* window, const BoxContent& content, Point at) {
    Node* icon = addRewardIcon(window, content.reward, at);
    if (!icon) return nullptr;
    icon->setZOrder(kDisplayZ);
    // A war soul's icon is shrunk, and its caption must not be.
    const float unshrink = 1 / icon->getScaleX();
    // The caption is a child of the icon and takes on its scale. For an icon at 0.5, `unshrink` is
    // 2: the text is drawn at double size and placed 90 below the centre, which comes out as
    // normal size and a drop of 45.
    addLabel(icon, composeKey(content.captionKey, content.reward.amount), {.size = 16, .color = kCaptionYellow},
             {.at = icon->getContentSize().center() - Point(0, kCaptionDrop * unshrink), .scale = unshrink});
    return icon;
}

}  // namespace

void CDragonBattlePrice::Box::open() const {
    button->setVisible(false);
    idle->setVisible(false);
    opening->showOnce();
}

bool CDragonBattlePrice::init() {
    buildScreen({.file = "dragon/battleprice/battlewin.xml",
                 .animLayer = "DragonBattlePrice",
                 .menuZ = 1,
                 .background = kWindowBackground});
    setTopmost();

    showTip(0);
    bindButton(this, kCloseButton, onCloseClick)->setEnabled(false);
    for (std::size_t index = 0; index < kBoxCount; ++index) buildBox(index);
    m_successEffect = addEffect("lingquchenggong_eft", {.at = {240, 400}, .z = 500, .additive = true});
    return true;
}

void CDragonBattlePrice::buildBox(std::size_t index) {
    const auto open = [this, index] { onGiftClick(index); };
    const EffectSetup setup{.at = {kBoxPitch * static_cast<float>(index), 800}, .z = 2};
    Box& box = m_boxes[index];
    // The tags 3 to 6 belong to the boxes 0 to 3. The button gets no sound of its own, because
    // `onGiftClick` plays one only after its check, which keeps an ignored tap silent.
    box.button = bindButton(this, kFirstBox + static_cast<int>(index), open, sound::kNone);
    box.idle = loopEffect("contest_rank_box_eft1", setup);
    box.opening = addEffect("contest_rank_box_eft2", setup);
}

void CDragonBattlePrice::setnormalWin(std::uint32_t gold, std::uint32_t points) {
    setNumberText(this, kWonGold, gold);
    setNumberText(this, kWonPoints, points);
}

void CDragonBattlePrice::allowClosing() {
    widget<MenuItem>(this, kCloseButton)->setEnabled(true);
}

void CDragonBattlePrice::onGiftClick(std::size_t index) {
    // Set from the reply until the end of the animation, so that another tap cannot replace
    // `m_selected` in between.
    if (m_opening) return;
    const auto_play_audio click(sound::kConfirm);
    m_selected = index;
    // The request does not say which box was tapped. Only `m_selected` ties the reply to it.
    sendWithCircle(Packet(msg::DragonOpenBox));
}

void CDragonBattlePrice::onCloseClick() {
    g_pDragonMain->removeBattleWinDlg();
}

void CDragonBattlePrice::ShowGift(const dragon::DgbaoxiangReward& reward) {
    circlescene::hidecircle();
    m_boxes[m_selected].open();
    m_opening = true;
    // Kept until the animation has ended, when `callbackopen` shows it.
    m_reward = reward;
}

void CDragonBattlePrice::callback_anim(CAnim* anim, std::string_view type, std::string_view) {
    if (!CAnim::isComplete(type)) return;
    if (anim == m_successEffect) anim->setVisible(false);
    for (std::size_t index = 0; index < kBoxCount; ++index) {
        // The animation itself tells which box has finished. The success effect belongs to no box,
        // so it is only hidden when it completes.
        if (anim != m_boxes[index].opening) continue;
        anim->setVisible(false);
        callbackopen(index);
        m_successEffect->showOnce();
    }
}

void CDragonBattlePrice::callbackopen(std::size_t index) {
    m_opening = false;
    // The count is 3 only for the boxes that the window opens itself; they show a table row
    // instead of `m_reward`. The player's first box takes the count from 0 to 1, the second to 2,
    // which starts the remaining two.
    if (m_openedCount == kWindowOpensTheRest) return setGiftByidx(index);

    setGiftDetail(m_reward, index);
    // Has to be set before the loop below, which would otherwise open this box a second time.
    m_boxes[index].openedByPlayer = true;
    allowClosing();
    showTip(++m_openedCount);
    if (m_openedCount < kPlayersBoxes) return;
    for (const Box& box : m_boxes) {
        if (!box.openedByPlayer) box.open();
    }
    // Set after `showTip`, whose table has entries for 0, 1 and 2 only.
    m_openedCount = kWindowOpensTheRest;
}

void CDragonBattlePrice::setGiftByidx(std::size_t index) {
    std::vector<dragon::DgbaoxiangReward> rows;
    getDgbaoxiangByid(m_rewardBoxId, rows);
    // With no rows for this id the box stays empty; otherwise one row is picked at random.
    if (!rows.empty()) setGiftDetail(rows[rng::below(static_cast<int>(rows.size()))], index);
}

void CDragonBattlePrice::setGiftDetail(const dragon::DgbaoxiangReward& reward, std::size_t index) {
    WeakRef<Node>& display = m_boxes[index].display;
    if (display) display->removeFromParent();
    if (const auto content = contentOf(reward)) display = addDisplay(this, *content, giftpos[index]);
}

void CDragonBattlePrice::showTip(std::size_t opened) {
    constexpr Tag kTips[]{kTipNoneOpened, kTipOneOpened, kTipTwoOpened};
    for (const Tag tip : kTips) showWidget(this, tip, tip == kTips[opened]);
}

}  // namespace kavo
