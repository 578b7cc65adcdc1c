// The animated figure of a hero, a monster or an object on the road. It plays an attack or a skill as a chain of
// movements, makes its targets flinch, and reports each step to its screen's `callback_avatar`.
#pragma once

#include <span>
#include <vector>

#include "armature/CAnim.h"
#include "core/data/tables/ResourceTables.h"

namespace kavo {

class CAvtEffect;

// A skill is played in magic form, with the movements that serve every skill, or in skill form, with its own.
enum class FigureState {
    Idle,
    Running,
    Ready,
    Attacking,
    ActiveMagic,
    PassiveMagic,
    ActiveSkill,
    PassiveSkill,
    Hurt,
    Winning,
    Losing,
    LyingBeaten,
    Opening,
    Closing,
    Touched,
};

// A hit follows every movement of a chain but the last and carries that movement's number. The end carries 0 when
// the chain has only one movement, whose hit it then is, and otherwise kNoHit.
enum FigureEvent : unsigned {
    kAttackHit,
    kAttackEnd,
    kActiveMagicHit,
    kPassiveMagicHit,
    kActiveMagicEnd,
    kPassiveMagicEnd,
    kActiveSkillHit,
    kPassiveSkillHit,
    kActiveSkillEnd,
    kPassiveSkillEnd,
};
inline constexpr int kNoHit = -1;

class CAvatar : public CAnim {
public:
    using Targets = std::vector<CAvatar*>;

    // No figure's `create` gives null: one without a resource record has no armature, and shows and plays nothing.
    // The figure appears on the current animation layer; hand it to that screen's `addAnim`.
    static Ref<CAvatar> create(std::uint32_t id, FigureKind kind = FigureKind::Hero, float scale = 1);

    FigureState state() const { return m_state; }
    bool isIdle() const { return m_state == FigureState::Idle; }

    // Each plays its movement and takes the matching state. A movement that the figure lacks changes nothing, so
    // that nobody waits for its end.
    void playIdle();
    void playRun();
    // Level 0 plays once and the others loop. A level beyond the figure's last plays that one.
    void playReady(int level);
    void playHurt();
    // Idle follows by itself.
    void playWin();
    // The figure then stays lying.
    void playLose();
    void playLoseIdle();
    void playOpen();
    void playClose();
    void playTouch();

    void setTargets(const Targets& targets);
    void playAttack(const Targets& targets);
    // Without targets a skill is always played in magic form.
    void playActiveSkill(const Targets& targets, bool skillForm);
    void playPassiveSkill(const Targets& targets, bool skillForm);

    // Whether a reported event brings its chain's last hit, the moment for the numbers.
    bool isLastHit(unsigned event, int index) const;

    // Tests of a movement event.
    bool isReadyComplete(std::string_view type, std::string_view movement, int level) const;
    bool isReadyLoopComplete(std::string_view type, std::string_view movement, int level) const;
    static bool isIdleLoopComplete(std::string_view type, std::string_view movement);
    static bool isRunLoopComplete(std::string_view type, std::string_view movement);
    static bool isHurtComplete(std::string_view type, std::string_view movement);
    static bool isWinComplete(std::string_view type, std::string_view movement);
    static bool isLoseComplete(std::string_view type, std::string_view movement);
    // The movement loops, so this is the end of each of its rounds.
    static bool isLoseIdleComplete(std::string_view type, std::string_view movement);
    static bool isItemOpenComplete(std::string_view type, std::string_view movement);
    static bool isItemCloseComplete(std::string_view type, std::string_view movement);
    static bool isBuffTouchComplete(std::string_view type, std::string_view movement);

    void onMovementEvent(Armature* armature, std::string_view type, std::string_view movement) override;

    // The figure's effect set, for whoever makes one.
    Ref<CAvtEffect> effects;

protected:
    template <class Figure>
    static Ref<Figure> make(std::uint32_t id, FigureKind kind, float scale) {
        Ref<Figure> figure = makeRef<Figure>();
        figure->createAvatar(id, kind);
        figure->refreshAnimationNum();
        figure->setScale(scale);
        return figure;
    }

private:
    using Movements = std::span<const std::string_view>;

    void createAvatar(std::uint32_t id, FigureKind kind);
    void refreshAnimationNum();

    void start(std::string_view movement, int loop, FigureState state);
    void startChain(const Targets& targets, FigureState state);
    void advanceChain(Movements movements, std::string_view completed);
    Movements movementsOf(FigureState state) const;
    void hurtTargets();
    void report(FigureEvent event, int index);

    FigureState m_state = FigureState::Idle;
    std::vector<WeakRef<CAvatar>> m_targets;
    Movements m_readyNames;
    Movements m_attackNames;
    Movements m_magicNames;
    Movements m_skillNames;
};

}  // namespace kavo
