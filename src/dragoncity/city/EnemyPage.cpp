/*
 * Fills four enemy cells of one layout and answers their buttons. Widgets are found by a tag
 * computed from cell and part, so the loops that bind, hide and show rely on the layout using the
 * same numbers. A cell stays hidden until refreshEnemyCell shows it and writes its texts and
 * pictures. The buttons keep only a cell number and leave it to the controller's current data who
 * is meant by it at the click.
 */
#include "dragoncity/city/EnemyPage.h"

#include "core/net/CNetMsgHandler.h"
#include "dragoncity/CDragonMain.h"
#include "dragoncity/city/CityRules.h"
#include "render/TextureCache.h"
#include "shop/vip/VipProgress.h"
#include "social/PlayerPictures.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/LoadXml.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/ComposedText.h"

namespace kavo {
namespace {

constexpr Color kLowProtectRed{248, 79, 74};

// Unlike `setPicture`, it keeps the sprite's rectangle.
void swapTexture(Node* page, int tag, std::string_view file) {
    // A file that gives no texture leaves the cell's former picture in place.
    if (const Ref<Texture> texture = TextureCache::instance().addImage(file)) {
        widget<Sprite>(page, tag)->setTexture(texture);
    }
}

}  // namespace

bool EnemyPage::init(const std::function<void()>& onChangeEnemies) {
    LoadXml("dragon/cityui/challengerank.xml", this, addMenu(this, 1));
    bindButton(this, kChangeEnemiesButton, onChangeEnemies);
    for (int cell = 0; cell < kCellCount; ++cell) ConnectNode(cell);
    hideEnemyCell();
    return true;
}

// The handlers copy the cell number, since this parameter is gone by the time a click comes.
void EnemyPage::ConnectNode(int cell) {
    bindButton(this, tagOf(cell, kBombButton), [cell] { onBoomClick(cell); });
    bindButton(this, tagOf(cell, kChallengeButton), [this, cell] { onChallengeClick(cell); });
    bindButton(this, tagOf(cell, kHeadButton), [cell] { onHeadClick(cell); });

    for (const CellPart part : {kHead, kHeadFrame}) widget(this, tagOf(cell, part))->setScale(0.8f);
    widget<Label>(this, tagOf(cell, kName))->setDimensions({200, 20});
    for (const CellPart part : {kName, kCaption, kReward}) {
        widget<Label>(this, tagOf(cell, part))->setHorizontalAlignment(TextAlignment::Left);
    }
    for (const CellPart part : {kCaption, kReward}) widget(this, tagOf(cell, part))->setColor(kGold);
}

// Runs over the part numbers, so a new part must stand before kPartCount; cell 0 covers tags 1000
// to 1014.
void EnemyPage::showCell(int cell, bool visible) {
    for (int part = 0; part < kPartCount; ++part) showWidget(this, tagOf(cell, part), visible);
}

void EnemyPage::hideEnemyCell() {
    for (int cell = 0; cell < kCellCount; ++cell) showCell(cell, false);
}

void EnemyPage::refreshEnemyCell(int cell, const EnemyInfo& enemy) {
    // Makes all parts visible first; showDefence then blanks what the enemy lacks by its content,
    // not by hiding it.
    showCell(cell, true);
    setText(this, tagOf(cell, kName), enemy.name);
    swapTexture(this, tagOf(cell, kHead), headIconPicture(enemy.headIcon));
    swapTexture(this, tagOf(cell, kVip), vipLevelPicture(enemy.vip));
    setNumberText(this, tagOf(cell, kFigure), enemy.figure);
    setText(this, tagOf(cell, kCaption), getStringByName("dragon_enemy1"));
    setText(this, tagOf(cell, kReward), composeKey("dragon_enemy2", winGiftOfRing(enemy.ring).points));
    showDefence(cell, enemy);
}

void EnemyPage::showDefence(int cell, const EnemyInfo& enemy) {
    const bool shielded = enemy.shields > 0;
    setPicture(this, tagOf(cell, kShieldIcon), shielded ? "dragon/cityui/contest_icon_shield.png" : "empty.png");
    // A blank keeps the colour that the text had.
    if (shielded) {
        setText(this, tagOf(cell, kShieldText), composeKey("shield_num", enemy.shields), kGold);
    } else {
        setText(this, tagOf(cell, kShieldText), " ");
    }

    const bool weakened = enemy.lowProtect > 0;
    setPicture(this, tagOf(cell, kLowProtectArrow), weakened ? "dragon/cityui/contest_icon_arrow.png" : "empty.png");
    if (weakened) {
        setText(this, tagOf(cell, kLowProtectText), composeKey("low_prot", enemy.lowProtect), kLowProtectRed);
    } else {
        setText(this, tagOf(cell, kLowProtectText), " ");
    }
}

void EnemyPage::onChallengeClick(int cell) const {
    // The controller is given the cell counted from 1, while the other two handlers pass it to
    // enemyAt counted from 0.
    g_pDragonMain->ChallengeEnemy(cell + 1, !isVisible());
}

// Having no bombs is answered first, with a tip and the purchase window, before the enemy is
// looked up. An empty cell ends silently and a refusal shows its reason; the request goes out only
// after both checks. The bomb count is not changed here.
void EnemyPage::onBoomClick(int cell) {
    const MyDragonInfo& me = g_pDragonMain->myInfo();
    if (me.bombs == 0) {
        showTip("buy_bumb_tip");
        g_pDragonMain->initDragonBuyItemUI();
        return;
    }
    const EnemyInfo* enemy = g_pDragonMain->data().enemyAt(cell);
    if (!enemy) return;
    if (const auto refusal = bombRefusal(me, *enemy)) return showTip(*refusal);
    g_pNetMsgHandler->SendMsg(bombRequest(*enemy));
}

void EnemyPage::onHeadClick(int cell) {
    const EnemyInfo* enemy = g_pDragonMain->data().enemyAt(cell);
    // The player is looked up by name, so an enemy without one is passed over.
    if (enemy && !enemy->name.empty()) g_pDragonMain->lookAtPlayer(enemy->name);
}

}  // namespace kavo
