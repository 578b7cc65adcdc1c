/*
 * Fills a full-screen modal layer with the target of a chat link. SetWeaponInfo must come first:
 * it stores the table id and either draws an achievement at once from the player's own data or
 * asks the server for the linked item or war soul. For those two the content follows in a second
 * step, when the owner passes the server's answer to ShowWeaponInfo or ShowUnitInfo. Closing only
 * raises a flag, which the owner reads through wantsToClose().
 */
#include "social/chat/CLayerShowDlg.h"

#include "battle/figures/CAvatar.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/Levels.h"
#include "core/data/tables/SkillTables.h"
#include "core/data/tables/UnitTables.h"
#include "core/net/Requests.h"
#include "equipment/dialogs/HeroWeaponOperate.h"
#include "equipment/skills/SkillPictures.h"
#include "roster/detail/UnitSheet.h"
#include "social/achievements/AchievementRows.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/LabelBox.h"
#include "ui/layout/LoadXml.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "ui/widgets/CNumber.h"

namespace kavo {
namespace {

constexpr int kTagBase = 300;
// The order matters: ShowUnitInfo hands out consecutive tags from kFirstAttribute, so kHp lands on
// 307, kRecovery on 308 and kDefence on 312.
constexpr Attribute kAttributesByTag[] = {kHp, kRecovery, kMagicAttack, kMagicDefence, kAttack, kDefence};
constexpr Rect kSkillPictureRect{0, 0, 73, 73};

}  // namespace

bool CLayerShowDlg::init() {
    initWithColor({0, 0, 0, 255});
    initAnimLayer("LayerShow");
    setZOrder(1000);
    setModal(-99999);
    addSprite(this, "etc/shaonianblack.png", {.at = kDesignSize.center()})
        ->setScale(kDesignSize.width, kDesignSize.height);
    m_buttons = addMenu(this, 1);
    scheduleUpdate();
    return true;
}

void CLayerShowDlg::SetWeaponInfo(LinkKind kind, std::uint32_t id, std::uint32_t ownedId) {
    m_id = id;
    switch (kind) {
        // No layout is loaded for an item, because ShowWeaponInfo adds a panel of its own.
        case LinkKind::Weapon: g_pNetMsgHandler->SendMsg(Packet(msg::LinkedWeapon).writeU32(ownedId)); break;
        case LinkKind::Unit:
            // The layout has to be in place before the answer is shown, since ShowUnitInfo only
            // fills widgets that it finds by tag.
            loadLayout("show/LayerShowCha.xml", kUnitCloseButton);
            g_pNetMsgHandler->SendMsg(Packet(msg::LinkedUnit).writeU32(ownedId));
            break;
        case LinkKind::Achievement:
            loadLayout("achievement/achievementtalktip.xml", kAchievementCloseButton);
            showAchievement();
            break;
    }
}

void CLayerShowDlg::loadLayout(std::string_view file, int closeButton) {
    LoadXml(file, this, m_buttons, kTagBase);
    if (findWidget(m_buttons, closeButton))
        bindButton(
            m_buttons, closeButton, [this] { OnCloseClick(); }, sound::kCancel);
}

void CLayerShowDlg::showAchievement() {
    // The layout is already loaded at this point, but an id without an achievement asks to be
    // closed at once rather than leave the fields unfilled.
    const achievementInfo* achievement = g_pMyInfo->GetAchieveMentInfoByid(m_id);
    if (!achievement) {
        OnCloseClick();
        return;
    }
    setText(this, kAchievementName, achievement->name);
    setLabelBox(this, kAchievementText, {150, 90}, TextAlignment::Left)->setString(achievement->description);
    addAt(this, CNumber::create(kAchievementDigits, TextAlignment::Center), {.at = {128, 428}, .z = 1})
        ->setNumber(achievement->points);
}

void CLayerShowDlg::ShowWeaponInfo(const WeaponCell& row) {
    addChild(HeroWeaponOperate::create(0, 0, HeroWeaponOperate::kChatLink, &row), 10)->setCloseRequest([this] {
        OnCloseClick();
    });
}

void CLayerShowDlg::ShowUnitInfo(const ObjectUnitInfo& unit) {
    const UnitInfoBase& base = unit.base;
    if (Node* emblem = findWidget(this, kQuality); emblem && base.quality >= kQualityC && base.quality <= kQualityS) {
        setSpriteTexture(emblem, qualityEmblemPicture(base.quality));
    }
    // The current level is worked out from the experience and the quality; base.level goes into
    // the field for the cap.
    showFigure(kLevel, UnitTransformExp(unit.exp, base.quality).level);
    showFigure(kLevelCap, base.level);
    int tag = kFirstAttribute;
    for (const Attribute attribute : kAttributesByTag) showFigure(tag++, base.attr[attribute].value);
    SetSkillPic(kActivePicture, kActiveText, unit.skillId);
    SetSkillPic(kPassivePicture, kPassiveText, unit.skillId2);
    showUnitKind();
}

// The id comes from another player's chat line, so the table may lack it.
void CLayerShowDlg::showUnitKind() {
    // The row is found by the id that SetWeaponInfo stored, not by anything in the server's
    // answer. Without it the name, job icon and figure are left out, while the numbers and skills
    // already shown stay.
    const UnitInfo* kind = GetUnitInfoByid(m_id);
    if (!kind) return;
    if (findWidget<Label>(this, kUnitName)) setText(this, kUnitName, kind->name, kWhite);
    if (kind->base.job < kJobCount)
        setSpriteTexture(findWidget(this, kJobIcon), formatText("icons/knight_team_%d.png", kind->base.job));

    refreshAnimLayer();
    CAvatar* figure = addAnim(CAvatar::create(m_id));
    figure->setPosition({90, 470});
    figure->playIdle();
}

void CLayerShowDlg::showFigure(int tag, std::uint32_t value) {
    if (findWidget<Label>(this, tag))
        setLabelBox(this, tag, {68, 0}, TextAlignment::Right)->setString(std::to_string(value));
}

void CLayerShowDlg::SetSkillPic(UnitTag picture, UnitTag text, std::uint32_t skillId) {
    const SkillInfo* skill = GetSkillById(static_cast<int>(skillId));
    const std::string file = skillPicture(skillId);
    // A skill counts as known only with both a table row and a picture. The crop to 73 by 73 below
    // is applied to an unknown one too, so whatever picture the layout put there is cut to the
    // same size.
    const bool known = skill && !file.empty();

    if (auto* sprite = findWidget<Sprite>(this, picture)) {
        if (known) sprite->setPicture(file);
        sprite->setTextureRect(kSkillPictureRect);
    }
    if (known && findWidget<Label>(this, text)) {
        setLabelBox(this, text, {287, 0}, TextAlignment::Left)
            ->setString(formatText("%s\n%s", skill->name, GetSkillDescriptionById(skill->id)));
    }
}

}  // namespace kavo
