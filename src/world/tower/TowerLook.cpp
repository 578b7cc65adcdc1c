/*
 * Draws the parts of the tower screen from plain values and keeps no state of its own. A floor is
 * drawn by comparing its number with the player's position, which makes it cleared, under way or
 * ahead. Rich texts are filled by pushing pieces between begin and end, and the pieces appear in
 * the order they are pushed.
 */
#include "world/tower/TowerLook.h"

#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"
#include "ui/widgets/CCNodePastry.h"

namespace kavo {
namespace {

using Activity_Tower::kStagesPerFloor;

// These tags are looked up inside one floor's node, so the nine floors can share them. The state
// text is not expected in the layout; stateTextOf adds it when it is absent.
enum FloorTag { kClearedBar = 3, kUnclearedBar = 4, kRewardBox = 6, kStateText = 10001 };

constexpr float kFullBarScale = 63;
constexpr int kFontSize = 16;
constexpr Color kFigureColor{253, 205, 18};
constexpr std::string_view kCrystalSign = "tower/chuzhen_tower_shuijin.png";

Node* placeByCorner(Node& floorNode, FloorTag tag, float x) {
    Node* part = widget(floorNode, tag);
    // Scaling works from the anchor, so a bar anchored in its corner keeps that edge at x and
    // stretches from there.
    part->setAnchorPoint(Node::kAnchorCorner);
    part->setPosition({x, 0});
    return part;
}

CCNodePastry& stateTextOf(Node& floorNode) {
    // Each redraw comes through here, and reusing the node keeps texts from piling up on the
    // floor.
    if (auto* existing = findWidget<CCNodePastry>(floorNode, kStateText)) return *existing;
    CCNodePastry* text = addAt(floorNode, CCNodePastry::create(), {.at = {50, 10}, .z = 10, .tag = kStateText});
    text->setContentSize({120, 21});
    return *text;
}

void pushPercent(CCNodePastry& text, int percent) {
    // One picture for each digit: 40 pushes the pictures 4 and 0, then the percent sign. A floor
    // with 10 stages cleared counts as cleared and never gets here, so 90 is the highest figure.
    for (const char digit : std::to_string(percent)) {
        text.pushsize(-1);
        text.pushpic(formatText("tower/chuzhen_tower_layer_%d.png", digit - '0'));
        text.pushsize(-1);
    }
    text.pushpic("tower/chuzhen_tower_layer_percent.png");
}

}  // namespace

void showTowerFloor(Node& floorNode, int floor, Activity_Tower::cengguan current) {
    Node* clearedBar = placeByCorner(floorNode, kClearedBar, 46);
    Node* unclearedBar = placeByCorner(floorNode, kUnclearedBar, 46);
    Node* rewardBox = placeByCorner(floorNode, kRewardBox, 170);
    CCNodePastry& text = stateTextOf(floorNode);
    text.setHorizontalAlignment(TextAlignment::Center);

    const bool ahead = floor > current.floor;
    // With the player at floor 3, stage 4, floors 1 and 2 are cleared, floor 3 is under way and
    // floor 4 is ahead. At stage 10 floor 3 counts as cleared too.
    const bool cleared = floor < current.floor || (floor == current.floor && current.stage == kStagesPerFloor);
    // A room beyond the floor's last leaves the floor as it was.
    if (!ahead && !cleared && current.stage > kStagesPerFloor) return;
    const int stages = cleared ? kStagesPerFloor : ahead ? 0 : current.stage;

    // Stage 4 gives 63 * 4 / 10 = 25.2; the cast comes before the division, so no fraction is
    // lost.
    clearedBar->setScaleX(kFullBarScale * static_cast<float>(stages) / kStagesPerFloor);
    // Full on a floor ahead and scaled to nothing otherwise, also on the floor under way.
    unclearedBar->setScaleX(ahead ? kFullBarScale : 0);
    setSpriteTexture(rewardBox, cleared ? "tower/chuzhen_tower_layer_gift2.png" : "tower/chuzhen_tower_layer_gift.png");

    // A floor ahead passes through begin and end with nothing pushed, so it has no state to show.
    text.begin();
    if (cleared) {
        text.pushpic("tower/chuzhen_tower_layer_pass.png");
    } else if (!ahead) {
        text.pushpic("tower/chuzhen_tower_layer_ing.png");
        pushPercent(text, stages * 100 / kStagesPerFloor);
    }
    text.end();
}

void showFreeSweeps(CCNodePastry& text, unsigned freeSweeps) {
    text.begin();
    if (freeSweeps > 0) {
        text.pushtxt(formatKey("dlg_tower_tip10", freeSweeps), kFontSize);
    } else {
        text.pushpic(kCrystalSign);
        text.pushsize(10);
        // This price is a fixed text, whereas that of a reset comes with the state.
        text.pushtxt("20", kFontSize, kFigureColor);
        text.pushsize(10);
        text.pushtxt(getStringByName("dlg_tower_tip11"), kFontSize, kFigureColor);
    }
    text.end();
}

void showResetsLeft(CCNodePastry& text, const Activity_Tower::Resets& resets) {
    text.begin();
    text.pushtxt(getStringByName("dlg_tower_tip7"), kFontSize);
    text.pushsize(10);
    // The two bytes are added as int, so the sum cannot wrap at 255.
    text.pushtxt(formatKey("dlg_tower_tip8", resets.free + resets.paid), kFontSize, kFigureColor);
    text.pushsize(10);
    text.pushtxt(getStringByName("dlg_tower_tip9"), kFontSize);
    // The price appears once the free resets are used up: 0 free and 2 paid show the count 2 and
    // the price. With neither left, the count 0 stands alone.
    if (resets.free > 0) {
        text.pushtxt(getStringByName("dlg_tower_tip22"), kFontSize);
    } else if (resets.paid > 0) {
        text.pushtxt(getStringByName("dlg_tower_tip23"), kFontSize);
        text.pushpic(kCrystalSign);
        text.pushsize(5);
        text.pushtxt(std::to_string(resets.price), kFontSize, kFigureColor);
    }
    text.end();
}

void preparePositionLabel(Label& label, std::string_view placeholderKey) {
    label.setDimensions({200, 0});
    label.setHorizontalAlignment(TextAlignment::Left);
    label.setString(getStringByName(placeholderKey));
}

}  // namespace kavo
