/*
 * Builds and updates one side of the fight, with each unit known by its slot and drawn in a row.
 * The slot stays the same throughout, while closeRanks derives the rows again from standingSlots
 * when a round begins. The constructor removes empty slots from that shared list, so the list must
 * be filled before a team is made. Health takes two steps: setHp stores a share and moveHpBars
 * later animates the bars to it. States go through updateSkillBuffer to the figure and to marks
 * that the whole side shares.
 */
#include "social/pvp/ArenaTeam.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "actions/Actions.h"
#include "battle/figures/CAvtEffect.h"
#include "battle/figures/CAvtPlayer.h"
#include "battle/figures/StatusTint.h"
#include "battle/rules/Amount.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/Levels.h"
#include "core/data/tables/UnitTables.h"
#include "ui/ILayer.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "ui/widgets/CAvtIcon.h"
#include "ui/widgets/CNumber.h"

namespace kavo {
namespace {

// What differs between the two sides.
struct SideLook {
    Point firstIcon;
    Point power;
    int firstHpBarTag;
    int turnMarkerTag;
    float facing;
    std::array<float, 3> markX;
};

// Indexed by ArenaSide. The second side has a facing of -1, which mirrors its figures and effects.
constexpr SideLook kLooks[]{
    {{48, 748}, {250, 648}, 400104, 401300, 1, {41, 103, 165}},
    {{48, 75}, {220, 157}, 400204, 401301, -1, {442, 380, 318}},
};

constexpr float kIconPitch = 125;
constexpr Color kFallenTint{70, 70, 70};
// Indexed by the bit of a step's states.
constexpr StatusMark kStateMarks[]{StatusMark::Control, StatusMark::Poison, StatusMark::Burn, StatusMark::Immunity};

void addIconPictures(Node* icon, const ObjectUnitInfo& unit) {
    // A unit without a table row gets no frame, portrait or job symbol, but its level is still
    // drawn.
    if (const UnitInfo* row = GetUnitInfoByid(unit.base.unitId)) {
        addSprite(icon, qualityFramePicture(row->base.quality));
        addSprite(icon, formatText("icons/%d_icon.png", row->pictureId));
        const std::string_view job = jobSymbolPicture(row->base.job);
        if (!job.empty()) addSprite(icon, job, {.at = {-25, 30}});
    }
    constexpr std::string_view kDigits = "icons/main_icon_%d.png";
    const std::uint32_t level = UnitTransformExp(unit.exp, unit.base.quality).level;
    addSprite(icon, "icons/main_icon_lv.png", {.at = {8, -40}});
    // Tens and units are separate pictures: level 37 gives 3 and 7, level 7 gives 0 and 7.
    addSprite(icon, formatText(kDigits, level / 10), {.at = {28, -40}});
    addSprite(icon, formatText(kDigits, level % 10), {.at = {42, -40}});
}

// The replay names its portraits after the unit's icon, not after its resources as a battle does.
std::string cutInPortrait(const ObjectUnitInfo& unit) {
    const UnitInfo* row = GetUnitInfoByid(unit.base.unitId);
    return row ? formatText("cutin/battle_cutin_%d.png", row->pictureId) : std::string();
}

}  // namespace

ArenaTeam::ArenaTeam(ILayer& screen, ArenaSide side, std::span<const ObjectUnitInfo> units)
    : m_side(side), m_power(side == kMySide ? g_MyZdl : g_EnemyZdl) {
    for (int slot = 0; slot < std::ssize(m_members); ++slot) {
        // teamSlot counts from 1 and slots here count from 0, so slot 0 takes the unit whose
        // teamSlot is 1.
        addMember(screen, slot, findRow(units, &ObjectUnitInfo::teamSlot, slot + 1));
    }
    // Read after the loop, when addMember has taken out the empty slots. With slots 0, 1 and 3
    // filled, slot 3 is in row 2.
    m_rows = standingSlots(side);
    addSideMarks(screen);

    m_powerNumber = addAt(screen, CNumber::create("pvp/social_pvpfight_zhandouli_%d.png", TextAlignment::Left),
                          {.at = kLooks[side].power, .z = 50});
    showPower();
    m_turnMarker = widget<Sprite>(screen, kLooks[side].turnMarkerTag);
    m_turnMarker->setBlendFunc(kAdditiveBlend);
    m_turnMarker->setVisible(false);
}

void ArenaTeam::addMember(ILayer& screen, int slot, const ObjectUnitInfo* unit) {
    Member& member = m_members[slot];
    // The icons of the first side stand at x 48, 173, 298 and so on.
    const Point iconPlace = kLooks[m_side].firstIcon + Point(kIconPitch * static_cast<float>(slot), 0);
    member.icon = addAt(screen, Node::create(), {.at = iconPlace});
    member.defeatStamp = addSprite(screen, "pvp/social_pvpfight_flunk.png", {.at = iconPlace + Point(5, -8)});
    member.defeatStamp->setVisible(false);
    member.hpBar = widget(screen, kLooks[m_side].firstHpBarTag + slot);
    // Anchored at its left edge, the bar shrinks towards the left when moveHpBars scales it.
    member.hpBar->setAnchorPoint({0, 0.5f});
    member.hpBar->setContentSize({94, 18});
    member.hpBar->setScaleX(1);
    const std::uint32_t hp = (m_side == kMySide ? g_MyHp : g_EnemyHp)[slot];
    setHp(slot, hp, hp);

    // An empty slot needs a figure too: figure() dereferences the pointer, and
    // CLayerArena::allFigures visits every slot.
    addFigure(screen, slot, unit ? *unit : ObjectUnitInfo{});
    if (!unit) {
        member.hpBar->setVisible(false);
        std::erase(standingSlots(m_side), slot);
        return;
    }
    addIconPictures(member.icon, *unit);
    // An empty slot returns before this and keeps its default CutInBand, on which
    // CLayerArena::endPassiveSkill still calls hide.
    member.cutIn = CutInBand(*screen.addChild(Node::create(), 401), *screen.addChild(Node::create(), 402),
                             cutInPortrait(*unit), *unit);
}

void ArenaTeam::addFigure(ILayer& screen, int slot, const ObjectUnitInfo& unit) {
    // Two layers per slot: slot 0 has its figure at 13 and its effects at 14, slot 3 at 19 and 20.
    // These stay below CLayerArena's cut-in band, on which its lifted and lowered rely.
    const int z = 12 + 2 * slot;
    CAvtPlayer& figure = *screen.addAnim(CAvtPlayer::create(unit.base.unitId));
    figure.setUnit(unit);
    figure.playIdle();
    figure.setScale(kLooks[m_side].facing, 1);
    figure.setZOrder(z + 1);

    figure.effects = CAvtEffect::create(unit);
    figure.effects->setScale(kLooks[m_side].facing, 1);
    figure.effects->setZOrder(z + 2);
    figure.effects->push_in(screen);
    m_members[slot].figure = &figure;
    // Until the first closeRanks a figure stands in the row of its own slot, gaps included.
    place(slot, slot);
}

void ArenaTeam::addSideMarks(ILayer& screen) {
    constexpr std::string_view kPictures[]{"combat/battle_mode_def.png", "combat/battle_mode_fire.png",
                                           "combat/battle_mode_poison.png"};
    for (std::size_t i = 0; i < m_sideMarks.size(); ++i) {
        const int z = static_cast<StatusMark>(i) == StatusMark::Immunity ? 0 : 29;
        m_sideMarks[i] = addSprite(screen, kPictures[i], {.at = {kLooks[m_side].markX[i], 535}, .z = z});
        m_sideMarks[i]->setOpacity(0);
        m_sideMarks[i]->setVisible(false);
    }
}

void ArenaTeam::place(int slot, std::size_t row) {
    figure(slot).setPosition(rowPosition(m_side, row));
    // The effects get both ends, their own row and the same row on the other side, and must move
    // whenever the figure does.
    figure(slot).effects->setPosition(rowPosition(m_side, row), rowPosition(opposite(m_side), row));
}

// Looks in the rows of this round, not in the current standingSlots, so a unit that falls keeps
// its row until the next closeRanks.
std::size_t ArenaTeam::rowOf(int slot) const {
    const auto found = std::ranges::find(m_rows, slot);
    return found == m_rows.end() ? 0 : found - m_rows.begin();
}

void ArenaTeam::closeRanks() {
    m_rows = standingSlots(m_side);
    // If slot 1 has fallen, the list 0, 2, 3 moves slot 2 to row 1 and slot 3 to row 2.
    for (std::size_t row = 0; row < m_rows.size(); ++row) place(m_rows[row], row);
}

void ArenaTeam::setHp(int slot, std::uint32_t hp, std::uint32_t maxHp) {
    // 45 of 180 gives 0.25. A maximum of 0 gives an empty bar instead of a division by zero.
    m_members.at(slot).hpShare = maxHp == 0 ? 0 : static_cast<float>(hp) / static_cast<float>(maxHp);
}

void ArenaTeam::moveHpBars() {
    for (const Member& member : m_members) member.hpBar->runAction(act::scaleTo(0.5f, member.hpShare, 1));
}

void ArenaTeam::updateSkillBuffer(int slot, std::uint32_t states) {
    // Only the lowest bit that is set shows: states 6, binary 110, gives 1 and so Poison alone.
    // For 0 the result is 32, which matches no mark, so the loop turns them all off.
    const auto lowestBit = static_cast<std::size_t>(std::countr_zero(states));
    for (std::size_t bit = 0; bit < std::size(kStateMarks); ++bit) show_Buff(slot, kStateMarks[bit], bit == lowestBit);
}

void ArenaTeam::show_Buff(int slot, StatusMark mark, bool on) {
    const auto sideMark = [this](StatusMark which) { return m_sideMarks.at(static_cast<std::size_t>(which)); };
    // Control has no side mark. The mark is switched before showStatus reads it, and since Poison
    // and Burn come before Immunity in kStateMarks, the last call of the loop sees both up to
    // date.
    if (mark != StatusMark::Control) sideMark(mark)->setVisible(on);
    showStatus(
        figure(slot), mark, on,
        {.burning = sideMark(StatusMark::Burn)->isVisible(), .poisoned = sideMark(StatusMark::Poison)->isVisible()});
}

void ArenaTeam::showFall(int slot) {
    const Member& member = m_members.at(slot);
    member.figure->playLose();
    updateSkillBuffer(slot, 0);
    for (const Ref<Node>& picture : member.icon->getChildren()) picture->setColor(kFallenTint);
    member.defeatStamp->setVisible(true);

    // Takes the fallen unit out of the sum that showPower forms.
    m_power[slot] = 0;
    showPower();
    m_powerNumber->runAction(act::sequence({act::scaleTo(0.2f, 1.5f), act::delay(0.1f), act::scaleTo(0.2f, 1)}));
}

void ArenaTeam::showPower() {
    // Starting from Amount{0} makes the sum add up in Amount, and bounded then fits it to the
    // widget.
    m_powerNumber->setNumber(bounded(std::accumulate(m_power.begin(), m_power.end(), Amount{0})));
}

void ArenaTeam::showTurnMarker() {
    m_turnMarker->setVisible(true);
    // The last run left the marker transparent and at 2.5 times its size.
    m_turnMarker->setOpacity(255);
    m_turnMarker->setScale(1);
    m_turnMarker->runAction(act::spawn({act::scaleTo(0.3f, 2.5f), act::fadeOut(0.3f)}));
}

}  // namespace kavo
