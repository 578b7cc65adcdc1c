/*
 * Gathers the units of a draw and plays its show on the pane. After await, collect takes units
 * until the draw is complete and then starts the show. From there the pane's movement events drive
 * it through onMovementComplete: the end of the gathering brings the burst and the units, and the
 * end of the burst brings the banner. The effects are made once by build, which has to run before
 * the rest, and are replayed for later draws.
 */
#include "roster/summon/SummonReveal.h"

#include <algorithm>

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "battle/figures/CAvatar.h"
#include "core/data/tables/UnitTables.h"
#include "ui/ILayer.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo {
namespace {

// The two movements of the summoning effects, in the order they play. The sparkles use the first
// name too.
constexpr std::string_view kGathering = "hurt_effect";
constexpr std::string_view kBursting = "skill";

// The row is the quality less kQualityC, so the lowest quality comes first. The first name in a
// row is the word, whose end hides both effects.
constexpr std::string_view kBannerEffects[kQualityS][2] = {{"huodecji_eft", "huodecji1_eft"},
                                                           {"huodebji_eft", "putong1_eft"},
                                                           {"huodeaji_eft", "kunnan1_eft"},
                                                           {"huodesji_eft", "lingquchenggong_eft"}};

// From the screen's top-left corner.
constexpr Point kIconCorners[kTenDraws] = {{73, 165},  {193, 165}, {312, 165}, {16, 304},  {134, 304},
                                           {252, 304}, {370, 304}, {73, 443},  {193, 443}, {312, 443}};
constexpr Size kIconSize{95, 103};

// 0 for a unit that the table lacks.
unsigned qualityOf(const ObjectUnitInfo& unit) {
    const UnitInfo* row = GetUnitInfoByid(unit.base.unitId);
    return row ? row->base.quality : 0;
}

}  // namespace

void SummonReveal::build() {
    constexpr EffectSetup kLight{.at = {0, 800}, .z = 20, .additive = true};
    m_circle = m_pane.addEffect("zhaohuan_fx2", {.at = kLight.at, .z = 18});
    m_driver = m_pane.addEffect("zhaohuan_fx1", kLight);
    m_lights = {m_pane.addEffect("zhaohuan_fx_buff", kLight), m_pane.addEffect("zhaohuan_fx9", kLight)};
    for (Slot& slot : m_slots) {
        slot.sparkle =
            m_pane.addEffect("zhaohuan_fx10", {.at = GetScreenPos(0, 0, 128, 128), .z = 50, .additive = true});
    }
    for (std::size_t i = 0; i < m_banners.size(); ++i) {
        m_banners[i] = {m_pane.addEffect(kBannerEffects[i][0], {.at = {240, 450}, .z = 50}),
                        m_pane.addEffect(kBannerEffects[i][1], {.at = {240, 450}, .z = 50, .additive = true})};
    }
}

void SummonReveal::reset(DrawKind next) {
    m_kind = next;
    m_collected.clear();
    m_pane.removeAnim(m_figure.get());
}

void SummonReveal::hideUnits() {
    for (Slot& slot : m_slots) {
        slot.sparkle->setVisible(false);
        if (slot.icon) slot.icon->setVisible(false);
    }
}

void SummonReveal::await(DrawKind kind) {
    // Only a ten sets the kind here. A single draw needs reset to have run since the last ten, or
    // m_kind would still make collect wait for ten units.
    if (kind == DrawKind::Ten) reset(kind);
    m_begun = false;
}

bool SummonReveal::takes(const ObjectUnitInfo& unit) const {
    if (m_begun) return false;
    return m_kind != DrawKind::Ten ||
           std::ranges::none_of(m_collected, [&](const ObjectUnitInfo& held) { return held.uid == unit.uid; });
}

bool SummonReveal::collect(const ObjectUnitInfo& unit) {
    if (!takes(unit)) return false;
    if (m_kind == DrawKind::Ten) {
        // With >= a later unit wins a tie: qualities 2, 3, 3, 1 leave the third unit shown. The
        // check for an empty list keeps the unit of an earlier draw out of the comparison.
        if (m_collected.empty() || qualityOf(unit) >= qualityOf(m_shown)) m_shown = unit;
        m_collected.push_back(unit);
        if (m_collected.size() < kTenDraws) return false;
    } else {
        m_shown = unit;
    }
    start();
    return true;
}

// The icons of an earlier ten stay where they are until the new ten take their places.
void SummonReveal::start() {
    // From here on takes refuses every unit, until await opens the next draw.
    m_begun = true;
    m_pane.removeAnim(m_figure.get());
    m_pane.refreshAnimLayer();
    m_kind == DrawKind::Ten ? addIcons() : addFigure();
    playSummoning(kGathering);
}

void SummonReveal::addFigure() {
    CAvatar* figure = m_pane.addAnim(CAvatar::create(m_shown.base.unitId));
    figure->setZOrder(0);
    // It stays hidden through the gathering, and showUnits reveals it when the burst begins.
    figure->setVisible(false);
    figure->playIdle();
    figure->setPosition(220, 320);
    figure->setScale(1.5f);
    m_figure = figure;
}

void SummonReveal::addIcons() {
    // Reads ten entries of m_collected, which collect guarantees by starting a ten only once all
    // are in.
    for (std::size_t i = 0; i < kTenDraws; ++i) {
        if (m_slots[i].icon) m_slots[i].icon->removeFromParent();
        m_slots[i].icon = addAt(m_pane, CAvtIcon::create(&m_collected[i]), {.at = {250, 400}, .z = 1});
        if (m_slots[i].icon) m_slots[i].icon->setVisible(false);
    }
}

void SummonReveal::playSummoning(std::string_view movement) {
    // All four play the same movement together, but only the end of m_driver's moves the show on.
    for (CEffect* effect : {m_driver, m_lights[0], m_lights[1], m_circle}) {
        effect->play(movement, CAnim::kOnce);
        effect->setVisible(true);
    }
}

bool SummonReveal::onMovementComplete(const CAnim* anim, std::string_view movement) {
    for (const Banner& banner : m_banners) {
        if (anim != banner.word) continue;
        banner.word->setVisible(false);
        banner.companion->setVisible(false);
    }
    if (anim != m_driver) return false;

    // The gathering is over, so the same effects burst while the units appear. False tells the
    // caller that the show still runs.
    if (movement == kGathering) {
        playSummoning(kBursting);
        showUnits();
        return false;
    }
    m_circle->setVisible(false);
    showBanner();
    return true;
}

void SummonReveal::showUnits() {
    if (m_figure) m_figure->setVisible(true);
    for (std::size_t i = 0; i < kTenDraws; ++i) {
        Node* icon = m_slots[i].icon.get();
        if (!icon) continue;
        icon->setVisible(true);
        // The icons fly out from their common starting point, and each sparkle waits for its
        // icon's move to end because it is placed by the icon's final position.
        icon->runAction(act::sequence({act::moveTo(0.35f, GetScreenPos({kIconCorners[i], kIconSize})),
                                       act::call([this, i] { Action10End(i); })}));
    }
}

void SummonReveal::Action10End(std::size_t index) {
    const Slot& slot = m_slots[index];
    slot.sparkle->setPosition(slot.icon->getPosition() - Point(0, 80));
    slot.sparkle->play(kGathering, CAnim::kOnce);
    slot.sparkle->setVisible(m_collected[index].base.quality == kQualityS);
}

void SummonReveal::showBanner() {
    const unsigned quality = qualityOf(m_shown);
    // A unit missing from the table has quality 0 and gets no banner, and the check also keeps the
    // index below within m_banners.
    if (quality < kQualityC || quality > kQualityS) return;
    m_banners[quality - kQualityC].word->showOnce();
    m_banners[quality - kQualityC].companion->showOnce();
}

const ObjectUnitInfo* SummonReveal::unitAt(Point point) const {
    // A single draw puts nothing in m_collected, so it has no unit to be found here.
    for (std::size_t i = 0; i < m_collected.size(); ++i) {
        if (m_slots[i].icon && GetNodeRect(m_slots[i].icon).contains(point)) return &m_collected[i];
    }
    return nullptr;
}

}  // namespace kavo
