#include "battle/story/BossTalk.h"

#include <algorithm>

#include "actions/Actions.h"
#include "core/data/tables/FindRow.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"

namespace kavo {
namespace {

// A talk's record lists a portrait, a side and a text for each line.
constexpr std::size_t kNamesPerLine = 3;
constexpr std::string_view kLeftSide = "1";

constexpr std::size_t kLinesInView = 3;
constexpr int kLineHeight = 256;
constexpr int kEntryDistance = 120;
constexpr float kMoveSeconds = 0.2f;

constexpr TextStyle kTextStyle{
    .color = {87, 50, 16}, .box = {400, 100}, .align = TextAlignment::Left, .valign = VerticalAlignment::Center};

// Opacity does not pass from a node to its children.
void fadePieces(Node& box, std::uint8_t from, std::uint8_t to, float delay) {
    for (const Ref<Node>& piece : box.getChildren()) {
        piece->setOpacity(from);
        piece->runAction(act::sequence({act::delay(delay), act::fadeTo(kMoveSeconds, to)}));
    }
}

}  // namespace

void BossTalk::build() {
    const auto* talk = findRow(g_vguandiduihuainfo, &zhanhunziyuaninfo::id, static_cast<std::uint32_t>(g_nCombatMapID));
    if (!talk) return;

    m_pTalkLayer = layer(BattleLayer::BossTalk).addChild(Node::create());
    m_pTalkLayer->setVisible(false);
    addSprite(m_pTalkLayer, "combat/talk/system_help_cutin_bg.png", {.at = kDesignSize.center()});
    for (std::size_t i = 0; i + kNamesPerLine <= talk->names.size(); i += kNamesPerLine) {
        addLine(talk->name(i), talk->name(i + 1) == kLeftSide, talk->name(i + 2));
    }
}

void BossTalk::addLine(const std::string& portrait, bool fromLeft, const std::string& text) {
    Node* box = m_pTalkLayer->addChild(Node::create());
    box->setVisible(false);
    if (!portrait.empty()) {
        addSprite(box, "cutin/" + portrait + ".png", {.at = GetScreenPos(fromLeft ? 20 : 240, 36, 220, 95)});
    }
    constexpr Point kTextCenter = GetScreenPos(12, 126, 456, 130);
    addSprite(box, "combat/talk/system_help_cutin_duihuakuang.png", {.at = kTextCenter});
    addLabel(box, text, kTextStyle, {.at = kTextCenter});
    m_lines.push_back({box, fromLeft});
}

void BossTalk::trigger_bossTalk() {
    if (m_linesShown == m_lines.size()) return;
    m_bTalking = true;
    m_pTalkLayer->setVisible(true);
    showNextLine();
}

void BossTalk::refresh_bossTalk() {
    if (!m_bTalking || m_bTalkMoving) return;
    if (m_linesShown < m_lines.size()) {
        showNextLine();
        return;
    }
    m_bTalking = false;
    m_pTalkLayer->setVisible(false);
    state().m_bAutoWait = false;
}

void BossTalk::trigger_talkContinueTipTouched(Point, TouchPhase phase) {
    if (phase != TouchPhase::Ended || !m_bTalking) return;
    playSound(sound::kConfirm);
    refresh_bossTalk();
}

void BossTalk::showNextLine() {
    const bool viewIsFull = m_linesShown >= kLinesInView;
    if (viewIsFull) scrollUp();
    const float delay = viewIsFull ? kMoveSeconds : 0;
    const int y = -kLineHeight * static_cast<int>(std::min(m_linesShown, kLinesInView - 1));

    const auto& [box, fromLeft] = m_lines[m_linesShown++];
    m_bTalkMoving = true;
    box->setVisible(true);
    box->setPosition({fromLeft ? -kEntryDistance : kEntryDistance, y});
    fadePieces(*box, 0, 255, delay);
    box->runAction(act::sequence(
        {act::delay(delay), act::moveTo(kMoveSeconds, {0, y}), act::call([this] { m_bTalkMoving = false; })}));
}

void BossTalk::scrollUp() {
    const std::size_t oldest = m_linesShown - kLinesInView;
    fadePieces(*m_lines[oldest].box, 255, 0, 0);
    for (std::size_t i = oldest; i < m_linesShown; ++i) {
        m_lines[i].box->runAction(
            act::sequence({act::moveBy(kMoveSeconds, {0, kLineHeight}), i == oldest ? act::hide() : nullptr}));
    }
}

}  // namespace kavo
