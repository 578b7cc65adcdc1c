// Replays the fight against another player that FightBlock.h holds. The server has decided every number in it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "social/pvp/ArenaBanners.h"
#include "social/pvp/ArenaNumbers.h"
#include "social/pvp/ArenaTeam.h"
#include "ui/LayerDlg.h"

namespace kavo {

struct othuserinfo;

class CLayerArena : public LayerDlg {
public:
    static Ref<CLayerArena> create(const othuserinfo& opponent) { return makeInitialized<CLayerArena>(opponent); }
    bool init(const othuserinfo& opponent);

    // Runs once, when the victory's animation has ended; closing the playback is then up to the opener. After a
    // defeat, or without a handler, it closes itself.
    void setOnVictory(std::function<void()> handler) { m_onVictory = std::move(handler); }

    void callback_anim(CAnim* anim, std::string_view type, std::string_view movement) override;
    void callback_avatar(CAvatar* avatar, unsigned event, int hit) override;

private:
    struct Fighter {
        ArenaSide side;
        int slot;
    };
    struct Fall {
        Fighter winner;
        Fighter loser;
    };

    CAvtPlayer& figureOf(Fighter fighter) const { return m_teams[fighter.side].figure(fighter.slot); }
    std::vector<CAvtPlayer*> allFigures() const;
    std::vector<CAvtPlayer*> standingFigures() const;

    void Play();
    void playAction(const ArenaData& step, CAvtPlayer& actor, CAvtPlayer& target);
    void RefreshUI(const ArenaData& step);
    void showAftermath(Fighter fighter, std::uint32_t states, const ArenaData::Buffs& changes);
    void castPassiveSkill(const ArenaData& step, CAvtPlayer& actor, CAvtPlayer& target);
    void endPassiveSkill();
    void charge(const std::vector<CAvtPlayer*>& figures, std::function<void(CAvtPlayer&)> release);
    void showDamage();

    void onFigureMovement(CAvtPlayer& figure, std::string_view type, std::string_view movement);
    void awaitFigures();
    void check_AllIdle();
    void callback_playerAttackEnd();
    void beginRound(std::uint8_t round);
    void callback_AllAttackEnd();
    void onResultShown();
    void OnBtnBackClick();

    std::vector<ArenaTeam> m_teams;  // by ArenaSide
    std::optional<ArenaNumbers> m_numbers;
    std::optional<ArenaBanners> m_banners;
    Sprite* m_cutInBand = nullptr;
    Sprite* m_cutInStreak = nullptr;
    std::function<void()> m_onVictory;

    std::optional<std::uint8_t> m_round;
    std::optional<Fall> m_fall;  // still to be shown
    bool m_awaitingFigures = false;
    bool m_finishAppended = false;
    bool m_ended = false;
    bool m_resultShown = false;
};

}  // namespace kavo
