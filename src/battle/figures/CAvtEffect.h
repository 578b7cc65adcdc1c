// The effects and sounds that go with one unit and its two skills. Any of them may be missing and is then skipped.
//
//     figure->effects = CAvtEffect::create(unit);
//     figure->effects->push_in(*this);
//     figure->effects->setPosition(place, enemyPlace);
//
// The screen passes its movement events on to `callback_anim`.
#pragma once

#include <array>
#include <span>

#include "armature/CEffect.h"
#include "battle/rules/SkillListener.h"
#include "core/data/tables/ResourceTables.h"
#include "roster/ObjectUnitInfo.h"

namespace kavo {

struct MonsterInfo;

class CAvtEffect : public Object {
public:
    // The active skill, then the passive one.
    using SkillIds = std::array<std::uint32_t, 2>;

    // Never null. The effects appear, hidden, on the current animation layer.
    static Ref<CAvtEffect> createAvtEffect(std::uint32_t id, SkillIds skills = {}, FigureKind kind = FigureKind::Hero);
    static Ref<CAvtEffect> create(const ObjectUnitInfo& unit);

    // Enters every effect in the screen's animation list, which also makes it report there.
    void push_in(ILayer& layer);
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movement);

    void setPosition(Point owner, Point target);
    // For the hero in `slot`. Party-wide effects appear on the hero who casts them.
    void setPosition(std::size_t slot, std::span<const Point, kTeamSize> party, Point target);
    void setScale(float scaleX, float scaleY);
    // The effects of a mirrored monster are mirrored too.
    void setMonsterInfo(const MonsterInfo* monster);
    // Hits go one above `z`.
    void setZOrder(int z);
    // The same for what a passive skill shows, which has to rise above its cut-in.
    void setPassiveSkillEftZOrder(int z);
    int getPassiveSkillEftZOrder() const { return m_readyFlash->getZOrder(); }
    // Of the unit's own effects, not those of its skills.
    void setVisible(bool visible);

    void playReadyEffect();
    void playAttackReadyEffect();
    void stopAttackReadyEffect();
    // A part or hit that the set lacks plays nothing.
    void playAttackEffect(int part);
    void playAttackHurtEffect(int hit);
    void playSkillEffect(bool active);
    void playSkillHurtEffect(bool active, int hit);
    void playPassiveSkillActiveEffect();

    // The glow of a timed state, which lasts until it is switched off.
    void setCombatBuffEffect(StatusMark mark, bool on);
    // The glows are hidden on the road, and those still on come back with the next fight.
    void hideAllCombatBuffEffect();
    void reshowAllCombatBuffEffect();

private:
    static constexpr int kMaxHits = 5;

    using Effect = Ref<CEffect>;
    using HitEffects = std::array<Effect, kMaxHits>;
    using HitSounds = std::array<std::string, kMaxHits>;
    using Effects = std::vector<CEffect*>;

    struct Skill {
        void load(std::uint32_t id, const zhanhunziyuaninfo* unit);
        bool isPartyWide() const { return helpsTeam && !hitsEnemy; }
        void setZOrder(int z) const;

        bool hitsEnemy = false;
        bool helpsTeam = false;
        Effect cast;
        HitEffects hits;
        std::array<HitEffects, kTeamSize> teamHits;  // one for each party place, all on the caster
        HitSounds sounds;
    };

    void loadUnit(const zhanhunziyuaninfo& unit);
    void refreshAnimationNum();
    const Skill& skill(bool active) const { return m_skills[active ? 0 : 1]; }
    Effects unitEffects() const;
    Effects allEffects() const;

    Effect m_ready;
    Effect m_attackReady;
    Effect m_attack;
    HitEffects m_attackHits;
    // For the skills that have none of their own.
    Effect m_cast;
    HitEffects m_skillHits;
    Effect m_extra;
    std::span<const std::string_view> m_attackParts;
    HitSounds m_hitSounds;
    HitSounds m_secondHitSounds;

    std::array<Skill, 2> m_skills;
    Effect m_readyFlash;
    std::array<Effect, std::size(kStatusMarks)> m_glows;
    std::array<bool, std::size(kStatusMarks)> m_glowOn{};
    Effects m_all;  // every effect that exists

    Point m_scale{1, 1};
    bool m_mirrored = false;
};

}  // namespace kavo
