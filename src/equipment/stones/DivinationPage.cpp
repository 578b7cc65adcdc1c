/*
 * Turns replies to divinations into a show on the ring of cards. A tap sends requests, and each
 * successful reply makes onDivined play the card just left and send an icon flying to a tab. The
 * arrival of the icon calls RefreshStoneLine, which moves the ring, the markers and the looping
 * activation effect on. The position and the free count are read from g_pMyInfo, which must hold
 * the new state before a reply is handled here. build must come first, as the other methods use
 * the nodes that it creates.
 */
#include "equipment/stones/DivinationPage.h"

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "equipment/stones/StoneRules.h"
#include "equipment/stones/StoneWidgets.h"
#include "render/ProgressPicture.h"
#include "ui/ILayer.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/CCheckBox.h"
#include "ui/widgets/CNumber.h"

namespace kavo {
namespace {

// A kFirst tag begins a run with one tag for each card. The cards take 100034 to 100039 and the
// jump price follows at 100040, so that run has no room for a seventh.
enum Tag {
    kBackground = 100030,
    kTenInARowBox = 100032,
    kJumpButton = 100033,
    kFirstCard = 100034,
    kJumpPrice = 100040,
    kFirstUnderPicture = 100344,
    kFirstPassedMarker = 100354,
    kCostPicture = 100365,
    kCost = 100366,
    kFreeCount = 100367,
};

// Indexed by card position, in step with the runs of tags.
constexpr Point kPricePlaces[kDivinationCards]{{240, 519}, {377, 449}, {377, 299}, {240, 230}, {106, 299}, {106, 449}};
constexpr std::string_view kFlash = "fuwen_eft";
// A second movement of the kFlash effect, not an effect of its own, so buildCard creates nothing
// for it.
constexpr std::string_view kAfterglow = "fuwen_eft2";
// These play the movement of their own name.
constexpr std::string_view kFailure = "fuwenshibai_eft";
constexpr std::string_view kStars = "fuwenxingxing_eft";
constexpr std::string_view kTabArrival = "fuwenbiaoqian_eft";
constexpr std::string_view kActivation = "fuwenjihuo_eft";
constexpr std::string_view kTenInARowLock = "tenInARowLock";
constexpr int kTopIconZ = 65535;

void putAway(CEffect* effect) {
    effect->stop();
    effect->setVisible(false);
}

}  // namespace

void DivinationPage::build(Point stonesTab, Point chipsTab) {
    m_stonesTab = stonesTab;
    m_chipsTab = chipsTab;
    bindButton(m_screen, kDivineButton, [this] { divine(); });
    bindButton(m_screen, kJumpButton, [] { sendRequest(msg::JumpDivination); });
    // Ticking needs no action of its own, because divine reads the box when the button is tapped.
    bindCheckBox(
        m_screen, kTenInARowBox, [] {}, sound::kConfirm);
    setText(m_screen, kJumpPrice, formatText("%d", g_pGameInfo->priceOf(PriceType::DivinationJump)), kGold);

    for (int position = 0; position < kDivinationCards; ++position) buildCard(position);
    m_tabArrival = m_screen.addEffect(kTabArrival, {.z = 4});
    m_activation = m_screen.addEffect(kActivation, {.z = 2});
    const Ref<Sprite> ring = Sprite::createOrBlank("knight/stone/knight_stone_tarot_line.png");
    m_ring = addAt(m_screen, ProgressPicture::create(ring, ProgressPicture::Type::Radial), {.at = {240, 390}, .z = 1});
}

void DivinationPage::buildCard(int position) {
    const Ref<CNumber> price = CNumber::create("knight/stone/knight_stone_tarot_%d.png", TextAlignment::Center);
    // The price types of the cards are consecutive: position 2 costs what PriceType::Divination +
    // 2 says. showCosts counts on the same order.
    price->setNumber(static_cast<int>(g_pGameInfo->priceOf(PriceType::Divination + position)));
    const Point at = markerPosition(position) + Point(1, 0);
    m_cards[position] = {.price = addAt(m_screen, price, {.at = kPricePlaces[position], .z = 3}),
                         .flash = m_screen.addEffect(kFlash, {.at = at, .z = 3}),
                         .failure = m_screen.addEffect(kFailure, {.at = at, .z = 3}),
                         .stars = m_screen.addEffect(kStars, {.at = at, .z = 4, .additive = true})};
}

Point DivinationPage::markerPosition(int position) const {
    return widget(m_screen, kFirstPassedMarker + position)->getPosition();
}

// m_visible is set first because RefreshStoneLine does nothing on a hidden page. stopEffects has
// to run before RefreshStoneLine, or it would put away the activation effect that has just been
// started.
void DivinationPage::setVisible(bool visible) {
    m_visible = visible;
    stopEffects();
    for (const int tag : {kBackground, kTenInARowBox, kJumpButton, kJumpPrice, kCostPicture, kCost, kFreeCount}) {
        showWidget(m_screen, tag, visible);
    }
    showWidget(m_screen, kDivineButton, visible);
    m_ring->setVisible(visible);
    for (int position = 0; position < kDivinationCards; ++position) {
        showWidget(m_screen, kFirstCard + position, visible);
        showWidget(m_screen, kFirstUnderPicture + position, visible);
        // Hidden in both cases; on a visible page RefreshStoneLine then brings back those of the
        // passed cards.
        hideWidget(m_screen, kFirstPassedMarker + position);
        m_cards[position].price->setVisible(visible);
    }
    showCosts();
    RefreshStoneLine();
}

void DivinationPage::stopEffects() {
    for (const Card& card : m_cards) {
        for (CEffect* effect : {card.flash, card.failure, card.stars}) putAway(effect);
    }
    putAway(m_tabArrival);
    putAway(m_activation);
    // The exchange empties the list before the icons go, so no pointer to a removed icon stays
    // behind and the next flight counts from zero.
    for (Node* icon : std::exchange(m_inFlight, {})) icon->removeFromParent();
}

// A free divination outranks the price: at position 3 with one left the cost reads 0, and with
// none left it is the price of card 3.
void DivinationPage::showCosts() {
    const RuneStones& stones = g_pMyInfo->stones;
    const bool isFree = stones.freeDivinations > 0;
    setNumberText(m_screen, kCost, isFree ? 0 : g_pGameInfo->priceOf(PriceType::Divination + stones.position));
    setNumberText(m_screen, kFreeCount, stones.freeDivinations);
}

void DivinationPage::RefreshStoneLine() {
    // Replies and landings may come while another page is open, and showing markers then would
    // draw over it.
    if (!m_visible) return;
    const int current = g_pMyInfo->stones.position;
    for (int position = 0; position < kDivinationCards; ++position) {
        showWidget(m_screen, kFirstPassedMarker + position, position < current);
    }
    // A jump makes sense from positions 0 to 3, since it leads to 4.
    widget<MenuItem>(m_screen, kJumpButton)->setEnabled(current < kDivinationJumpTarget);
    m_activation->setPosition(markerPosition(current) + Point(-1, 1));
    m_activation->showLooping(kActivation);
    // Whole-number division drops the fraction: position 1 gives 16 and position 5 gives 83.
    // RuneStones::moveTo keeps the position below 6, so 100 is not reached.
    const int wholePercent = current * 100 / kDivinationCards;
    m_ring->setPercentage(static_cast<float>(wholePercent));
}

void DivinationPage::divine() {
    const bool tenInARow = widget<CCheckBox>(m_screen, kTenInARowBox)->isChecked();
    if (tenInARow) {
        // The scheduled callback is empty and serves as a lock: while it is pending, another tap
        // for ten is dropped. Single divinations are not held back.
        if (m_screen.isScheduled(kTenInARowLock)) return;
        m_screen.scheduleOnce(kTenInARowLock, 2, [] {});
    }
    // Ten in a row is ten ordinary requests, not one of its own kind, so replies are handled
    // singly in onDivined.
    for (int left = tenInARow ? 10 : 1; left > 0; --left) sendWithCircle(divineRequest());
    playSound(sound::kSuccess);
}

void DivinationPage::onDivined(Packet& packet) {
    // Must come before the test for visibility, or the waiting circle would stay when the player
    // has left the page in the meantime.
    circlescene::hidecircle();
    if (!m_visible) return;
    const DivineReply reply = readDivineReply(packet);
    if (reply.result == kStoneLacking) showTip("stone2");
    // Results other than done and lacking, such as a reply cut short, end here without a message.
    if (reply.result != kStoneDone) return;
    showCosts();
    // The position already names the next card, so the yield is shown at the previous one, where
    // it was divined.
    showYield(reply.stone, g_pMyInfo->stones.previousPosition);
}

// Chips are tested first because isKnownStone refuses their kind. What is neither a chip nor a
// known stone has nothing to fly, so the line is refreshed at once; the failure effect is kept for
// an empty yield and does not play for a stone without a table row.
void DivinationPage::showYield(const StoneInfo& stone, int position) {
    const Card& card = m_cards[position];
    if (stone.kind == kStoneChip) {
        fly("stoneicon/chip.png", position, m_chipsTab, &DivinationPage::callback_getChip);
    } else if (isKnownStone(stone)) {
        guides().finish(kGuideStones);
        fly(stoneIconPicture(*GetStone(stone)), position, m_stonesTab, &DivinationPage::callback_getStone);
    } else {
        if (stone.kind == kStoneNone) card.failure->showOnce(kFailure);
        RefreshStoneLine();
        return;
    }
    // The effect rests during the flight, until a landing calls RefreshStoneLine and it reappears
    // at the new card.
    m_activation->setVisible(false);
    card.flash->setVisible(true);
    // Begins a chain that onEffectComplete carries on when this movement ends.
    card.flash->play(kFlash, CAnim::kOnce);
}

// The icons of ten divinations gather on the button and leave it one after the other. Beyond what two batches of ten
// could bring, a yield arrives without flying, so that replies that the server repeats pile up no icons.
void DivinationPage::fly(std::string_view picture, int position, Point tab, void (DivinationPage::*onArrival)()) {
    constexpr std::size_t kMostInFlight = 20;
    if (m_inFlight.size() >= kMostInFlight) return (this->*onArrival)();
    // Counted before the new icon joins the list. With two in flight the third gets z 65533, below
    // the earlier ones, and waits 0.2 on the button.
    const int ahead = static_cast<int>(m_inFlight.size());
    const Point start = widget(m_screen, kFirstCard + position)->getPosition();
    Node* icon = m_inFlight.emplace_back(addSprite(m_screen, picture, {.at = start, .z = kTopIconZ - ahead}));
    // The icon is erased by pointer, so the order of landing does not matter. Removing the node
    // comes last, because this closure belongs to an action that the icon itself runs and may go
    // with it.
    const auto arrive = [this, icon, onArrival] {
        std::erase(m_inFlight, icon);
        (this->*onArrival)();
        icon->removeFromParent();
    };
    // Without the wait a flight takes 0.4, half to the button and half to the tab, shrinking to a
    // fifth on the second leg.
    icon->runAction(act::sequence({act::moveTo(0.2f, widget(m_screen, kDivineButton)->getPosition()),
                                   act::delay(static_cast<float>(ahead) * 0.1f),
                                   act::spawn({act::scaleTo(0.2f, 0.2f), act::moveTo(0.2f, tab)}), act::call(arrive)}));
}

void DivinationPage::callback_getChip() {
    flashTab(m_chipsTab);
    RefreshStoneLine();
}

void DivinationPage::callback_getStone() {
    flashTab(m_stonesTab);
    RefreshStoneLine();
    // Waits for the landing, whereas showYield calls finish before the flight starts.
    guides().nextWithCover(kGuideStones, 3);
}

void DivinationPage::flashTab(Point tab) {
    // Both tabs share one effect, so it has to be moved before it plays.
    m_tabArrival->setPosition(tab);
    m_tabArrival->showOnce(kTabArrival);
}

// Finds the card by the pointer of its flash, so the ends of other effects change nothing. The
// first movement leads to the afterglow and the stars together, and the end of the afterglow hides
// the flash again.
void DivinationPage::onEffectComplete(const CAnim* effect, std::string_view movement) {
    for (const Card& card : m_cards) {
        if (effect != card.flash) continue;
        if (movement == kFlash) {
            card.flash->play(kAfterglow, CAnim::kOnce);
            card.stars->showOnce(kStars);
        } else if (movement == kAfterglow) {
            card.flash->setVisible(false);
        }
    }
}

void DivinationPage::onJumped(Packet& packet) {
    const StoneResult result = readJumpResult(packet);
    if (result == kStoneLacking) circlescene::ShowGotoChongzhi("shuijin");
    if (result != kStoneDone) return;
    showCosts();
    // A jump yields nothing that flies, so the line is refreshed directly instead of on a landing.
    RefreshStoneLine();
    showTip("stone3");
}

}  // namespace kavo
