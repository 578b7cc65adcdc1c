/*
 * Turns a task's id into a change of screen. goToTask groups the tasks by destination: the map,
 * the social hub, or a screen that the main state opens directly. For the map and the hub the
 * layer is changed first, and only then is the new screen fetched and told which of its parts to
 * open. Without a main state nothing happens.
 */
#include "shop/daily/TaskShortcuts.h"

#include "battle/BattleStart.h"
#include "main/CStateMain.h"
#include "shop/daily/TaskId.h"
#include "social/LayerSheJiao.h"
#include "world/map/CLayerMap.h"

namespace kavo {
namespace {

void goToMap(CStateMain& state, TaskId task, std::int32_t openActivity) {
    // Or the map would reopen the screen of the last battle.
    g_nCombatMapID = 0;
    state.ChangeLayer(LAYER_MAP);
    // Fetched after the change of layer, since it is the new screen that is wanted. It is null if
    // the map is not the current screen, and then the shortcut ends here.
    auto* map = state.screen<CLayerMap>();
    if (!map) return;
    // StoryBattle and Sweep match none of these tests, so their shortcut ends on the map itself.
    // openActivity matters to the activity dungeon alone.
    if (task == TaskId::ActivityDungeon) map->EnterActivityByType(openActivity);
    if (task == TaskId::Tower) map->EnterTower();
    if (task == TaskId::Cooperation) map->EnterHezuo();
    if (task == TaskId::WorldBoss) map->EnterWorldBoss();
    if (task == TaskId::Elite) map->showEliteChallengeView();
}

void goToSocialHub(CStateMain& state, TaskId task) {
    // The spa's shortcut leaves the main bar as it is.
    task == TaskId::Bathe ? state.ChangeLayer(LAYER_SOCIAL) : state.goTo(LAYER_SOCIAL);
    // As with the map, the hub exists as the current screen only after the change above.
    auto* hub = state.screen<LayerSheJiao>();
    if (!hub) return;
    if (task == TaskId::Bathe) hub->goSwimming();
    if (task == TaskId::Alchemy) hub->goGetGold();
    if (task == TaskId::Mine) hub->goMining();
    if (task == TaskId::GiveStamina) hub->GoFriendList();
}

}  // namespace

void goToTask(std::uint32_t taskId, std::int32_t openActivity) {
    CStateMain* state = mainState();
    if (!state) return;
    using enum TaskId;
    // The enum has the id's own type underneath, so any id converts. One without an enumerator
    // matches no case and leaves the player where they are.
    switch (const TaskId task{taskId}) {
        case StoryBattle:
        case ActivityDungeon:
        case Tower:
        case Cooperation:
        case WorldBoss:
        case Sweep:
        case Elite: goToMap(*state, task, openActivity); break;
        case Bathe:
        case Alchemy:
        case Mine:
        case GiveStamina: goToSocialHub(*state, task); break;
        case Divine: state->OpenFuwen(); break;
        case LearnSkill: state->OpenSoulSkill(); break;
        case EvolveUnit: state->OpenSoulLevelup(); break;
        case LevelUpUnit:
        case SellUnit:
        case DecomposeUnit: state->OpenZhanhun(); break;
        case StrengthenWeapon:
        case EvolveWeapon: state->OpenEquipChange(); break;
        case DragonFight: state->ChangeLayer(LAYER_DRAGON); break;
        case Summon: state->ChangeLayer(LAYER_SHOP); break;
    }
}

}  // namespace kavo
