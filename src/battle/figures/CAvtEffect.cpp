/*
 * Loads the effects and sounds that accompany one figure and plays them on demand.
 * `createAvtEffect` reads them from the unit's record, the skills' records and a few fixed names,
 * then gathers every effect found in `m_all`. That list is what `push_in` hands to the layer and
 * what placing and scaling run over. The play methods make an effect visible and start it, and
 * `callback_anim` hides it again when it completes, except for the glows, which go on in a loop.
 * An effect missing from the records stays null and is passed over when played.
 */
#include "battle/figures/CAvtEffect.h"

#include "battle/figures/MovementGroup.h"
#include "battle/rules/SkillQueries.h"
#include "ui/ILayer.h"
#include "ui/auto_play_audio.h"

namespace kavo {
namespace {

// Positions in a unit's resource record. Hits and sounds take five each.
enum UnitName : std::size_t {
    kReadyName = 4,
    kAttackReadyName = 5,
    kAttackName = 6,
    // The third attack hit, number 2, reads name 7 + 2 = 9, and the five names end at 11, just
    // before the cast.
    kAttackHitNames = 7,
    kCastName = 12,
    kSkillHitNames = 13,
    kExtraName = 18,
    kHitSoundNames = 19,
    kSecondHitSoundNames = 24,
};

// And in a skill's.
enum SkillName : std::size_t { kOwnCastName = 3, kOwnHitNames = 4, kOwnSoundNames = 9 };

constexpr std::string_view kAttackPartNames[]{"attack_effect_1", "attack_effect_2", "attack_effect_3",
                                              "attack_effect_4", "attack_effect_5", "attack_effect_6"};
// In the order of StatusMark.
constexpr std::string_view kGlowNames[]{"skill_90088_c1", "skill_90156_c1", "skill_90152_c1", "skill_90009_c1"};

constexpr std::string_view kReadyMovement = "ready_effect";
constexpr std::string_view kHurtMovement = "hurt_effect";

void readEffects(std::span<Ref<CEffect>> effects, const zhanhunziyuaninfo& resource, std::size_t firstName) {
    for (Ref<CEffect>& effect : effects) effect = CEffect::read(resource.name(firstName++));
}

void readSounds(std::span<std::string> sounds, const zhanhunziyuaninfo& resource, std::size_t firstName) {
    for (std::string& sound : sounds) sound = resource.name(firstName++);
}

// Leaves out the missing ones.
void append(std::vector<CEffect*>& list, std::span<const Ref<CEffect>> effects) {
    for (const Ref<CEffect>& effect : effects) {
        if (effect) list.push_back(effect.get());
    }
}

void place(std::span<const Ref<CEffect>> effects, Point position) {
    for (const Ref<CEffect>& effect : effects) {
        if (effect) effect->setPosition(position);
    }
}

void setDepth(std::span<const Ref<CEffect>> effects, int z) {
    for (const Ref<CEffect>& effect : effects) {
        if (effect) effect->setZOrder(z);
    }
}

// Visibility has to be set each time, because `callback_anim` hides an effect once it has played.
void show(const Ref<CEffect>& effect, std::string_view movement, int loop = CAnim::kOnce) {
    if (!effect) return;
    effect->setVisible(true);
    effect->play(movement, loop);
}

void hide(const Ref<CEffect>& effect) {
    if (!effect) return;
    effect->setVisible(false);
    effect->stop();
}

void playHitSound(const std::string& name) {
    if (!name.empty()) playSound("music/" + name);
}

}  // namespace

Ref<CAvtEffect> CAvtEffect::createAvtEffect(std::uint32_t id, SkillIds skills, FigureKind kind) {
    Ref<CAvtEffect> set = makeRef<CAvtEffect>();
    const zhanhunziyuaninfo* unit = getUnitResource(id, kind);
    if (unit) set->loadUnit(*unit);
    // A missing unit record does not stop the skills from loading; they only lose the unit's hit
    // effects as a substitute.
    for (std::size_t i = 0; i < skills.size(); ++i) set->m_skills[i].load(skills[i], unit);
    set->m_readyFlash = CEffect::read("readyflash_eft");
    for (std::size_t i = 0; i < set->m_glows.size(); ++i) set->m_glows[i] = CEffect::read(kGlowNames[i]);
    // Must follow all loading: the list holds plain pointers taken now, so an effect read later
    // would be neither added to the layer nor placed nor scaled. The members keep the effects
    // alive.
    set->m_all = set->allEffects();
    set->refreshAnimationNum();
    return set;
}

Ref<CAvtEffect> CAvtEffect::create(const ObjectUnitInfo& unit) {
    return createAvtEffect(unit.base.unitId, {unit.skillId, unit.skillId2});
}

void CAvtEffect::loadUnit(const zhanhunziyuaninfo& unit) {
    m_ready = CEffect::read(unit.name(kReadyName));
    m_attackReady = CEffect::read(unit.name(kAttackReadyName));
    m_attack = CEffect::read(unit.name(kAttackName));
    readEffects(m_attackHits, unit, kAttackHitNames);
    m_cast = CEffect::read(unit.name(kCastName));
    readEffects(m_skillHits, unit, kSkillHitNames);
    m_extra = CEffect::read(unit.name(kExtraName));
    readSounds(m_hitSounds, unit, kHitSoundNames);
    readSounds(m_secondHitSounds, unit, kSecondHitSoundNames);
}

void CAvtEffect::Skill::load(std::uint32_t id, const zhanhunziyuaninfo* unit) {
    // Set before the resource test, so that a skill without a record still knows whom it hits and
    // can fall back on the unit's own hit effects and sounds.
    hitsEnemy = IsSkill2Enemy(id);
    helpsTeam = IsSkill2Team(id);
    const zhanhunziyuaninfo* resource = getSkillResource(id);
    if (!resource) return;

    cast = CEffect::read(resource->name(kOwnCastName));
    readSounds(sounds, *resource, kOwnSoundNames);
    if (!isPartyWide()) {
        readEffects(hits, *resource, kOwnHitNames);
        return;
    }
    // Each entry needs effects of its own, since `playSkillHurtEffect` shows them all at once.
    for (HitEffects& effects : teamHits) {
        readEffects(effects, *resource, kOwnHitNames);
        for (std::size_t hit = 0; unit && hit < kMaxHits; ++hit) {
            // Gaps are filled from the unit here, at loading: a missing hit 1 reads the unit's
            // name 13 + 1 = 14. Other skills find their substitute only when the hit is played.
            if (!effects[hit]) effects[hit] = CEffect::read(unit->name(kSkillHitNames + hit));
        }
    }
}

// Without an attack effect the parts stay empty, and `playAttackEffect` then does nothing.
void CAvtEffect::refreshAnimationNum() {
    if (m_attack) m_attackParts = movementsOfGroup(*m_attack, kAttackPartNames);
}

CAvtEffect::Effects CAvtEffect::unitEffects() const {
    Effects list;
    append(list, std::array{m_ready, m_attackReady, m_attack, m_cast, m_extra});
    append(list, m_attackHits);
    append(list, m_skillHits);
    return list;
}

CAvtEffect::Effects CAvtEffect::allEffects() const {
    Effects list = unitEffects();
    for (const Skill& each : m_skills) {
        append(list, std::array{each.cast});
        append(list, each.hits);
        for (const HitEffects& effects : each.teamHits) append(list, effects);
    }
    append(list, std::array{m_readyFlash});
    append(list, m_glows);
    return list;
}

void CAvtEffect::push_in(ILayer& layer) {
    for (CEffect* effect : m_all) layer.addAnim(Effect(effect));
}

void CAvtEffect::callback_anim(CAnim* anim, std::string_view type, std::string_view /*movement*/) {
    // Only a final completion counts, and only for an effect of this set.
    if (!CAnim::isComplete(type) || std::ranges::find(m_all, anim) == m_all.end()) return;
    const auto glow = std::ranges::find(m_glows, anim, &Effect::get);
    if (glow != m_glows.end()) {
        // A glow opens with its one-time movement and then stays on in this loop until it is
        // switched off.
        show(*glow, "hurt_effect_idle", CAnim::kLoop);
    } else {
        anim->setVisible(false);
    }
}

void CAvtEffect::setPosition(Point owner, Point target) {
    // Everything goes to the owner first, and the effects that land on the enemy are then moved to
    // the target. The reverse order would bring them back. Hits of a skill that does not strike
    // the enemy stay with the owner.
    for (CEffect* effect : m_all) effect->setPosition(owner);
    place(m_attackHits, target);
    place(m_skillHits, target);
    for (const Skill& each : m_skills) {
        if (each.hitsEnemy) place(each.hits, target);
    }
}

void CAvtEffect::setPosition(std::size_t slot, std::span<const Point, kTeamSize> party, Point target) {
    setPosition(party[slot], target);
}

void CAvtEffect::setScale(float scaleX, float scaleY) {
    // The scale is kept without the mirroring, so that `setMonsterInfo` can apply it again without
    // flipping twice. A scale of 0.8 shows as -0.8 while mirrored and as 0.8 once a null or
    // unmirrored monster is set.
    m_scale = {scaleX, scaleY};
    for (CEffect* effect : m_all) effect->setScale(m_mirrored ? -scaleX : scaleX, scaleY);
}

void CAvtEffect::setMonsterInfo(const MonsterInfo* monster) {
    m_mirrored = monster && monster->mirrored;
    setScale(m_scale.x, m_scale.y);
}

void CAvtEffect::Skill::setZOrder(int z) const {
    if (cast) cast->setZOrder(z);
    setDepth(hits, z + 1);
    for (const HitEffects& effects : teamHits) setDepth(effects, z + 1);
}

// Hits lie one level above the rest: with z = 10 the casts and glows are at 10 and the hits at 11.
void CAvtEffect::setZOrder(int z) {
    setDepth(std::array{m_ready, m_attackReady, m_attack, m_cast, m_extra, m_readyFlash}, z);
    setDepth(m_glows, z);
    setDepth(m_attackHits, z + 1);
    setDepth(m_skillHits, z + 1);
    for (const Skill& each : m_skills) each.setZOrder(z);
}

// Moves the passive skill together with the unit's effects that may stand in for its own. The
// unit's skill hits go to z itself here, while the skill's own hits go to z + 1.
void CAvtEffect::setPassiveSkillEftZOrder(int z) {
    skill(false).setZOrder(z);
    setDepth(std::array{m_cast, m_readyFlash}, z);
    setDepth(m_skillHits, z);
    setDepth(m_glows, z);
}

// Covers the unit's own effects only; skill effects, the ready flash and the glows keep their
// visibility.
void CAvtEffect::setVisible(bool visible) {
    for (CEffect* effect : unitEffects()) effect->setVisible(visible);
}

void CAvtEffect::playReadyEffect() {
    show(m_ready, kReadyMovement);
}

void CAvtEffect::playAttackReadyEffect() {
    show(m_attackReady, "attackready_effect", CAnim::kLoop);
}

void CAvtEffect::stopAttackReadyEffect() {
    hide(m_attackReady);
}

void CAvtEffect::playAttackEffect(int part) {
    if (part >= 0 && part < std::ssize(m_attackParts)) show(m_attack, m_attackParts[part]);
}

void CAvtEffect::playAttackHurtEffect(int hit) {
    // Also drops the kNoHit, -1, that the end of a longer chain carries.
    if (hit < 0 || hit >= kMaxHits) return;
    show(m_attackHits[hit], kHurtMovement);
    playHitSound(m_hitSounds[hit]);
    playHitSound(m_secondHitSounds[hit]);
}

void CAvtEffect::playSkillEffect(bool active) {
    const Effect& own = skill(active).cast;
    show(own ? own : m_cast, "cast_effect");
}

void CAvtEffect::playSkillHurtEffect(bool active, int hit) {
    if (hit < 0 || hit >= kMaxHits) return;
    const Skill& played = skill(active);
    if (played.isPartyWide()) {
        for (const HitEffects& effects : played.teamHits) show(effects[hit], kHurtMovement);
    } else {
        // The unit's hit effect stands in only for a skill that strikes the enemy. Any other skill
        // without an effect for this hit shows nothing.
        show(!played.hits[hit] && played.hitsEnemy ? m_skillHits[hit] : played.hits[hit], kHurtMovement);
    }
    playHitSound(played.sounds[hit].empty() && played.hitsEnemy ? m_hitSounds[hit] : played.sounds[hit]);
    // The second sound comes from the unit for every skill, whether or not the first was the
    // skill's own.
    playHitSound(m_secondHitSounds[hit]);
}

void CAvtEffect::playPassiveSkillActiveEffect() {
    show(m_readyFlash, kReadyMovement);
}

void CAvtEffect::setCombatBuffEffect(StatusMark mark, bool on) {
    const auto index = static_cast<std::size_t>(mark);
    if (index >= m_glows.size()) return;
    // Remembered apart from the visibility, so that `reshowAllCombatBuffEffect` can tell which
    // glows to bring back after all were hidden.
    m_glowOn[index] = on;
    if (on) {
        show(m_glows[index], kHurtMovement);
    } else {
        hide(m_glows[index]);
    }
}

void CAvtEffect::hideAllCombatBuffEffect() {
    for (const Effect& glow : m_glows) glow->setVisible(false);
}

// Only makes the glows visible again and does not restart their movement.
void CAvtEffect::reshowAllCombatBuffEffect() {
    for (std::size_t i = 0; i < m_glows.size(); ++i) {
        if (m_glowOn[i]) m_glows[i]->setVisible(true);
    }
}

}  // namespace kavo
