// The level-up and evolution panels of the war-soul list. They take the place of its grid, which comes back while
// their target or their materials are picked.
#pragma once

#include <array>

#include "roster/growth/GrowthRules.h"
#include "roster/growth/GrowthStage.h"
#include "roster/list/SoulListing.h"

namespace kavo {

class CEffect;
class Packet;

enum class GrowthMode { None, LevelUp, Evolution };

class GrowthPanels {
public:
    // The list binds the target and material buttons.
    enum Button { kTargetButton = 107000, kFirstMaterialButton = 107201, kAutoSelectButton = 107500 };

    explicit GrowthPanels(ILayer& screen);

    GrowthMode mode() const { return m_mode; }
    GrowthPick pick() const { return m_pick; }
    std::uint32_t target() const { return m_target; }

    // Starts afresh, with no target.
    void open(GrowthMode mode);
    void beginTargetPick();
    void beginMaterialPick();
    // With no picks, everything stays as it was.
    void endPick(const std::vector<std::uint32_t>& picks);

    void onLevelUpReply(Packet& packet);
    void onUnitUpdated();
    void onEvolveReply(Packet& packet);

private:
    bool isShown(GrowthMode mode) const { return m_mode == mode && m_pick == GrowthPick::None; }
    const ObjectUnitInfo* targetUnit() const;

    void show();
    void showTargetAndSlots(bool shown, const ObjectUnitInfo* target);
    void showLevelUp(const ObjectUnitInfo* target);
    void showEvolution(const ObjectUnitInfo* target);
    void showResult();
    void showLevelsGained(const ObjectUnitInfo& before, const ObjectUnitInfo& after);
    void onLevelledUp(std::uint32_t levelledUid);
    void onGrown(std::uint32_t evolveExp);
    void onEvolved(std::uint32_t newUnitId);

    void OnBtnAutoSelectClicked();
    void OnBtnStartShengjiClicked();
    void OnBtnStartJinhuaClicked();
    static void OnBtnUpRuleClicked();
    static void OnBtnEvoRuleClicked();

    ILayer& m_screen;
    GrowthStage m_stage;
    Node* m_projectionBar;
    Node* m_levelBar;
    Node* m_evolutionBar;
    std::array<CEffect*, 2> m_levelUpEffects;
    GrowthMode m_mode = GrowthMode::None;
    GrowthPick m_pick = GrowthPick::None;
    std::uint32_t m_target = 0;
    std::vector<std::uint32_t> m_materials;
    std::uint32_t m_projectedGain = 0;
    bool m_levelUpSent = false;
};

}  // namespace kavo
