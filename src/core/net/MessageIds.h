// The id of every message between the client and the game server. A reply carries the id of its request.
#pragma once

#include "core/net/MessageId.h"

namespace kavo::msg {

// Connection, login and table download
inline constexpr MessageId Hello{0, 0};
// The main byte is the high half of the value a `switch` sees, so with main 0 the value is just
// the sub byte: `Login` is 1 and `ServerList` 2. `Hello` is 0, which a default `MessageId` gives
// too.
inline constexpr MessageId Login{0, 1};
inline constexpr MessageId ServerList{0, 2};
inline constexpr MessageId EnterServer{0, 3};
inline constexpr MessageId TableVersions{0, 7};
inline constexpr MessageId TableChunk{0, 8};
inline constexpr MessageId Register{0, 9};
inline constexpr MessageId QuickRegister{0, 10};
// Sub bytes repeat from one main byte to the next, so neither byte is enough alone: {0, 107} is
// 107, while `MysteryShopOffers` {1, 107} is 256 + 107 = 363. `RequestTable` and `MysteryShopBuy`
// differ in the same way at 108.
inline constexpr MessageId ChooseServer{0, 107};
inline constexpr MessageId RequestTable{0, 108};

// The player
inline constexpr MessageId Profile{1, 2};
// Not to be mixed with `StaminaChanged` or `StaminaRegained`: in a `switch` the three are 260,
// 3607 and 769, so a case for one leaves the others unhandled.
inline constexpr MessageId Stamina{1, 4};
inline constexpr MessageId OtherPlayer{1, 5};
inline constexpr MessageId Prices{1, 16};
inline constexpr MessageId ChangeHeadIcon{1, 42};
inline constexpr MessageId CombatPower{1, 53};
inline constexpr MessageId MapResults{1, 79};
inline constexpr MessageId CombatPowerChanged{1, 80};
inline constexpr MessageId Money{1, 83};
inline constexpr MessageId SoulCapacity{1, 86};
inline constexpr MessageId WeaponCapacity{1, 88};
// Swapped, {1, 11} becomes {11, 1}, which is `ShopBuy`. Both orders are valid ids (267 and 2817),
// so the compiler cannot catch a main and a sub written the wrong way round.
inline constexpr MessageId MoneyOutdated{1, 11};  // asks the client to request `Money`
inline constexpr MessageId GoldSpent{1, 34};
// The groups follow features, not numbers. Main byte 14 returns under mail, war souls, fragments,
// items, equipment, daily tasks, gifts and limited events, so search the whole table before giving
// out a new sub byte.
inline constexpr MessageId CrystalsChanged{14, 11};
inline constexpr MessageId GoldChanged{14, 22};
inline constexpr MessageId StaminaChanged{14, 23};

// The opening and the guides
inline constexpr MessageId NameCharacter{1, 3};
inline constexpr MessageId ChooseFirstHero{1, 28};
inline constexpr MessageId ReportOpeningStep{1, 70};
inline constexpr MessageId OpeningStep{1, 71};
inline constexpr MessageId SaveGuides{1, 77};
inline constexpr MessageId FinishedGuides{1, 78};
// Main byte 4 is shared with the daily tasks, which use {4, 5} and {4, 6}; a handler that claimed
// the whole main byte would take both groups.
inline constexpr MessageId OpeningDone{4, 0};

// Notices pushed by the server
inline constexpr MessageId StaminaRegained{3, 1};
// Main byte 3 occurs in this group alone, so here a test of the main byte would be enough to
// recognise the group.
inline constexpr MessageId NoticeBoard{3, 2};
inline constexpr MessageId PricesChanged{3, 3};
inline constexpr MessageId Weather{3, 4};
inline constexpr MessageId WorldBossState{3, 5};
inline constexpr MessageId DragonFire{3, 7};

// Lobby and system menu
inline constexpr MessageId Handbook{1, 35};  // also lists the forge's candidates
inline constexpr MessageId RateGame{1, 99};
inline constexpr MessageId LobbyBadges{1, 101};
inline constexpr MessageId ClearLobbyBadge{1, 102};
inline constexpr MessageId RatingOffer{1, 110};
// Sub bytes above 127 are in use, so they must stay unsigned. Read through a signed char, 147
// would be -109, and `1 << 8 | -109` would give 65427 instead of 403.
inline constexpr MessageId FirstShareDone{1, 147};
inline constexpr MessageId ShareDone{1, 148};

// Mail
inline constexpr MessageId MailList{1, 36};
inline constexpr MessageId DeleteMail{1, 68};
inline constexpr MessageId ClaimMail{1, 69};
inline constexpr MessageId NewMail{14, 12};

// War souls
inline constexpr MessageId UnitList{1, 7};
inline constexpr MessageId LevelUpUnit{1, 13};
inline constexpr MessageId UnitUpdate{1, 49};
inline constexpr MessageId BuySoulSlots{1, 87};
inline constexpr MessageId SellUnits{1, 89};
// The group changes its main byte here. A test for main 1 would see `UnitList` and `UnitUpdate`
// but miss `UnitsRemoved`, which is 14 * 256 + 17 = 3601.
inline constexpr MessageId EvolveUnit{14, 16};
inline constexpr MessageId UnitsRemoved{14, 17};
inline constexpr MessageId UnitEvolveExp{14, 18};

// Teams and partners
inline constexpr MessageId ChangeLineup{1, 8};
inline constexpr MessageId Teams{1, 97};
inline constexpr MessageId SwitchTeam{1, 98};
inline constexpr MessageId Partners{1, 150};
// The highest sub byte in the table. Ids sort by main byte first, so {1, 151}, or 407, still comes
// before `BattleStart` {2, 0}, or 512.
inline constexpr MessageId SetPartner{1, 151};

// Summoning
inline constexpr MessageId Summon{1, 9};
inline constexpr MessageId SummonAltars{1, 25};
// An exception to the rule that a reply carries the id of its request: the ten results arrive as
// 265, and a handler keyed to 369 sees none of them.
inline constexpr MessageId SummonTen{1, 113};  // answered with ten `Summon` replies
inline constexpr MessageId FeaturedSummons{1, 116};
inline constexpr MessageId SummonByTicket{1, 127};

// Fragments
inline constexpr MessageId DecomposeUnit{1, 103};
inline constexpr MessageId ComposeUnit{1, 104};
inline constexpr MessageId Fragments{1, 105};
inline constexpr MessageId FragmentChanged{14, 25};

// Items
inline constexpr MessageId ItemCounts{1, 38};
inline constexpr MessageId ItemCountChanged{1, 52};
inline constexpr MessageId ItemBag{14, 1};
inline constexpr MessageId ItemChanged{14, 2};
// {14, 3} is not listed, so adding one to `ItemChanged` does not lead here.
inline constexpr MessageId ItemRemoved{14, 4};
inline constexpr MessageId UseItem{14, 21};

// Equipment
inline constexpr MessageId WeaponList{1, 21};
inline constexpr MessageId StrengthenWeapon{1, 22};
inline constexpr MessageId EvolveWeapon{1, 23};
inline constexpr MessageId EquipWeapon{1, 24};
inline constexpr MessageId SellWeapons{1, 90};
inline constexpr MessageId WeaponSalePrice{1, 91};
inline constexpr MessageId ForgeWeapon{14, 10};
inline constexpr MessageId WeaponChanged{14, 24};

// Rune stones
inline constexpr MessageId Stones{1, 40};
inline constexpr MessageId WearStone{1, 41};
// These four fill 64 to 67 completely. `SearchFriends` holds 63 and `DeleteMail` 68, so a further
// id for this group cannot sit next to them.
inline constexpr MessageId Divine{1, 64};
inline constexpr MessageId JumpDivination{1, 65};
inline constexpr MessageId FeedStone{1, 66};
inline constexpr MessageId ExchangeChips{1, 67};

// Talents and skills
inline constexpr MessageId SetTalents{1, 26};
inline constexpr MessageId Talents{1, 27};
inline constexpr MessageId ResetTalents{1, 33};
inline constexpr MessageId LearnSkill{1, 43};
inline constexpr MessageId SaveSkill{1, 44};
inline constexpr MessageId PendingSkill{1, 72};

// Summon beasts
inline constexpr MessageId Beasts{2, 4};
// Main byte 2 serves the beasts, the battles and the world boss together. The beasts hold 4 and 6
// to 8, and `WorldBossInfo` follows at once with 9.
inline constexpr MessageId PlaceBeast{2, 6};
inline constexpr MessageId BuyBeastCapacity{2, 7};
inline constexpr MessageId FeedBeast{2, 8};

// Training rooms
inline constexpr MessageId TrainingRooms{5, 0};
inline constexpr MessageId StartTraining{5, 1};
inline constexpr MessageId UpgradeTrainingRoom{5, 2};  // also opens a closed room
inline constexpr MessageId AccelerateTraining{5, 3};
inline constexpr MessageId FinishTraining{5, 4};

// Battle
inline constexpr MessageId BattleStart{2, 0};
inline constexpr MessageId BattleResult{2, 1};
inline constexpr MessageId QuitBattle{2, 2};
inline constexpr MessageId QuitBattlePaying{2, 3};
// {2, 13} falls inside the world boss run, between `WorldBossInspire` at 12 and `WorldBossWalker`
// at 14. A range test from 9 to 17 would take this message for one of the boss's.
inline constexpr MessageId WeaponsGained{2, 13};
inline constexpr MessageId Sweep{2, 18};
inline constexpr MessageId ClearRecords{1, 117};

// World boss
inline constexpr MessageId WorldBossInfo{2, 9};
inline constexpr MessageId WorldBossAttack{2, 10};
inline constexpr MessageId WorldBossClearCooldown{2, 11};
inline constexpr MessageId WorldBossInspire{2, 12};
inline constexpr MessageId WorldBossWalker{2, 14};
inline constexpr MessageId WorldBossDamage{2, 15};
inline constexpr MessageId WorldBossResult{2, 16};
inline constexpr MessageId WorldBossOwnResult{2, 17};

// Activity dungeons
inline constexpr MessageId MapChallenges{1, 114};
inline constexpr MessageId BuyMapChallenge{1, 115};
inline constexpr MessageId ActivityProgress{11, 3};
inline constexpr MessageId EnterActivity{11, 4};
inline constexpr MessageId BuyActivityAttack{11, 5};
inline constexpr MessageId BuyActivityDefence{11, 6};
inline constexpr MessageId OpenActivitiesChanged{11, 7};
inline constexpr MessageId OpenActivities{11, 8};
// `TowerState` follows directly at {11, 10}, and the shop has {11, 0} and {11, 1}. Three groups
// share main byte 11, so telling them apart needs the sub byte.
inline constexpr MessageId ActivityDifficulties{11, 9};

// Tower
inline constexpr MessageId TowerState{11, 10};
inline constexpr MessageId ResetTower{11, 11};
inline constexpr MessageId SweepTower{11, 12};
inline constexpr MessageId FinishTowerSweep{11, 13};

// Cooperation ("dispatch")
inline constexpr MessageId DispatchOffers{13, 0};
inline constexpr MessageId DispatchSetSlot{13, 1};
inline constexpr MessageId DispatchReward{13, 2};
inline constexpr MessageId DispatchRanking{13, 3};
inline constexpr MessageId DispatchState{13, 4};
inline constexpr MessageId DispatchBuyBuff{13, 5};
inline constexpr MessageId DispatchReset{13, 6};
inline constexpr MessageId DispatchNotes{13, 7};
inline constexpr MessageId DispatchStart{13, 8};

// Spa
inline constexpr MessageId SpaState{6, 0};
inline constexpr MessageId SpaBathe{6, 1};
inline constexpr MessageId SpaUpgrade{6, 2};
// Apart from this one, main byte 10 belongs to the sign-in group, whose sub bytes 0, 1, 2, 5, 6
// and 7 leave 3 out. Routing by main byte alone would hand this message to the sign-in.
inline constexpr MessageId ServerClock{10, 3};

// Mining
inline constexpr MessageId MiningState{7, 0};
// Main bytes 7 and 8 each serve a single group, with sub bytes counted from 0 without gaps: this
// is 7 * 256 + 1 = 1793, and `MushroomField` is 2048.
inline constexpr MessageId MiningStart{7, 1};
inline constexpr MessageId MiningCollect{7, 2};
inline constexpr MessageId MiningUpgrade{7, 3};

// Mushrooms
inline constexpr MessageId MushroomField{8, 0};
inline constexpr MessageId MushroomUseMedicine{8, 1};
inline constexpr MessageId MushroomPick{8, 2};
inline constexpr MessageId MushroomRipen{8, 3};
inline constexpr MessageId MushroomStock{8, 4};

// Chat
inline constexpr MessageId Chat{1, 20};
inline constexpr MessageId LinkedWeapon{1, 30};
inline constexpr MessageId LinkedUnit{1, 31};
inline constexpr MessageId OfflineChat{1, 32};

// Friends
inline constexpr MessageId AcceptFriend{1, 39};
inline constexpr MessageId FriendList{1, 60};
inline constexpr MessageId AddFriend{1, 61};
inline constexpr MessageId RemoveFriend{1, 62};  // also turns a request down
inline constexpr MessageId SearchFriends{1, 63};
inline constexpr MessageId GiveStamina{1, 121};
inline constexpr MessageId TakeStamina{1, 122};
// Not in one run with `TakeStamina` at 122: the dragon city has 123 to 125 in between.
inline constexpr MessageId FriendGifts{1, 126};

// Achievements
inline constexpr MessageId Achievements{1, 74};
inline constexpr MessageId AchievementStates{1, 75};
inline constexpr MessageId ClaimAchievement{1, 76};
// Cut off from 74 to 76 above, because `SaveGuides`, `FinishedGuides`, `MapResults` and
// `CombatPowerChanged` take 77 to 80.
inline constexpr MessageId AchievementPoints{1, 81};

// Arena
inline constexpr MessageId ArenaPurchase{9, 4};
inline constexpr MessageId ArenaAward{9, 6};
// The arena and the stronghold contest share main byte 9 and interleave: {9, 11} lies between
// `ContestOccupy` at 9 and `ContestBuyChance` at 12.
inline constexpr MessageId ArenaLineup{9, 11};

// Stronghold contest
inline constexpr MessageId ContestState{9, 7};
inline constexpr MessageId ContestDuel{9, 8};
inline constexpr MessageId ContestOccupy{9, 9};
inline constexpr MessageId ContestBuyChance{9, 12};
inline constexpr MessageId ContestProtection{9, 13};
inline constexpr MessageId ContestNotes{9, 14};
inline constexpr MessageId ContestNotice{9, 15};

// Shop
inline constexpr MessageId ConfirmRecharge{1, 0};
inline constexpr MessageId BuyStamina{1, 6};
inline constexpr MessageId AlchemyState{1, 95};
inline constexpr MessageId Alchemy{1, 96};
inline constexpr MessageId ShopList{11, 0};
inline constexpr MessageId ShopBuy{11, 1};

// Mystery shop
inline constexpr MessageId MysteryShopBalance{1, 106};
inline constexpr MessageId MysteryShopOffers{1, 107};
inline constexpr MessageId MysteryShopBuy{1, 108};
inline constexpr MessageId MysteryShopRotate{1, 109};

// Daily tasks
inline constexpr MessageId DailyTaskList{4, 5};
inline constexpr MessageId DailyTaskReward{4, 6};
inline constexpr MessageId DailyProgress{14, 29};
// {14, 30} is not in the table, so a range test from `DailyProgress` to here would also accept an
// id that has no name.
inline constexpr MessageId OpenDailyBox{14, 31};

// Sign-in
inline constexpr MessageId SignInState{10, 0};
inline constexpr MessageId SignIn{10, 1};
inline constexpr MessageId SignInMakeUp{10, 2};
inline constexpr MessageId SignInLottery{10, 5};
inline constexpr MessageId SignInTable{10, 6};
inline constexpr MessageId SignInLotteryState{10, 7};

// Gifts
inline constexpr MessageId RedeemCode{1, 92};
inline constexpr MessageId Gifts{12, 0};
inline constexpr MessageId ClaimGift{12, 1};
inline constexpr MessageId BuyGrowthFund{12, 2};
inline constexpr MessageId ArenaGiftRanking{12, 3};
inline constexpr MessageId StrongestRanking{12, 4};
// The three invite ids have no room to grow: `FragmentChanged` lies just below at {14, 25} and
// `DailyProgress` just above at {14, 29}.
inline constexpr MessageId InviteState{14, 26};
inline constexpr MessageId EnterInviteCode{14, 27};
inline constexpr MessageId ClaimInviteGift{14, 28};

// Limited events
inline constexpr MessageId LimitedEvents{14, 32};
inline constexpr MessageId SpendingEvent{14, 33};
inline constexpr MessageId SpendingProgress{14, 34};
inline constexpr MessageId ClaimSpendingReward{14, 35};
inline constexpr MessageId TimeSoulEvent{14, 36};
inline constexpr MessageId TimeSoulPoints{14, 37};
inline constexpr MessageId TimeSoulRanking{14, 38};
// The highest id in the table, at 14 * 256 + 39 = 3623. The sub byte alone does not show it, as
// `SetPartner` has a larger one and yet comes to 407.
inline constexpr MessageId TimeSoulEnded{14, 39};

// Dragon city
inline constexpr MessageId DragonChallenge{1, 123};
inline constexpr MessageId DragonEnemies{1, 124};
inline constexpr MessageId DragonState{1, 125};
// The group goes on at 130. Of the numbers skipped, 126 is `FriendGifts` and 127 is
// `SummonByTicket`.
inline constexpr MessageId DragonOpenBox{1, 130};
inline constexpr MessageId DragonSummonAttack{1, 131};
inline constexpr MessageId DragonShield{1, 134};
inline constexpr MessageId DragonBomb{1, 135};
inline constexpr MessageId DragonBuySecondItems{1, 136};
inline constexpr MessageId DragonBuyBombs{1, 137};
inline constexpr MessageId DragonDayRanking{1, 138};
inline constexpr MessageId DragonWeekRanking{1, 139};
inline constexpr MessageId DragonBuyCoins{1, 140};
inline constexpr MessageId DragonExchange{1, 141};
inline constexpr MessageId DragonSummonRanking{1, 142};
inline constexpr MessageId DragonCurrentSummoner{1, 143};
inline constexpr MessageId DragonLastSummon{1, 144};
inline constexpr MessageId DragonChallengeLog{1, 145};
inline constexpr MessageId DragonBombLog{1, 146};
// Stands apart from the run that ends at 146: the share messages hold 147 and 148, and `Partners`
// comes next with 150.
inline constexpr MessageId DragonOccupyTime{1, 149};

}  // namespace kavo::msg
