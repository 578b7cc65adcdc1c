/*
 * Loads the layout for one activity and difficulty, opens or locks its stages by the player's
 * progress, and requests the challenge counts of the stages shown. SetMapCode has to run before
 * anything can be tapped, since it sets the map code and creates the buttons. Replies arrive in
 * PaserMsg and go through the shared g_challengeCounts, which tells the stage that a count belongs
 * to. A tap on an open stage puts the stage entry on top, while this screen still handles the
 * replies.
 */
#include "world/activity/ClayerActivityDetail.h"

#include "actions/Actions.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/MapTables.h"
#include "core/net/Requests.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "world/activity/ActivityLook.h"
#include "world/activity/ActivityState.h"
#include "world/activity/CLayerActivityEnter.h"
#include "world/map/NewestMark.h"

namespace kavo {
namespace {

constexpr int kForegroundZ = 100;
constexpr Point kStageNameAt{89, 23};
constexpr Color kLockedGrey{127, 126, 122};

constexpr std::uint8_t kCountRefusedForMoney = 1;
constexpr std::uint8_t kLastPurchaseRefusal = 4;
constexpr std::uint8_t kLastBattleRefusal = 6;

// Refusals are numbered from 1, and so are their texts.
void explainRefusal(std::string_view keyStem, std::uint8_t code, std::uint8_t lastCode) {
    // The stem and the code together form the text key: code 2 with the stem "lead_get_warrentcnt"
    // gives "lead_get_warrentcnt2". Code 0 and codes above lastCode show nothing.
    if (code >= 1 && code <= lastCode) showTip(std::string(keyStem) + std::to_string(code));
}

}  // namespace

// Creates no widgets yet, because the layout's file name depends on the map code that SetMapCode
// works out.
bool ClayerActivityDetail::init(std::size_t row) {
    m_row = row;
    setShieldRect(kActivityDialogShield);
    return LayerDlg::init();
}

void ClayerActivityDetail::SetMapCode(std::uint32_t typeNumber, std::uint32_t difficulty) {
    m_mapSelectCode = activityMapCode(typeNumber, difficulty);
    const std::string layout = formatText("activity/detail/act_%d.xml", m_mapSelectCode);
    buildScreen({.file = layout, .animLayer = "LayerActivityDetail", .menuZ = kForegroundZ});
    addTitleEffect(21);
    bindCloseButton(this, kCloseButton);
    // Type numbers count from 1 here but from 0 in isTemple, so type 1 is passed as 0.
    if (isTemple(static_cast<int>(typeNumber) - 1)) {
        widget(this, kDecoration)->runAction(act::repeatForever(act::thereAndBack(act::moveBy(1.5f, {0, 15}))));
    }

    const std::uint32_t reached = g_pMyInfo->GetMaxActivityidByType(typeNumber, difficulty);
    const std::uint8_t stars = g_pMyInfo->GetActivityStarbyId(reached);
    // Needs stars on the last stage while lastStar is still 0. Storing the stars afterwards keeps
    // the condition false until lastStar is cleared.
    if (lastStar == 0 && activityStageOfMap(reached) == kActivityStages && stars != 0) {
        celebrate(difficulty);
        lastStar = stars;
    }
    // A reached map with stars makes the map after it the next one; without stars it is still the
    // next one itself. The lower bound keeps stage 1 open when the lookup gives 0.
    showStages(std::max(activityStageOfMap(stars != 0 ? reached + 1 : reached), 1u));
}

void ClayerActivityDetail::SetName(const std::string& name) {
    setText(this, kNameLabel, name);
}

void ClayerActivityDetail::celebrate(std::uint32_t difficulty) {
    constexpr std::pair<std::string_view, std::string_view> kEffects[kActivityDifficulties] = {
        {"putong_eft", "putong1_eft"}, {"kunnan_eft", "kunnan1_eft"}, {"shenyuan_eft", "lingquchenggong_eft"}};
    constexpr Point kAt{229, 400};
    playSound(sound::kSuccess);
    // Keeps the table index in range: difficulty 1 reads entry 0. The sound has already played by
    // then, whatever the difficulty.
    if (difficulty < 1 || difficulty > kActivityDifficulties) return;
    const auto& [banner, light] = kEffects[difficulty - 1];
    playEffect(banner, {.at = kAt, .z = 500});
    playEffect(light, {.at = kAt, .z = 499, .additive = true});
}

void ClayerActivityDetail::showStages(std::uint32_t nextStage) {
    std::vector<std::uint32_t> shownMaps;
    for (std::uint32_t number = 1; number <= kActivityStages; ++number) {
        const int stage = static_cast<int>(number);
        const std::uint32_t mapId = activityMapId(m_mapSelectCode, number);
        const std::string name = GetActivityNameByMapid(mapId);
        const bool open = number <= nextStage;
        // Stage 3, for example, has its button at tag 3, its marker at 13 and its count label at
        // 23. Parts that the layout lacks are skipped.
        for (const int tag : {stage, kMarkerBase + stage, kCountLabelBase + stage}) {
            if (Node* part = findWidget(this, tag)) part->setVisible(open);
        }
        if (open) showOpenStage(stage, name, number == nextStage);
        // A locked stage is listed too if it has a plate. The order of this list matters, because
        // the replies are later matched to the maps by it.
        if (open || showLockedStage(stage, name)) shownMaps.push_back(mapId);
    }
    g_challengeCounts.askForAll(std::move(shownMaps));
}

void ClayerActivityDetail::showOpenStage(int stage, const std::string& name, bool isNext) {
    if (Node* marker = findWidget(this, kMarkerBase + stage)) marker->setZOrder(kForegroundZ);
    // The marker above is raised even for a stage without a button; the name and the newest mark
    // need the button as their parent.
    if (!findWidget<MenuItem>(this, stage)) return;
    const std::uint32_t mapId = activityMapId(m_mapSelectCode, stage);
    MenuItem* button = bindButton(this, stage, [this, mapId] { ChooseMap(mapId); });
    addLabel(button, name, {.size = 20}, {.at = kStageNameAt});
    if (isNext) markAsNewest(*button, 15);
}

// The plate is the parent of both the grey name and the lock picture, so without it nothing is
// drawn and the caller asks for no count.
bool ClayerActivityDetail::showLockedStage(int stage, const std::string& name) {
    Node* plate = findWidget(this, kPlateBase + stage);
    if (!plate) return false;
    addLabel(plate, name, {.size = 20, .color = kLockedGrey}, {.at = kStageNameAt});
    addSprite(plate, "map/map1/map_lock.png", {.at = plate->getContentSize().center()});
    return true;
}

void ClayerActivityDetail::ChooseMap(std::uint32_t mapId) {
    CLayerActivityEnter* entry = addChild(CLayerActivityEnter::create(m_row), kActivityDialogZ);
    // The entry is created with the row alone and learns its map only from this call.
    entry->SetMapid(mapId);
    entry->SetProtectPercent();
}

void ClayerActivityDetail::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    const MessageId id{main, sub};
    if (id == msg::MapChallenges) {
        onCount(readChallengeReply(packet));
    } else if (id == msg::BuyMapChallenge) {
        onPurchase(readChallengeReply(packet));
    } else if (id == msg::BattleStart) {
        // The first byte is taken as the refusal code; a value outside 1 to 6 brings up no text.
        explainRefusal("lead_get_warrenterror", packet.readU8(), kLastBattleRefusal);
    }
}

void ClayerActivityDetail::onCount(const ChallengeReply& reply) {
    // Called before the result is checked, so that a refused request also leaves the queue and the
    // next reply is matched to the right map.
    const std::optional<std::uint32_t> stage = g_challengeCounts.takeReply(reply);
    if (!stage) return;
    if (reply.result == ChallengeReply::kDone) showCount(*stage, reply.count.left);
    if (reply.result == kCountRefusedForMoney) showTip("dlg_no_money");
}

void ClayerActivityDetail::onPurchase(const ChallengeReply& reply) {
    if (reply.result != ChallengeReply::kDone) {
        explainRefusal("lead_get_warrentcnt", reply.result, kLastPurchaseRefusal);
        return;
    }
    sendRequest(msg::Money);
    // The new count renews the offer at once, so a purchase dialog opened after this shows the
    // current price and purchases left.
    g_challengeCounts.updateOffer(reply.count);
    showCount(activityStageOfMap(g_challengeCounts.chosenMap()),
              reply.count.left != 0 ? reply.count.left : reply.count.bought);
    showTip("lead_get_buysuccess");
}

void ClayerActivityDetail::showCount(std::uint32_t stage, std::int32_t count) {
    if (auto* label = findWidget<Label>(this, kCountLabelBase + static_cast<int>(stage))) {
        showCountFigure(*label, count);
        label->setZOrder(kForegroundZ);
    }
}

}  // namespace kavo
