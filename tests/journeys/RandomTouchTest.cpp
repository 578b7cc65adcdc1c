// A veteran's game under random touches: taps anywhere and on whatever button shows, drags, a link that is cut now
// and then, and trips to the background. Nothing may crash, and every few hundred touches the game must still let a
// player find the way home to the lobby. The touches come from the game's one random source, so a failing seed
// replays the same touches.
#include <algorithm>
#include <deque>
#include <string_view>

#include "PaySheet.h"
#include "base/Random.h"
#include "core/AppDelegate.h"
#include "core/net/CNetMsgHandler.h"
#include "core/state/CStateMgr.h"
#include "dragoncity/CDragonMain.h"
#include "dragoncity/boxes/CDragonBattlePrice.h"
#include "support/DeathNote.h"
#include "support/LoginSteps.h"
#include "support/LongRun.h"
#include "support/MainTest.h"
#include "ui/layout/FindWidget.h"

namespace kavo::test {
namespace {

// One touch in this many cuts the link, and one in this many sends the game to the background and back.
constexpr int kCutOneIn = 90;
constexpr int kBackgroundOneIn = 250;
constexpr int kTouchesBetweenChecks = 300;
// How many moves the way home may take, and how long the game may think after each. A battle that plays itself
// takes no touches until it is the player's turn, so the bound leaves it time to end.
constexpr int kMovesHome = 90;
constexpr int kFramesAfterMove = 30;
constexpr int kRememberedTouches = 12;
// The veteran's, as the fixture's first login gave it.
constexpr const char* kPassword = "secret";

// The words in the pictures of the buttons that close a dialog or leave a screen. Some notices close only by their
// confirm button, and the prompt of a full soul bag has no close button: buying room is its way on.
constexpr std::string_view kWaysOut[] = {"close",  "back",     "cancel", "guanbi",         "fanhui",       "leave",
                                         "return", "continue", "_ok_",   "talent_confirm", "main_kuochong"};

bool isWayOut(const std::string& pictureName) {
    return std::ranges::any_of(kWaysOut,
                               [&](std::string_view word) { return pictureName.find(word) != std::string::npos; });
}

class RandomTouchTest : public MainTest, public testing::WithParamInterface<int> {
protected:
    void configure(desktop::Options& options) override {
        MainTest::configure(options);
        options.seed = GetParam();
    }

    // Touches the screen `touches` times, checking every so often that the lobby can still be reached.
    void play(int touches) {
        for (int touch = 1; touch <= touches; ++touch) {
            m_touch = touch;
            touchAtRandom();
            if (rng::below(kCutOneIn) == 0) {
                remember("the link is cut");
                server().cutLink();
            }
            if (rng::below(kBackgroundOneIn) == 0) visitBackground();
            if (touch % kTouchesBetweenChecks == 0 || touch == touches) {
                ASSERT_NO_FATAL_FAILURE(goHome(touch));
            }
        }
    }

private:
    void touchAtRandom() {
        const int kind = rng::below(20);
        if (kind < 3) {
            const Point from = randomPoint();
            const Point to = randomPoint();
            remember(fmt("drag", from) + fmt(" to", to));
            drag(from, to);
        } else {
            const Point point = kind < 10 ? randomPoint() : randomButton();
            remember(fmt("tap", point));
            tap(point);
        }
        step(rng::below(8));
    }

    static Point randomPoint() {
        return {static_cast<float>(rng::below(static_cast<int>(kDesignSize.width))),
                static_cast<float>(rng::below(static_cast<int>(kDesignSize.height)))};
    }

    // The centre of a button that is in view, or a random point when none is.
    static Point randomButton() {
        std::vector<Point> buttons;
        for (const desktop::VisibleNode& visible : desktop::visibleNodes()) {
            if (desktop::isButton(*visible.node)) buttons.push_back(visible.shownBox.center());
        }
        if (buttons.empty()) return randomPoint();
        return buttons[static_cast<std::size_t>(rng::below(static_cast<int>(buttons.size())))];
    }

    void visitBackground() {
        remember("to the background and back");
        AppDelegate& app = device().app();
        app.applicationDidEnterBackground();
        step(rng::below(60));
        app.applicationWillEnterForeground();
    }

    // What a player who wants the lobby does: leaves the battle, closes what is open, logs in again if need be, and
    // taps the home entry. Proof that touches are still taken is a trip to the lineup and back.
    void goHome(int touch) {
        const std::string whereWeWere = "After touch " + std::to_string(touch) + " of seed " +
                                        std::to_string(GetParam()) + ", whose last touches were:\n" + lastTouches();
        SCOPED_TRACE(whereWeWere);
        for (int move = 0; move < kMovesHome; ++move) {
            if (isHome() && tripToLineupAndBack()) return;
            moveTowardsHome(move);
            step(kFramesAfterMove);
        }
        const std::string shot = "random_touch_seed_" + std::to_string(GetParam());
        screenshot(shot);
        FAIL() << "The lobby could not be reached; " << shot << ".png shows the screen.\n" << describeScreen();
    }

    static bool isHome() {
        return isMainUp() && state().currentTag() == LAYER_LOBBY && frame().takesBarTaps() && waysOut().empty();
    }

    // The main state is current a little before it is made, and its screen is built after it.
    static bool isMainUp() {
        return g_pStateMgr->currentId() == StateId::Main && mainState() && mainState()->isLoaded() && mainFrame();
    }

    bool tripToLineupAndBack() {
        tapBar(LAYER_SOULS);
        step(kFramesAfterMove);
        if (state().currentTag() != LAYER_SOULS) return false;
        tapBar(LAYER_LOBBY);
        step(kFramesAfterMove);
        return state().currentTag() == LAYER_LOBBY;
    }

    // A player tries the topmost way out first, then the others, and the home entry in between.
    void moveTowardsHome(int move) {
        switch (g_pStateMgr->currentId()) {
            case StateId::Login: logInAgain(); return;
            case StateId::Main: {
                if (openedASpoilsBox(move) || closedThePaySheet()) return;
                // Where the way out is now: a dialog that is closing may be gone before the finger arrives.
                const std::vector<Point> exits = waysOut();
                if (!exits.empty() && (move % 2 == 0 || !isMainUp() || !frame().takesBarTaps())) {
                    tap(exits[exits.size() - 1 - static_cast<std::size_t>(move / 2) % exits.size()]);
                } else if (isMainUp() && frame().takesBarTaps()) {
                    tapBar(LAYER_LOBBY);
                }
                return;
            }
            case StateId::Combat: leaveBattle(); return;
            default: return;
        }
    }

    // The spoils of a dragon-city fight can be closed once a box has been opened, or the server has said why not.
    bool openedASpoilsBox(int move) {
        CDragonBattlePrice* spoils = g_pDragonMain ? g_pDragonMain->windows().battlePrice.get() : nullptr;
        const MenuItem* close = spoils ? findWidget<MenuItem>(spoils, CDragonBattlePrice::kCloseButton) : nullptr;
        if (!close || close->isEnabled()) return false;
        const int box = CDragonBattlePrice::kFirstBox + move % static_cast<int>(CDragonBattlePrice::kBoxCount);
        const Query boxButton = button(box).in<CDragonBattlePrice>();
        if (!find(boxButton)) return false;
        tap(boxButton);
        return true;
    }

    // The store's sheet belongs to the shell and has no pictures of the game's: a player cancels it, or closes its
    // receipt.
    bool closedThePaySheet() {
        for (const char* caption : {"Cancel", "OK"}) {
            const Query way = text(caption).in<desktop::PaySheet>();
            if (find(way)) {
                tap(way);
                return true;
            }
        }
        return false;
    }

    // The centres of the visible buttons that close something, in drawing order.
    static std::vector<Point> waysOut() {
        std::vector<Point> found;
        for (const desktop::VisibleNode& visible : desktop::visibleNodes()) {
            if (desktop::isButton(*visible.node) && isWayOut(desktop::pictureOf(*visible.node))) {
                found.push_back(visible.shownBox.center());
            }
        }
        return found;
    }

    void leaveBattle() {
        for (const char* name : {"combat/statistics_get_continue.png", "combat/statistics_get_close.png",
                                 "tower/chuzhen_tower_fight_off.png",
                                 // A battle that plays itself takes no touches but those of its own button.
                                 "combat/worldboss/social_zidongzhandou1.png", "etc/knight_talent_confirm.png",
                                 "combat/battle_get_leavethegame.png", "combat/battle_get_moreoptions.png",
                                 "combat/worldboss/social_leave.png"}) {
            // The battle screen has no menus: its buttons are pictures that it hit-tests itself.
            if (find(picture(name))) {
                tap(picture(name));
                return;
            }
        }
    }

    void logInAgain() {
        if (find(button("login/login_confirm.png"))) {
            enterChosenServer(*this);
        } else if (find(button("login/door_start.png"))) {
            submitLogin(*this, kAccount, kPassword);
        } else {
            openAccountDialog(*this);
        }
    }

    static std::string fmt(const char* what, Point point) {
        return std::string(what) + " (" + std::to_string(static_cast<int>(point.x)) + ", " +
               std::to_string(static_cast<int>(point.y)) + ")";
    }

    // The server answers from a thread of its own, so a replay may see a reply a frame earlier or later; the frame
    // tells where the runs part.
    void remember(const std::string& touch) {
        m_lastTouches.push_back("touch " + std::to_string(m_touch) + " at frame " + std::to_string(frames()) + ": " +
                                touch);
        setDeathNote("Seed " + std::to_string(GetParam()) + ", " + m_lastTouches.back());
        if (m_lastTouches.size() > kRememberedTouches) m_lastTouches.pop_front();
    }

    std::string lastTouches() const {
        std::string lines;
        for (const std::string& touch : m_lastTouches) lines += "  " + touch + '\n';
        return lines;
    }

    std::deque<std::string> m_lastTouches;
    int m_touch = 0;
};

// A few thousand touches in all for `./check`, a hundred thousand in a long run.
constexpr int kSeeds[] = {11, 23, 47};
constexpr int kTouches = 1200;
constexpr int kLongTouches = 34'000;

TEST_P(RandomTouchTest, NeverCrashesAndAlwaysFindsItsWayHome) {
    play(isLongRun() ? kLongTouches : kTouches);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTouchTest, testing::ValuesIn(kSeeds));

}  // namespace
}  // namespace kavo::test
