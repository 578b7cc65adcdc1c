/*
 * Runs the mushroom screen: it shows stocks and the countdown, sends the player's wishes and
 * applies the replies that `CMushroomMgr` passes on. The mushrooms themselves live in `m_field`,
 * which this class feeds with the server's list and advances each frame. Taps only send requests,
 * and the field and stocks change when the replies come. Using a medicine goes through a separate
 * dialog, and its success makes this screen ask for the field again.
 */
#include "world/mushroom/CLayerMushroom.h"

#include <algorithm>

#include "armature/CAnim.h"
#include "base/Random.h"
#include "core/data/CBag.h"
#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "main/CStateMain.h"
#include "ui/Modal.h"
#include "ui/ReturnToOpener.h"
#include "ui/circlescene.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TimeText.h"
#include "world/mushroom/CLayerMushroomTips.h"
#include "world/mushroom/CMushroomMgr.h"
#include "world/mushroom/MushroomLabels.h"

namespace kavo {
namespace {

constexpr int kTagBase = 4000;
// Runs parallel to `kMedicineIds`, so a change in the order of the ids must be repeated here.
constexpr Color kMedicineColors[kMedicineIds.size()] = {kWhite, {141, 253, 34}, {238, 99, 188}, {254, 238, 57}};

// A reply cut short leaves the money as it was, rather than at 0.
void storeBalance(Packet& packet) {
    const auto currency = packet.read<MedicineCurrency>();
    const std::uint32_t total = packet.readU32();
    if (packet.wasShort()) return;
    if (currency == MedicineCurrency::Gold) g_pMyInfo->gold = total;
    if (currency == MedicineCurrency::Crystals) g_pMyInfo->crystals = total;
    refreshMoney();
}

}  // namespace

bool CLayerMushroom::init() {
    setShieldRect(kDesignRect);
    setZOrder(1);
    buildScreen({.file = "mushroom/mushroom.xml", .animLayer = "Mushroom", .tagBase = kTagBase, .menuZ = 40});
    bindButton(
        this, kReturnButton, [this] { returnToOpener(*this); }, sound::kCancel);
    bindButton(this, kFinishButton, [] { sendRequest(msg::MushroomRipen); });
    for (int i = 0; i < std::ssize(kMedicineIds); ++i) {
        styleMushroomLabel(this, kFirstMedicineCount + i, kMedicineColors[i]);
        bindButton(this, kFirstMedicineButton + i, [this, i] { onMedicineClick(kMedicineIds[i]); });
    }
    buildField();
    // Hides the countdown and the finish button until the reply to the field request below tells
    // how long the growth takes.
    setCountdown(0);
    onMedicine();
    onMushroomBag();
    sendRequest(msg::MushroomField);
    return true;
}

// The positions of the stock labels double as the places that picked mushrooms fly to, so each
// kind ends up at its own count.
void CLayerMushroom::buildField() {
    MushroomField::Destinations stockLabels;
    for (int kind = 0; kind < std::ssize(stockLabels); ++kind) {
        stockLabels[kind] = styleMushroomLabel(this, kFirstStockLabel + kind, kWhite)->getPosition();
    }
    m_field.build(*this, stockLabels, [](std::size_t spot) { g_pNetMsgHandler->SendMsg(pickMushroomRequest(spot)); });
}

void CLayerMushroom::onMushroomBag() {
    const auto& stock = mushrooms().stock;
    for (int kind = 0; kind < std::ssize(stock); ++kind) setNumberText(this, kFirstStockLabel + kind, stock[kind]);
}

void CLayerMushroom::onMedicine() {
    for (int i = 0; i < std::ssize(kMedicineIds); ++i) {
        setNumberText(this, kFirstMedicineCount + i, CSingleton<CBag>::getMe()->getItemCount(kMedicineIds[i]));
    }
}

// The frame, the time and the finish button show only while time is left, so setting 0 or less
// also withdraws the offer to finish early.
void CLayerMushroom::setCountdown(double seconds) {
    m_countdown = seconds;
    for (const Tag tag : {kCountdownFrame, kCountdown, kFinishButton}) showWidget(this, tag, seconds > 0);
}

void CLayerMushroom::update(float dt) {
    if (m_countdown > 0) {
        // The text is set before the time is taken off, and the cast drops fractions: 59.9 seconds
        // are shown as 59.
        setText(this, kCountdown, spacedTimeText(static_cast<std::int64_t>(m_countdown)));
        setCountdown(m_countdown - dt);
    }
    m_field.update(dt);
    m_backgroundSoundIn -= dt;
    if (m_backgroundSoundIn < 0) {
        playSound("btnwav/mushroom_bgm.wav");
        // Adding to the timer instead of setting it carries the overshoot into the next pause. The
        // timer starts at 0, so the sound first plays on the first frame with a positive `dt`.
        m_backgroundSoundIn += static_cast<float>(3 + rng::below(6));
    }
    LayerDlg::update(dt);
}

// A shake, "idle_2", is played once by the field. Its end leads back to the resting movement here,
// while other movements are left alone.
void CLayerMushroom::callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) {
    if (CAnim::isComplete(type) && movementId == "idle_2") anim->play("idle_1", CAnim::kAsAuthored);
}

void CLayerMushroom::onMushroomInfo(Packet& packet) {
    const std::vector<PlantedMushroom> planted = readMushroomField(packet);
    m_field.plant(planted);
    // The countdown follows the slowest mushroom: growth times of 30, 90 and 60 seconds give 90.
    // The empty field is handled apart because `std::ranges::max` needs at least one element.
    setCountdown(planted.empty() ? 0 : std::ranges::max(planted, {}, &PlantedMushroom::growthSeconds).growthSeconds);
}

void CLayerMushroom::onMushroomBegin(Packet& packet) {
    switch (packet.read<MedicineResult>()) {
        case MedicineResult::Used:
            // The rest of this reply is read only for the balance, so the new mushrooms have to be
            // requested.
            sendRequest(msg::MushroomField);
            storeBalance(packet);
            break;
        case MedicineResult::FieldInUse: showTip("mushroom_exist_mushroom"); break;
        case MedicineResult::NoneLeft: showTip("mushroom_no_medicine"); break;
        case MedicineResult::NotAMedicine: showTip("mushroom_no_itemcode"); break;
        case MedicineResult::NoMoney: showTip("mushroom_no_cash"); break;
    }
}

void CLayerMushroom::onMushroomPick(Packet& packet) {
    const PickReply reply = readPickReply(packet);
    switch (reply.result) {
        case PickReply::Result::Picked:
            // Only a successful pick needs the full reply. A refusal is explained from its result
            // alone.
            if (!packet.wasShort()) pickObj(reply);
            break;
        case PickReply::Result::NoMushroom: showTip("mushroom_no_mushroom"); break;
        case PickReply::Result::StockFull: showTip("mushroom_max_mushroom"); break;
    }
}

// The check comes first because kind and spot are used as array indices. `reply.stock` replaces
// the old count as a total and is not added to it.
void CLayerMushroom::pickObj(const PickReply& reply) {
    if (!reply.isInRange()) return;
    mushrooms().stock[reply.kind] = reply.stock;
    onMushroomBag();
    m_field.pick(reply.spot);
}

void CLayerMushroom::onMushroomFinish(Packet& packet) {
    switch (packet.read<RipenResult>()) {
        case RipenResult::Ripened: {
            const std::uint32_t crystals = packet.readU32();
            // A short reply keeps the old crystals, but the field still ripens, since the result
            // itself was read.
            if (!packet.wasShort()) g_pMyInfo->crystals = crystals;
            m_field.ripenAll();
            setCountdown(0);
            refreshMoney();
            break;
        }
        case RipenResult::NoMoney: showTip("mushroom_no_cash"); break;
    }
}

void CLayerMushroom::onMedicineClick(std::uint32_t medicineId) {
    // The dialog is created without a medicine, so its id has to be set right after opening,
    // before the player can confirm.
    openModal(this, CLayerMushroomTips::create(), {.z = 50})->setItemCode(medicineId);
}

}  // namespace kavo
