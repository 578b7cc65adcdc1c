// The sub-layers of the battle screen. Each value is the layer's z-order.
#pragma once

namespace kavo {

enum class BattleLayer {
    Road = 0,
    Weather = 19,
    Hud = 20,
    Board = 21,
    MoveCards = 22,
    Previews = 23,
    CombatCards = 24,
    Hints = 25,
    CardEffects = 26,
    StatusIcons = 29,
    Overlay = 30,
    SkillPanels = 31,
    PartyLife = 32,
    AutoButton = 33,
    Banners = 89,
    Options = 90,
    CutInBackdrop = 99,
    CutInFlash = 100,
    CutInHeroes = 101,
    CutInTexts = 102,
    Numbers = 130,
    Result = 255,
    Statistics = 256,
    Rewards = 257,
    Failure = 258,
    Clock = 260,
    Dialogs = 270,  // the options, view-loot, quit and death panels: over the clock, which would hide their buttons
    Title = 300,
    BossTalk = 400,
    Cover = 512,
};

}  // namespace kavo
