/*
 * Builds the widgets of the world-boss fight, fills them from a WorldBossStatus and turns touches
 * into Button values for the caller to act on. The visibility of the widgets is itself the state:
 * whether auto-challenge is on or a challenge is offered is read back from the pictures that
 * setAutoChallenge and offer show. build has to run before the other methods, which use the widget
 * pointers unchecked.
 */
#include "battle/worldboss/WorldBossHud.h"

#include <algorithm>

#include "armature/CEffect.h"
#include "battle/TouchButton.h"
#include "battle/outcome/PanelMotion.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/text/Format.h"
#include "ui/widgets/CNumber.h"

namespace kavo {
namespace {

constexpr int kHudZ = 31;
constexpr int kNoonMap = 8;
constexpr int kPercentPerInspireLevel = 20;

Sprite* addPiece(Node& parent, std::string_view picture, const Rect& box) {
    return addSprite(parent, picture, {.at = GetScreenPos(box)});
}

Label* addField(Node& parent, const Rect& box, TextAlignment align, Color color = kWhite) {
    const TextStyle style{
        .size = 16, .color = color, .box = {box.width, box.height}, .align = align, .font = kSystemFont};
    return addLabel(parent, "", style, {.at = GetScreenPos(box)});
}

}  // namespace

void WorldBossHud::build(CLayerCombat& screen) {
    Node& hud = *screen.addChild(Node::create(), kHudZ);
    buildLifeBar(hud);
    addPiece(hud, "combat/worldboss/social_startoff.png", {0, 548, 480, 252});
    buildRanking(hud);
    buildControls(screen, hud);

    // The banner sits in a layer that hide_AllUI_WorldBoss leaves visible. The countdown is its
    // child, so both appear and vanish together.
    m_deathBanner = addHiddenPanel(screen.layer(BattleLayer::Banners));
    addPiece(*m_deathBanner, "combat/worldboss/social_fuhuo.png", {146, 290, 188, 84});
    m_countdown = addAt(m_deathBanner, CNumber::create("combat/worldboss/social_b%d.png", TextAlignment::Center),
                        {.at = GetScreenPos(218, 338, 24, 16)});
}

void WorldBossHud::buildLifeBar(Node& parent) {
    constexpr Rect kFrame{10, 52, 460, 30};
    addPiece(parent,
             g_nCombatMapID == kNoonMap ? "combat/worldboss/social_noon.png" : "combat/worldboss/social_evening.png",
             {10, 8, 230, 40});
    addPiece(parent, "combat/worldboss/social_boss_hp.png", kFrame);
    // The anchor at the left edge keeps that end in place when refresh_worldBossUI scales the bar,
    // so it shortens from the right.
    m_lifeBar = addSprite(parent, "combat/worldboss/social_boss_hp3.png",
                          {.at = {kFrame.x + 4, GetScreenPos(kFrame).y}, .anchor = Point(0, 0.5f)});
    addPiece(parent, "combat/worldboss/social_boss_hp2.png", kFrame);
}

void WorldBossHud::buildRanking(Node& parent) {
    addPiece(parent, "combat/worldboss/social_top.png", {10, 562, 226, 230});
    // The ten rows are 20 apart, from y 588 to 768, and lie on the one background picture.
    for (int y = 588; RankRow & row : m_ranks) {
        row = {addField(parent, {44, y, 116, 20}, TextAlignment::Left),
               addField(parent, {156, y, 72, 20}, TextAlignment::Right, kGold)};
        y += 20;
    }
}

void WorldBossHud::buildControls(CLayerCombat& screen, Node& parent) {
    constexpr Rect kAutoBox{18, 93, 95, 37};
    constexpr Rect kActionBox{256, 720, 204, 62};
    m_leave = addPiece(parent, "combat/worldboss/social_leave.png", {375, 8, 95, 38});
    m_damage = addField(parent, {252, 594, 212, 22}, TextAlignment::Center, kGold);
    m_inspiration = addField(parent, {252, 668, 96, 22}, TextAlignment::Center, kGold);
    m_inspire = addPiece(parent, "combat/worldboss/social_bg3.png", {356, 644, 104, 46});

    // Both pictures share one box, and setAutoChallenge shows exactly one of them, along with the
    // effect when it is on.
    m_autoOff = addPiece(parent, "combat/worldboss/social_zidongzhandou.png", kAutoBox);
    m_autoOn = addPiece(parent, "combat/worldboss/social_zidongzhandou1.png", kAutoBox);
    m_autoEffect = screen.loopEffect("zidonganniu_eft", {.at = GetScreenPos(kAutoBox), .z = kHudZ + 1});
    // The pictures need a defined visibility from the start, since isAutoChallenge reads it.
    setAutoChallenge(false);

    // This picture stays visible as the ground of the action box, so the box is not bare while
    // offer shows neither button.
    addPiece(parent, "combat/worldboss/social_tiaozhan1.png", kActionBox);
    m_challenge = addPiece(parent, "combat/worldboss/social_tiaozhan.png", kActionBox);
    m_reviveNow = addPiece(parent, "combat/worldboss/social_likefuhuo.png", kActionBox);
    // Without this the challenge would count as offered before the server's info had arrived.
    offer(Button::None);
}

void WorldBossHud::refresh_worldBossUI(const WorldBossStatus& status) {
    // Damage of 1234 against a maximum life of 50000 reads "1234(2.47%)"; while the maximum is
    // unknown the share reads 0.00%.
    m_damage->setString(formatText("%d(%.2f%%)", status.myDamage, status.percentOfLife(status.myDamage)));
    // A life above the maximum would otherwise stretch the bar beyond its frame.
    m_lifeBar->setScaleX(static_cast<float>(std::min(status.lifeFraction(), 1.0)));
    for (std::size_t i = 0; i < m_ranks.size(); ++i) {
        // The ranking may hold fewer than ten names; surplus rows are hidden, so texts from a
        // longer earlier list do not linger.
        const bool filled = i < status.ranking.size();
        m_ranks[i].name->setVisible(filled);
        m_ranks[i].share->setVisible(filled);
        if (!filled) continue;
        m_ranks[i].name->setString(status.ranking[i].name);
        m_ranks[i].share->setString(formatText("%.2f%%", status.percentOfLife(status.ranking[i].damage)));
    }
    // Each level adds 20 percent, so level 3 reads "+60%".
    m_inspiration->setString(formatText("+%d%%", status.inspireLevel * kPercentPerInspireLevel));
    if (status.inspireLevel >= kHighestInspireLevel) hideInspireButton();
}

void WorldBossHud::offer(Button button) {
    m_challenge->setVisible(button == Button::Challenge);
    m_reviveNow->setVisible(button == Button::ReviveNow);
}

void WorldBossHud::setAutoChallenge(bool on) {
    m_autoOff->setVisible(!on);
    m_autoOn->setVisible(on);
    m_autoEffect->setVisible(on);
}

void WorldBossHud::showCountdown(int seconds) {
    m_countdown->setNumber(seconds);
}

WorldBossHud::Button WorldBossHud::touch(Point point, TouchPhase phase) {
    // The list is made anew for each touch because the auto-challenge entry has to be the picture
    // that is visible now.
    const std::pair<Node*, Button> buttons[]{{m_inspire, Button::Inspire},
                                             {m_leave, Button::Leave},
                                             {isAutoChallenge() ? m_autoOn : m_autoOff, Button::AutoChallenge},
                                             {m_challenge, Button::Challenge},
                                             {m_reviveNow, Button::ReviveNow}};
    Button released = Button::None;
    // The loop does not stop at a hit, so every button gets to see the touch; if two reported a
    // release, the later entry would win.
    for (const auto& [node, button] : buttons) {
        if (touchButton(node, point, phase)) released = button;
    }
    return released;
}

bool WorldBossHud::touchLeave(Point point, TouchPhase phase) {
    return touchButton(m_leave, point, phase);
}

}  // namespace kavo
