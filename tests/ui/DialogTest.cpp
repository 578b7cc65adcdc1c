/*
 * Checks how dialogs share touches, messages and effects with the screens around them, above all
 * when a handler changes the dialogs while it runs. Small helper nodes write what reaches them
 * into a log or a counter, so the order of entries shows the order of delivery. Several tests
 * remove a node from within its own callback, which works only if the caller keeps that node alive
 * until the callback returns.
 */
#include <gmock/gmock.h>

#include "armature/BatchNodeManager.h"
#include "armature/CEffect.h"
#include "core/SoundSwitches.h"
#include "core/state/CStateMgr.h"
#include "ui/DlgBase.h"
#include "ui/Modal.h"
#include "ui/UiTest.h"
#include "ui/circlescene.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;
using DialogTest = UiTest;
using Log = std::vector<std::string>;

class Claimant : public Layer {
public:
    Claimant(std::string name, int priority, Log& log) : m_name(std::move(name)), m_log(log) {
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        setTouchPriority(priority);
    }
    bool ccTouchBegan(const Touch&) override { return true; }
    void ccTouchEnded(const Touch&) override {
        // Logged before the handler runs, so the name is there even if the handler takes the
        // dialog away.
        m_log.push_back(m_name);
        if (onEnded) onEnded();
    }

    std::function<void()> onEnded;

private:
    std::string m_name;
    Log& m_log;
};

class Listener : public LayerDlg, public DlgBase {
public:
    Listener(std::string name, Log& log) : m_name(std::move(name)), m_log(log) {}
    void PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) override {
        // The handler is taken out before it is called, so it runs for one message only and may
        // remove this listener meanwhile.
        if (const auto action = std::exchange(onMessage, nullptr)) action();
        m_log.push_back(m_name + std::to_string(packet.readU8()));
    }

    std::function<void()> onMessage;

private:
    std::string m_name;
    Log& m_log;
};

class EffectScreen : public ILayer {
public:
    void callback_anim(CAnim* anim, std::string_view type, std::string_view) override {
        if (!CAnim::isComplete(type)) return;
        ++completions;
        // Walks a copy, because removeAnim() changes the list; the effect that reports its end is
        // removed as well.
        for (const Ref<CAnim>& each : std::vector(anims())) removeAnim(each.get());
        EXPECT_EQ(anim->getLayer(), this);
    }

    int completions = 0;
};

}  // namespace

// The first tap hits the counter in the dialog, the second misses it but still stops at the
// dialog. A tap at (50, 50) lands on the bars and goes through until setTopmost() shields them
// too.
TEST_F(DialogTest, ShieldsTheScreenBelowExceptForTheMainBars) {
    int below = 0;
    int inside = 0;
    addCounter(scene(), kDesignRect, below);
    LayerDlg* dialog = show(LayerDlg::create());
    addCounter(dialog, {200, 380, 80, 40}, inside);

    tapAt({240, 400});
    tapAt({50, 400});
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(below, 0);

    tapAt({50, 50});
    EXPECT_EQ(below, 1);

    dialog->setTopmost();
    tapAt({50, 50});
    EXPECT_EQ(below, 1);

    // Lets the marks of earlier taps run out, so that the one seen at the end can only come from
    // the last tap.
    stepSeconds(0.6f);
    EXPECT_FALSE(sees(picture("etc/mousehover.png")));
    dialog->setVisible(false);
    tapAt({240, 400});
    EXPECT_EQ(below, 2);
    EXPECT_TRUE(sees(picture("etc/mousehover.png")));
}

TEST_F(DialogTest, AModalOpenedBeforeItsParentIsShownKeepsItsPriority) {
    const Ref<LayerDlg> parent = LayerDlg::create();
    const LayerDlg* modal = openModal(parent.get(), LayerDlg::create());
    show(parent);
    EXPECT_EQ(parent->getTouchPriority(), -1000);
    // The lower number is served first, so the modal stays ahead of its parent although it was
    // opened before the parent had its place.
    EXPECT_EQ(modal->getTouchPriority(), -2999);
    EXPECT_EQ(modal->getShieldRect(), kDesignRect);
}

TEST_F(DialogTest, RoutesATouchToTheFirstOrToEveryClaimant) {
    Log log;
    LayerDlg* dialog = show(LayerDlg::create());
    Claimant* second = dialog->addChild(makeRef<Claimant>("second", -128, log));
    // Sits deeper in the tree and is added later than "second", yet comes first: -130 goes before
    // -128. The two claimants at -128 keep the order in which they were added.
    dialog->addChild(Node::create())->addChild(makeRef<Claimant>("first", -130, log));
    dialog->addChild(makeRef<Claimant>("third", -128, log));

    tapAt({240, 400});
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("first"));

    dialog->init(LayerDlg::MsgType::EveryClaimant);
    tapAt({240, 400});
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("first", "second", "third"));

    // Removing the dialog in the middle of a round ends the round, so "third" hears nothing.
    second->onEnded = [dialog] { dialog->removeFromParent(); };
    tapAt({240, 400});
    EXPECT_THAT(log, ElementsAre("first", "second"));
}

TEST_F(DialogTest, AHandlerMayCloseAndOpenDialogsDuringADelivery) {
    Log log;
    Listener* first = show(makeRef<Listener>("a", log));
    Listener* second = show(makeRef<Listener>("b", log));
    show(makeRef<Listener>("c", log));
    first->onMessage = [&] {
        first->removeFromParent();
        second->removeFromParent();
        show(makeRef<Listener>("d", log));
    };

    deliver(Packet(msg::Money).writeU8(1));
    deliver(Packet(msg::Money).writeU8(2));
    // During message 1 "a" removes itself and "b" and adds "d". "b" is passed over at once, while
    // "d" has to wait for message 2.
    EXPECT_THAT(log, ElementsAre("a1", "c1", "c2", "d2"));
}

TEST_F(DialogTest, ADialogThatOutlivesItsStateGetsNoMoreMessages) {
    Log log;
    // Never added to the scene; this reference alone keeps it alive across the change of state.
    const auto survivor = makeRef<Listener>("a", log);
    g_pStateMgr->request(StateId::Login);
    waitForState(StateId::Login);
    deliver(Packet(msg::Money).writeU8(1));
    EXPECT_TRUE(log.empty());
}

TEST_F(DialogTest, AButtonMayCloseItsDialogAndStillSounds) {
    // Off goes first, so that no cancel sound from the other round can have been heard already.
    for (const bool effectsOn : {false, true}) {
        g_soundeffectswitch = effectsOn;
        const WeakRef<LayerDlg> dialog = show(LayerDlg::create());
        addButton(dialog, "etc/map_new_2.png", {.at = {240, 400}, .tag = 7}, [] {});
        bindCloseButton(dialog.get(), 7);
        tap(button(7));
        // The weak reference turns empty once the dialog is gone.
        EXPECT_FALSE(dialog);
        EXPECT_EQ(heard(sound::kCancel), effectsOn);
    }
}

TEST_F(DialogTest, EffectsMadeAfterABusyCircleAreOnTheirOwnScreenAndCanBeRemovedInTheirCallback) {
    EffectScreen* screen = show(makeRef<EffectScreen>());
    ASSERT_TRUE(screen->initAnimLayer("LayerBuyTili"));
    screen->scheduleUpdate();
    circlescene::showcircle();

    for (int i = 0; i < 2; ++i) {
        CEffect* effect = screen->addAnim(CEffect::create("kapaizhuanhuan"));
        effect->setVisible(true);
        effect->play("turn1", CAnim::kOnce);
    }
    // Both effects must land on the screen that made them, although the circle was shown after its
    // layer was set up.
    EXPECT_EQ(screen->getChildren().size(), 2u);
    circlescene::hidecircle();

    waitUntil([&] { return screen->anims().empty(); });
    // The first effect to end removes both, so the second never reports.
    EXPECT_EQ(screen->completions, 1);
}

TEST_F(DialogTest, AOneShotEffectPlaysOnItsScreenAndAlwaysCompletes) {
    EffectScreen* screen = show(makeRef<EffectScreen>());
    ILayer* other = show(makeRef<ILayer>());
    // Both screens use one name, and `other` registers last and so is the current layer. The
    // effect must still go to `screen`, and the current layer must stay as it was.
    screen->initAnimLayer("Shared");
    EXPECT_TRUE(other->initAnimLayer("Shared"));

    Log log;
    screen->playEffect("kapaizhuanhuan", {.movement = "turn1"}, [&] { log.push_back("played"); });
    screen->playEffect("kapaizhuanhuan", {.movement = "unknown"}, [&] { log.push_back("skipped"); });
    EXPECT_TRUE(other->getChildren().empty());
    EXPECT_EQ(BatchNodeManager::sharedBatchNodeManager()->getCurrentLayer(), other);

    waitUntil([&] { return log.size() == 2; });
    // An unknown movement has nothing to play, so its callback comes first although it was started
    // second. Neither goes through callback_anim(), hence no completions.
    EXPECT_THAT(log, ElementsAre("skipped", "played"));
    EXPECT_TRUE(screen->anims().empty());
    EXPECT_EQ(screen->completions, 0);
}

}  // namespace kavo::test
