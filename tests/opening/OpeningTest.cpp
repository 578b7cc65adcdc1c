// A new player's way from the login to the lobby.
#include "armature/CAnim.h"
#include "audio/Audio.h"
#include "battle/BattleStart.h"
#include "battle/outcome/Outcome.h"
#include "battle/tutorial/CLayerCombatTutorial.h"
#include "core/SoundSwitches.h"
#include "core/state/CStateMgr.h"
#include "opening/CLayerBlack.h"
#include "opening/CLayerCG.h"
#include "opening/CLayerRandUnit.h"
#include "opening/CLayerStartCG.h"
#include "opening/CLayerUnitSelect.h"
#include "opening/CLayerUnitSelectFinish.h"
#include "render/Label.h"
#include "roster/summon/CLayerSummon.h"
#include "support/LoginSteps.h"
#include "support/MainTest.h"
#include "ui/layout/FindWidget.h"
#include "ui/overlays/BusyCircle.h"
#include "widgets/EditBox.h"

namespace kavo::test {
namespace {

// On the story's pages a tap here turns the page.
const Point kAnywhere(240, 120);

class OpeningTest : public EnterMainTest {
protected:
    void configure(desktop::Options& options) override {
        EnterMainTest::configure(options);
        // Set after the base class has filled in the options, so that this value stands. Such an
        // account is led from the login into the opening movie, not to the main state.
        options.veteran = false;
    }

    void enterMovie() {
        g_pStateMgr->request(StateId::Login);
        playThroughLogin(*this);
        waitForState(StateId::OpeningMovie);
    }

    // Skipping the movie saves its running time, nearly half a minute, in the tests that are about
    // the story.
    void enterStory() {
        enterMovie();
        tap(button("combatcg/tiaoguo.png"));
        waitFor<CLayerStartCG>();
        step();
    }

    void enterNaming() {
        enterStory();
        tap(kAnywhere);
    }

    // The account is changed before the login, since the story picks its starting point from the
    // step the account has reached. The wait outlasts the fade-in, which keeps the tap area hidden
    // for more than 1.5 seconds.
    void enterHeroChoice() {
        editAccount([](server::Account& account) { account.openingStep = kOpeningNamed; });
        enterStory();
        waitFor<CLayerUnitSelect>();
        stepSeconds(2.5f);
    }

    // Goes through the edit box and the button, so the page's own length check is tested as well.
    void submitName(const std::string& name) {
        type(ofClass<EditBox>(), name);
        tap(button(CLayerStartCG::kOkButton));
    }

    // Until the page is written out in full, which must fit the story's box.
    void waitForPage(std::string_view key, Where where = Where::current()) {
        // The typewriter reveals the text bit by bit, so the full text is found when the last
        // character is out. Should the node found not be a Label, the cast gives null and the
        // expectation fails without touching it.
        const auto* words = dynamic_cast<Label*>(&waitFor(textWith(getStringByName(key)), kPatience, where));
        EXPECT_TRUE(words && !words->isTruncated()) << key << " does not fit its box";
    }

    // Covers all reports since the test began, in the order sent, so later expectations repeat the
    // earlier steps: {2} grows to {2, 3}.
    std::vector<int> reportedSteps() const {
        std::vector<int> steps;
        for (Packet report : sent(msg::ReportOpeningStep)) steps.push_back(report.readU8());
        return steps;
    }

    // Where the feet of the figures stand that are on the screen.
    std::vector<Point> figurePlaces() {
        std::vector<Point> places;
        for (const auto& anim : waitFor<CLayerUnitSelect>().anims()) {
            // Figures parked at a height of 800 or more are left out. The places come in the order
            // of the layer's figures, not from left to right, so an index means the same figure
            // before and after a move.
            if (anim->hasMovement("idle") && anim->getPosition().y < 800) places.push_back(anim->getPosition());
        }
        return places;
    }

    // The map decides what the message does during the story: 100 opens the tutorial battle, 101
    // leaves the story on display. The tile count is 4294967295 with no tile after it, so reading
    // has to end with the message and not with the count.
    static Packet battleStart(std::uint32_t mapId) {
        Packet start = Packet(msg::BattleStart).writeU8(0).writeU32(mapId).writeU32(0) << g_ucCard << g_usRandom;
        // One monster's loot, no chests, and far more tiles than the message holds.
        return start.writeU32(1).writeU8(2).writeU32(77).writeU32(0).writeU32(~0u);
    }
};

TEST_F(OpeningTest, TheMoviePlaysToItsEnd) {
    enterMovie();
    stepSeconds(1.5f);
    EXPECT_TRUE(sees(picture("loading/main_loading.png")));
    waitUntilGone(picture("loading/main_loading.png"), kFramesPerSecond);
    EXPECT_EQ(audio::currentMusic(), "music/cg_sound.mp3");

    float now = 0;
    // The times count from the moment the loading picture is gone. Exchanging them gives the step
    // to the next scene: 3.0 seconds, then 7.2 - 3.0 = 4.2, then 3.6.
    for (int scene = 1; const float second : {3.0f, 7.2f, 10.8f, 16.4f, 20.2f, 22.8f, 26.0f}) {
        stepSeconds(second - std::exchange(now, second));
        ASSERT_TRUE(sees<CLayerCG>());
        screenshot("opening_movie_" + std::to_string(scene++));
    }
    // The last scene is taken at 26 seconds, so the movie has until about 29 to hand over to the
    // story.
    waitForState(StateId::Tutorial, 3 * kFramesPerSecond);
    EXPECT_EQ(audio::currentMusic(), "music/menu_bgm.mp3");
}

TEST_F(OpeningTest, TheMovieCanBeSkippedUnderItsLoadingPictureAndLeavesOnce) {
    enterMovie();
    waitFor(picture("loading/main_loading.png"));
    // The position is kept because the second tap must hit the same spot after the state has
    // changed.
    const Point skip = centerOf(button("combatcg/tiaoguo.png"));
    tap(skip);
    ASSERT_EQ(g_pStateMgr->currentId(), StateId::Tutorial);

    // The movie stays on display until the story takes its place, and must not reach back to its state.
    CLayerCG* movie = find<CLayerCG>();
    ASSERT_TRUE(movie);
    EXPECT_FALSE(movie->m_pOwnerState);
    tap(skip);
    waitFor<CLayerStartCG>();
    EXPECT_EQ(g_pStateMgr->currentId(), StateId::Tutorial);
    // A second request from the old movie would show up here as a pending state.
    EXPECT_EQ(g_pStateMgr->requestedId(), StateId::None);
}

TEST_F(OpeningTest, ANewPlayerIsNamedChoosesAHeroAndReachesTheLobby) {
    enterStory();
    waitForPage("createchar3");
    stepSeconds(2);
    screenshot("opening_story");
    tap(Point(435, 750));  // the arrow

    EXPECT_FALSE(find<EditBox>()->getText().empty());
    // The proposed name is cleared first, so the name read below can only come from the random
    // name button.
    type(ofClass<EditBox>(), "");
    tap(button(CLayerStartCG::kRandomNameButton));
    const std::string name = find<EditBox>()->getText();
    stepSeconds(0.5f);
    screenshot("opening_naming");
    tap(button(CLayerStartCG::kOkButton));
    waitForPage("createchar4");
    screenshot("opening_named");
    tap(kAnywhere);

    stepSeconds(2);
    tap(button(CLayerUnitSelect::kClassButton + 2));
    stepSeconds(1.3f);
    screenshot("opening_hero_choice");
    tap(button(CLayerUnitSelect::kOkButton));
    waitForPage("cg_chufa");
    // Step 1 is reported once the name is accepted and step 2 once the hero is.
    EXPECT_EQ(reportedSteps(), (std::vector{1, 2}));
    EXPECT_EQ(g_pMyInfo->units.size(), kTeamSize);
    EXPECT_EQ(g_pMyInfo->unitInSlot(1)->base.unitId, 30017u);

    tap(kAnywhere);
    waitForState(StateId::Main);
    stepSeconds(2);
    screenshot("opening_lobby");
    EXPECT_FALSE(sees<CLayerBlack>());
    EXPECT_EQ(BusyCircle::current(), nullptr);
    // The name has to agree on both sides: in the client's player data and in the server's
    // account.
    EXPECT_EQ(g_pMyInfo->name, name);
    EXPECT_EQ(account().name, name);

    // What is left of the opening must not stop the next login.
    push(Packet(msg::NameCharacter).writeU8(0));
    // The same account has finished the opening and goes straight to the main state. A different
    // account must then start at the movie and the first page, with nothing carried over from the
    // first player.
    g_pStateMgr->request(StateId::Login);
    playThroughLogin(*this);
    waitForState(StateId::Main);
    g_pStateMgr->request(StateId::Login);
    playThroughLogin(*this, "another");
    tap(button("combatcg/tiaoguo.png"));
    waitForPage("createchar3");
}

TEST_F(OpeningTest, OnlyNamesOfOneToSevenCharactersAreSent) {
    enterNaming();
    // An empty name is dropped silently: no message about the length appears and nothing is sent.
    submitName("");
    EXPECT_FALSE(sees(textKey("createchar16")));
    // Both names have eight characters, one too many, though they take 8 and 24 bytes.
    for (const char* tooLong : {"Eightish", "黎明黎明黎明黎明"}) {
        submitName(tooLong);
        EXPECT_TRUE(sees(textKey("createchar16")));
    }
    EXPECT_TRUE(sent(msg::NameCharacter).empty());

    // Seven characters in 21 bytes are accepted, so the limit counts characters and not bytes.
    submitName("黎明黎明黎明黎");
    EXPECT_EQ(account().name, "黎明黎明黎明黎");
}

TEST_F(OpeningTest, ARefusedNameCanBeRetried) {
    enterNaming();
    // The server refuses this name without a forced reply. The next refusal, status 2, has a page
    // of its own.
    submitName("Foxfire");
    waitForPage("cg_name_exists");
    screenshot("opening_name_taken");
    server().forceReply(Packet(msg::NameCharacter).writeU8(2));
    submitName("Wren");
    waitForPage("cg_knightteam_exists");
    // Neither a status of 200 nor a reply without a status byte may advance the story. The tap
    // that follows must not turn the page either.
    server().forceReply(Packet(msg::NameCharacter).writeU8(200));
    submitName("Wren");
    push(Packet(msg::NameCharacter));
    tap(kAnywhere);
    EXPECT_TRUE(reportedSteps().empty());

    // The forced replies are used up, so the server answers for itself, and the name refused
    // before now goes through.
    submitName("Wren");
    waitForPage("createchar4");
    EXPECT_EQ(reportedSteps(), std::vector{1});
}

TEST_F(OpeningTest, TheChosenHeroLeavesTheRowAndNoOtherCanBeChosenMeanwhile) {
    enterHeroChoice();
    // The first figure is chosen at the start and stands in front at (240, 400). Its place in the
    // row, x = 96, stays empty.
    EXPECT_EQ(figurePlaces(), (std::vector<Point>{{240, 400}, {192, 460}, {288, 460}, {384, 460}}));
    // The story's tap area lies under the page and must not skip the choice.
    tap(kAnywhere);
    step();
    EXPECT_TRUE(sees<CLayerUnitSelect>());
    EXPECT_EQ(g_pStateMgr->requestedId(), StateId::None);
    tap(button(CLayerUnitSelect::kFigureButton + 3));
    // The log is emptied after the first tap, so a sound found below could only come from the
    // second one. Silence shows that a tap during the move is ignored.
    forgetSounds();
    tap(button(CLayerUnitSelect::kClassButton + 1));
    EXPECT_TRUE(sounds().empty());
    stepSeconds(1.5f);
    EXPECT_TRUE(sees(textKey("unitselect_gong")));
    // The fourth figure has gone from (384, 460) to the front and the first is back at (96, 460).
    // The two between them never moved.
    EXPECT_EQ(figurePlaces(), (std::vector<Point>{{96, 460}, {192, 460}, {288, 460}, {240, 400}}));

    tap(button(CLayerUnitSelect::kOkButton));
    EXPECT_EQ(sent(msg::ChooseFirstHero).at(0).readU32(), 40013u);
}

TEST_F(OpeningTest, ARefusedHeroEndsTheWaitAndReportsNoStep) {
    enterHeroChoice();
    // Coming back to the choice, the dialog still holds the story's first page.
    waitForPage("createchar3");
    // This reply comes before a hero was sent, and must add none to the player's units.
    push(Packet(msg::ChooseFirstHero).writeU8(0).writeU32(7));
    EXPECT_TRUE(g_pMyInfo->units.empty());

    server().forceReply(Packet(msg::ChooseFirstHero).writeU8(1));
    tap(button(CLayerUnitSelect::kOkButton));
    // The refusal has to end the wait as an acceptance would, or the busy circle would stay up.
    EXPECT_EQ(BusyCircle::current(), nullptr);
    EXPECT_FALSE(sees<CLayerUnitSelect>());
    waitForPage("cg_youzhanhunle");
    EXPECT_TRUE(reportedSteps().empty());
}

// The fade-in and the typewriter keep one time, so a text set during the fade starts the fade again.
TEST_F(OpeningTest, AnAnswerDuringTheResumingFadeStartsItAgain) {
    editAccount([](server::Account& account) { account.openingStep = kOpeningNamed; });
    enterStory();
    waitFor<CLayerUnitSelect>();
    // Stops in the middle of the fade: the background is past 150 of 255, but the tap area is not
    // yet shown.
    stepSeconds(1.5f);
    auto& story = waitFor<CLayerStartCG>();
    const Node* background = widget(story, 1001);
    const Node* tapArea = widget(story, CLayerStartCG::kTapArea);
    EXPECT_GT(background->getOpacity(), 150);

    server().push(Packet(msg::ChooseFirstHero).writeU8(1));
    waitUntilGone<CLayerUnitSelect>();
    // A low opacity proves the restart, as a fade running on would be brighter than before.
    EXPECT_LT(background->getOpacity(), 30);
    stepSeconds(1.5f);
    // About three seconds have passed since the choice appeared, enough for the first fade to
    // finish. The tap area is still hidden because the time counts from the restart, and it
    // appears within 2.2 seconds of that.
    EXPECT_FALSE(tapArea->isVisible());
    stepSeconds(0.7f);
    EXPECT_TRUE(tapArea->isVisible());
    EXPECT_EQ(background->getOpacity(), 255);
    waitForPage("cg_youzhanhunle");
}

TEST_F(OpeningTest, TheLastPageFadesOutIntoTheMainStateWithoutMusicWhenThatIsOff) {
    enterMovie();
    g_BGMSwitch = false;
    // The switch is turned off after music may have begun, so what is playing is stopped by hand.
    // Any music found later was then started in spite of the switch.
    audio::stopMusic();
    // The step arrives while the movie is running and has to be kept until the story opens, which
    // then begins at its last page.
    push(Packet(msg::OpeningStep).writeU8(kOpeningHeroChosen));
    stepSeconds(3);
    tap(button("combatcg/tiaoguo.png"));
    waitFor<CLayerStartCG>();
    tap(kAnywhere);  // too early
    waitForPage("createchar14");
    EXPECT_EQ(audio::currentMusic(), "");

    tap(kAnywhere);
    // The fade-out holds the state for more than 0.8 seconds, and the main state must follow
    // within another second.
    stepSeconds(0.8f);
    EXPECT_EQ(g_pStateMgr->currentId(), StateId::Tutorial);
    waitForState(StateId::Main, kFramesPerSecond);
}

TEST_F(OpeningTest, TheServerCanPutTheIntroductoryBattleInPlaceOfTheStory) {
    enterHeroChoice();
    tap(button(CLayerUnitSelect::kOkButton));
    // No battle is running yet, so this result must not count. If it did, step 3 would already be
    // among the reports checked further down.
    push(Packet(msg::BattleResult).writeU8(0));
    push(battleStart(101));
    EXPECT_EQ(g_vMonsterLoot.at(0).value, 77u);
    EXPECT_TRUE(sees<CLayerStartCG>());

    push(battleStart(100));
    // The repeated start must not put a second battle on top of the first.
    push(battleStart(100));
    EXPECT_EQ(count(ofClass<CLayerCombatTutorial>()), 1u);
    EXPECT_FALSE(sees<CLayerStartCG>());
    EXPECT_EQ(g_nCombatMapID, 0);
    // The story has gone by now, so this late refusal finds no page to show itself on and must
    // leave the battle alone.
    push(Packet(msg::ChooseFirstHero).writeU8(1));

    // Status 1 reports no step. Status 0 is the one that reports step 3.
    push(Packet(msg::BattleResult).writeU8(1));
    EXPECT_EQ(reportedSteps(), std::vector{2});
    push(Packet(msg::BattleResult).writeU8(0));
    step();
    EXPECT_EQ(reportedSteps(), (std::vector{2, 3}));

    // The player asks to leave, paying; the battle hears no leave reply before that.
    push(Packet(msg::QuitBattlePaying).writeU8(0));
    EXPECT_TRUE(sees<CLayerCombatTutorial>());
    // From here on a leave reply counts. Status 1 shows the message about the money and keeps the
    // battle, and the request stays open, so status 0 can still end it without a second one.
    find<CLayerCombatTutorial>()->part<Outcome>().send_playerQuit(true, false);
    push(Packet(msg::QuitBattlePaying).writeU8(1));
    EXPECT_TRUE(sees(textKey("cancel_game_no_money")));
    push(Packet(msg::QuitBattlePaying).writeU8(0));
    waitForState(StateId::Main);
}

TEST_F(OpeningTest, LineupRepliesMoveTheHeroesUnlessRefusedOrOutOfRange) {
    enterHeroChoice();
    tap(button(CLayerUnitSelect::kOkButton));
    // The hero is followed by uid, because a lineup reply may change both the slots and the order
    // of the units.
    const std::uint32_t leader = g_pMyInfo->unitInSlot(1)->uid;
    push(Packet(msg::ChangeLineup).writeU8(1));
    EXPECT_TRUE(sees(textKey("unit_change_fail")));
    // The status is good but slot 200 does not exist, so the leader has to stay in slot 1.
    push(Packet(msg::ChangeLineup).writeU8(0).writeU32(leader).writeU8(200));
    EXPECT_EQ(g_pMyInfo->GetObjectUnitInfoByid(leader)->teamSlot, 1u);

    // Slot 4 is in range and the move is carried out. It costs the last unit in the list its place
    // in the team.
    push(Packet(msg::ChangeLineup).writeU8(0).writeU32(leader).writeU8(4));
    EXPECT_EQ(g_pMyInfo->units.front().uid, leader);
    EXPECT_FALSE(g_pMyInfo->units.back().inTeam());
}

TEST_F(OpeningTest, TheRandomUnitPageLeadsToTheStartingTeam) {
    enterHeroChoice();
    tap(button(CLayerUnitSelect::kOkButton));
    // Taking one hero away leaves the empty slot that is tapped on the team page.
    g_pMyInfo->units.pop_back();
    CLayerStartCG& story = waitFor<CLayerStartCG>();
    // With no random unit page open, its finish must not bring up the team page.
    story.onUnitRandFinish();
    EXPECT_FALSE(sees<CLayerUnitSelectFinish>());

    // The page is added as a child and stored in the member as well, so that the story can find it
    // when it finishes.
    story.m_pRandUnit = story.addChild(CLayerRandUnit::create());
    stepSeconds(1);
    EXPECT_TRUE(sees<CLayerSummon>());
    screenshot("opening_random_unit");
    waitFor<CLayerRandUnit>().refreshlayer();
    EXPECT_FALSE(sees<CLayerRandUnit>());
    EXPECT_TRUE(sees(text("Lady Fern")));

    tap(Point(185, 540));
    // The empty slot has no hero to show, so the name and picture of the one tapped before must
    // remain.
    tap(Point(403, 540));  // the empty slot
    EXPECT_TRUE(sees(text("Master Orin")));
    EXPECT_TRUE(sees(picture("cg/start_staff.png")));
    stepSeconds(0.5f);
    screenshot("opening_starting_team");
    // Despite the picture's name, this button ends the opening and leads to the main state.
    tap(button("cg/start_fight.png"));
    waitForState(StateId::Main);
}

}  // namespace
}  // namespace kavo::test
