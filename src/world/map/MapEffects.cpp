/*
 * Places the looping animations of the world map and switches them with the page. build creates
 * them all at once; afterwards refreshMapEft picks those of one page by visibility. The map holds
 * the effects as children while this class keeps bare pointers to them, so none may be removed
 * from the map while it is in use.
 */
#include "world/map/MapEffects.h"

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "ui/ILayer.h"
#include "world/map/MapGeography.h"

namespace kavo {
namespace {

constexpr int kEffectZ = 100;

// One row makes one effect, so a name may recur with different positions. Pages without rows show
// no effects.
struct PageEffect {
    int page;
    std::string_view name;
    Point at;
};

// Shuibo are ripples, qizi a flag, fuwen runes, guangdian points of light, yanjiang lava and zhaozhe a swamp.
constexpr PageEffect kPageEffects[] = {
    {1, "map_effct3_shuibo1", {50, 570}},     {1, "map_effct3_shuibo1", {130, 580}},
    {1, "map_effct3_shuibo1", {180, 520}},    {1, "map_effct3_shuibo1", {350, 260}},
    {1, "map_effct3_shuibo1", {280, 230}},    {1, "map_effct3_qizi", {50, 570}},
    {1, "map_effct3_fuwen1", {50, 567}},      {1, "map_effct3_shuibo3", {190, 620}},
    {1, "map_effct3_shuibo2", {40, 620}},     {2, "map_effct4_boat", {140, 470}},
    {2, "map_effct4_guangdian3", {84, 603}},  {2, "map_effct4_yanjiang5", {37, 285}},
    {2, "map_effct4_guangdian1", {406, 495}}, {2, "map_effct4_zhaozhe1", {228, 220}},
    {2, "map_effct4_yanjiang", {142, 240}},   {2, "map_effct4_yanjiang1", {145, 260}},
    {3, "map3_effect_1", {0, 800}},           {3, "map3_effect_2", {0, 800}},
    {3, "map3_effect_3", {0, 800}},           {3, "map3_effect_5", {0, 800}},
};

// Two clouds cross the map while it waits for the first results, one after the other.
void addDriftingEffects(ILayer& map, std::vector<CEffect*>& drifting) {
    constexpr Point kStart{140, 350};
    constexpr Point kEnd{840, 650};
    constexpr float kCrossingSeconds = 15;
    constexpr float kPauseSeconds = 10;
    const auto crossing = [&] {
        // The move of zero seconds puts the cloud back at the start. Without it the next round
        // would move from the end to the end, and the cloud would stand still.
        return std::vector<Ref<Action>>{act::moveTo(kCrossingSeconds, kEnd), act::moveTo(0, kStart)};
    };
    std::vector<Ref<Action>> first = crossing();
    first.push_back(act::delay(kPauseSeconds));
    std::vector<Ref<Action>> second = crossing();
    // Both rounds last 25 seconds, which keeps the clouds in step. The first crosses from second 0
    // to 15, the second from 10 to 25.
    second.insert(second.begin(), act::delay(kPauseSeconds));

    for (auto&& [name, steps] : {std::pair{"map_effct", std::move(first)}, {"map_effct1", std::move(second)}}) {
        CEffect* effect = map.addAnim(CEffect::read(name));
        effect->setPosition(kStart);
        effect->setZOrder(kEffectZ);
        effect->showLooping();
        effect->runAction(act::repeatForever(act::sequence(steps)));
        drifting.push_back(effect);
    }
}

}  // namespace

void MapEffects::build(ILayer& map) {
    addDriftingEffects(map, m_drifting);
    for (const auto& [page, name, at] : kPageEffects) {
        CEffect* effect = map.addAnim(CEffect::read(name));
        effect->setPosition(at);
        effect->setZOrder(kEffectZ);
        m_effects.push_back({page, effect});
    }
}

void MapEffects::hide() {
    // Leaves the drifting clouds alone, so they can go on while the effects of the pages are
    // hidden.
    for (const Placed& placed : m_effects) placed.effect->setVisible(false);
}

void MapEffects::refreshMapEft(int page) {
    hide();
    // Nothing here shows the clouds again, so the first refresh ends them for good.
    for (CEffect* effect : m_drifting) effect->setVisible(false);
    for (const auto& [itsPage, effect] : m_effects) {
        if (itsPage != page) continue;
        // The effects of the last chapter page are started with showLooping, those of the other
        // pages by the name of their movement.
        if (page == kLastChapterPage) {
            effect->showLooping();
        } else {
            effect->setVisible(true);
            effect->play("map_effct", CAnim::kLoop);
        }
    }
}

}  // namespace kavo
