/*
 * Replays a list of swept stages, with m_shown as the single record of how far it has come. update
 * turns frame time into ticks, and each hundredth tick completes a stage through completeOnefb. A
 * successful reply to the finish request runs the same method for the rest at once, so both ways
 * leave the same log and the same buttons. layOutLog has to follow whenever lines were added,
 * because they are all created at the same spot.
 */
#include "world/tower/LayerAutoTower.h"

#include "actions/Actions.h"
#include "core/net/Requests.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "world/tower/LayerTower.h"
#include "world/tower/TowerLook.h"

namespace kavo {
namespace {

// A hundred ticks of 0.005 seconds make half a second for a stage.
constexpr float kSecondsPerTick = 0.005f;
constexpr int kTicksPerStage = 100;
constexpr float kLogWidth = 246;

constexpr std::string_view kRunningPicture = "tower/chuzhen_tower_tips_ing.png";
constexpr std::string_view kDonePicture = "tower/chuzhen_tower_tips_pass.png";

}  // namespace

bool LayerAutoTower::init(std::uint32_t from, std::uint32_t to, const Rewards& rewards) {
    const Activity_Tower::cengguan start = Activity_Tower::getcengguan(from);
    const Activity_Tower::cengguan goal = Activity_Tower::getcengguan(to);
    // Must be filled before the rest of init, since finished compares m_shown with its size.
    m_stages = calcSweepList(start, goal, rewards);

    buildScreen({.file = "tower/autotower.xml", .menuZ = 4});
    menu()->setTouchPriority(-129);
    preparePositionLabel(*widget<Label>(this, kPositionLabel), "qmv_dlg_titlename_8");
    preparePositionLabel(*widget<Label>(this, kGoalLabel), "qmv_dlg_titlename_9");
    widget(this, kPriceLabel)->setColor(kGold);
    const auto goBack = [this] { onBackClicked(); };
    bindButton(this, kBackButton, goBack, sound::kCancel);
    bindButton(this, kFinishButton, [] { sendWithCircle(Packet(msg::FinishTowerSweep)); });

    // front is read only when there is a stage. An empty list counts as finished from the start,
    // so the back button shows at once and the runner stands still.
    showFloor(finished() ? start.floor : m_stages.front().position.floor);
    setPicture(this, kStatePicture, kRunningPicture);
    setText(this, kPositionLabel, positionText(start));
    setText(this, kGoalLabel, positionText(goal));
    setProNum(0);
    ShowReturnBtn(finished());
    hunluobeginjump(!finished());
    return true;
}

void LayerAutoTower::update(float dt) {
    LayerDlg::update(dt);
    // One frame may hold several ticks: 0.017 seconds give three, and the remaining 0.002 are kept
    // for the next frame. The test of finished ends the loop right after the last stage, before
    // completeOnefb could read past the list.
    for (m_secondsSinceTick += dt; m_secondsSinceTick >= kSecondsPerTick && !finished();) {
        m_secondsSinceTick -= kSecondsPerTick;
        onlyProTick();
    }
}

void LayerAutoTower::onlyProTick() {
    // Runs from 1 to 100 and then starts again at 1, so the bar really reaches its full width
    // before a stage is logged.
    m_tick = m_tick % kTicksPerStage + 1;
    setProNum(m_tick);
    if (m_tick < kTicksPerStage) return;
    completeOnefb();
    layOutLog();
}

void LayerAutoTower::completeOnefb() {
    // A line with space around it separates two stages, so the first one gets none.
    if (m_shown > 0) {
        addtxtlinetoline(" ");
        addtxtlinetoline("tower/chuzhen_tower_tips_line.png", true);
        addtxtlinetoline(" ");
    }
    // There must be a stage left when this is called. m_shown goes up here already, so the test of
    // finished below includes this stage.
    const Activity_Tower::rewardunit& swept = m_stages[m_shown++];
    for (const std::string& line : sweepLogLines(swept)) addtxtlinetoline(line);
    showFloor(swept.position.floor);
    setText(this, kPositionLabel, positionText(swept.position));

    if (!finished()) return;
    setPicture(this, kStatePicture, kDonePicture);
    ShowReturnBtn(true);
    hunluobeginjump(false);
}

void LayerAutoTower::showFloor(int floor) {
    for (int index = 0; index < Activity_Tower::kFloors; ++index) {
        // Floors count from 1 and markers from 0: floor 3 shows the marker at kFirstFloorMarker +
        // 2 and hides the others.
        showWidget(this, kFirstFloorMarker + index, index + 1 == floor);
    }
}

void LayerAutoTower::setProNum(int percent) {
    const float done = static_cast<float>(percent) / 100;
    Node* bar = widget(this, kProgressBar);
    bar->setAnchorPoint({0, 0.5f});
    bar->setScaleX(done * 106);
    // The runner moves along with the end of the bar. At 50 percent the bar has a scale of 53 and
    // the runner stands at 250.
    widget(this, kRunner)->setPositionX(done * 212 + 144);
}

void LayerAutoTower::hunluobeginjump(bool running) {
    Sprite* runner = widget<Sprite>(this, kRunner);
    // Stopping first keeps two animations from changing the picture in turn when this is called
    // again.
    runner->stopAllActions();
    if (!running) return;
    // The lambda keeps only a view of the name. That works because both names are literals, which
    // outlive the action.
    const auto frame = [runner](std::string_view picture) {
        return act::sequence({act::call([runner, picture] { runner->setPicture(picture); }), act::delay(0.1f)});
    };
    runner->runAction(act::repeatForever(
        act::sequence({frame("tower/chuzhen_tower_tips_hunluo.png"), frame("tower/chuzhen_tower_tips_hunluo2.png")})));
}

void LayerAutoTower::ShowReturnBtn(bool showBack) {
    showWidget(this, kBackButton, showBack);
    showWidget(this, kFinishButton, !showBack);
}

// The log is a table with a single row, which grows with its lines.
void LayerAutoTower::addtxtlinetoline(const std::string& text, bool isPicture) {
    constexpr TextStyle kStyle{
        .size = 16, .box = {kLogWidth, 0}, .align = TextAlignment::Left, .valign = VerticalAlignment::Center};
    Node* row = rowsOf(widget<TableView>(this, kLog))->GetItem(0);
    if (!row) return;
    if (isPicture) {
        addSprite(row, text, corner(0, 0));
    } else {
        addLabel(row, text, kStyle, corner(0, 0));
    }
}

void LayerAutoTower::layOutLog() {
    auto* log = widget<TableView>(this, kLog);
    const Node* row = rowsOf(log)->GetItem(0);
    if (!row) return;
    float height = 0;
    // Goes from the newest line to the oldest, because y grows upwards. Lines of height 20, 5 and
    // 20 get y 25, 20 and 0, and the row becomes 45 high.
    for (auto line = row->getChildren().rbegin(); line != row->getChildren().rend(); ++line) {
        (*line)->setPosition({0, height});
        height += (*line)->getContentSize().height;
    }
    rowsOf(log)->SetSize(kLogWidth, height);
    log->reloadData();
    // Offset zero shows the lower end of the row, where the newest lines are.
    log->setContentOffset({0, 0});
}

void LayerAutoTower::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    using Activity_Tower::SweepResult;
    if (MessageId{main, sub} != msg::FinishTowerSweep) return;
    // The waiting circle goes away for every result, before a refusal can return.
    circlescene::hidecircle();

    const SweepResult result = Activity_Tower::readFinishReply(packet).result;
    if (result == SweepResult::NoCrystals) showTip("dlg_tower_tip14");
    if (result != SweepResult::Done) return;
    // Completes the remaining stages without waiting for ticks and lays out the log once at the
    // end. If the replay ended before the reply came, the loop has nothing to do.
    setProNum(100);
    while (!finished()) completeOnefb();
    layOutLog();
}

void LayerAutoTower::onBackClicked() {
    sendRequest(msg::Money);
    // The parent has to be told before removeFromParent, which cuts the link to it and may destroy
    // this layer. Under a parent of another type the call is skipped.
    if (auto* tower = dynamic_cast<LayerTower*>(getParent())) tower->onSweepShown();
    removeFromParent();
}

}  // namespace kavo
