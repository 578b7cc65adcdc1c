/*
 * Drives the game as a player would and describes the screen in words when a test fails. SetUp
 * builds a headless device with a fixed seed, clock and time zone; the waits, touches and drags
 * then let frames pass through step. Queries are looked up anew after frames have passed, since a
 * step can change the scene. A wait that runs out ends in giveUp, which leaves the test by an
 * exception. TearDown compares unknown requests and missing assets with what the test expects.
 */
#include "support/GameTest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

#include "armature/CAnim.h"
#include "armature/skeleton/Animation.h"
#include "armature/skeleton/Armature.h"
#include "audio/Audio.h"
#include "base/Log.h"
#include "core/net/CNetMsgHandler.h"
#include "core/state/CStateMgr.h"
#include "files/Assets.h"
#include "files/Files.h"
#include "render/Label.h"
#include "render/Surface.h"
#include "scene/Director.h"
#include "ui/ILayer.h"
#include "widgets/EditBox.h"
#include "widgets/ScrollView.h"

namespace kavo::test {
namespace {

// Often enough to catch a fault in drawing code, seldom enough to cost little.
constexpr int kFramesPerRender = 60;
// A node that bobs or pulses for ever is tapped after this many frames.
constexpr int kFramesToComeToRest = 45;
constexpr float kDragStep = 40;

std::string describe(const desktop::VisibleNode& visible) {
    const Node& node = *visible.node;
    const Rect& box = visible.box;
    std::ostringstream line;
    line << std::string(2 * visible.depth, ' ') << desktop::className(node);
    if (node.getTag() != Node::kNoTag) line << " #" << node.getTag();
    line << " [" << std::lround(box.x) << ' ' << std::lround(box.y) << ' ' << std::lround(box.width) << 'x'
         << std::lround(box.height) << "] " << desktop::pictureOf(node);
    if (const std::string text = desktop::textOf(node); !text.empty()) line << '"' << text << '"';
    return line.str();
}

// Bones and the pictures of a button would only bury what a test can ask for.
bool isDetail(const Node& node) {
    const Node* parent = node.getParent();
    if (!parent) return false;
    // A button's own pictures are told by their negative z order, so its children at 0 or above
    // are still listed.
    return desktop::className(*parent) == "BatchNode" || (desktop::isButton(*parent) && node.getZOrder() < 0);
}

}  // namespace

// Writes a changed copy of the string table into the data folder. The copy of an earlier call is
// read first, so several replacements add up. The key becomes part of a pattern and the text part
// of a replacement format, so characters such as $ have their special meaning there. Without a
// match the table is written unchanged.
void GameTest::replaceText(std::string_view key, std::string_view text) {
    const std::string folder = dataFolder() + "game/res/";
    std::optional<std::string> table = files::read(folder + "string.xml");
    if (!table) table = files::read(KAVO_PACK_ASSETS "/string.xml");
    const std::string entry = "name=\"" + std::string(key) + "\" text=\"";
    files::makeFolders(folder);
    files::replace(folder + "string.xml", std::regex_replace(table.value_or(""), std::regex(entry + "[^\"]*\""),
                                                             entry + std::string(text) + "\""));
}

void GameTest::SetUp() {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // The list of missing assets outlives a test, so old entries have to go before this test's
    // device is built.
    assets::forgetMissing();

    desktop::Options options = desktop::defaultOptions();
    options.dataFolder = m_data.path();
    options.headless = true;
    options.seed = 1;
    options.clock = kStartTime;
    // Comes after the defaults, so that a test can override them, and before the device is built
    // from them.
    configure(options);
    m_device = std::make_unique<desktop::Device>(options);
    audio::setEffectListener([this](std::string_view file) { m_sounds.emplace_back(file); });
}

void GameTest::TearDown() {
    // The listener holds a pointer to this fixture, which is about to go.
    audio::setEffectListener({});
    checkUnknownRequests();
    // The server is reached through the device, so its requests are checked before this line. The
    // assets are checked after it, so that what is missed while closing down counts too.
    m_device.reset();
    std::ranges::sort(m_expectedMissing);
    EXPECT_EQ(assets::missing(), m_expectedMissing) << "These assets or text keys were needed and not found.";
}

void GameTest::checkUnknownRequests() {
    if (!m_device || !m_device->server()) return;
    // What is still on its way counts too.
    if (g_pNetMsgHandler) server().settle(*g_pNetMsgHandler);
    // With sets of names, repeats and order do not matter, but an expected request that never came
    // fails as well.
    const auto names = [](const auto& ids) {
        std::set<std::string> names;
        for (const MessageId id : ids) names.insert(toString(id));
        return names;
    };
    EXPECT_EQ(names(server().unknownRequests()), names(m_expectedUnknown))
        << "The practice server got requests that no handler of its takes.";
}

void GameTest::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        m_device->step();
        // m_frames runs on from call to call, so a test that steps one frame at a time is rendered
        // too.
        if (++m_frames % kFramesPerRender == 0) Director::instance().render();
    }
}

void GameTest::stepSeconds(float seconds) {
    step(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

// Looks before each step and once more after the last: 2 frames allow two steps and three looks,
// and 0 frames a single look.
bool GameTest::stepUntil(const std::function<bool()>& condition, int frames) {
    for (; !condition(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

// Does not return, and waitFor relies on that when it dereferences what it found.
void GameTest::giveUp(const std::string& problem, const Where& where) {
    const std::string message = problem + '\n' + describeScreen();
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << message;
    // GoogleTest takes this exception for a failure that has been reported already.
    throw testing::AssertionException(testing::TestPartResult(testing::TestPartResult::kFatalFailure, where.file_name(),
                                                              static_cast<int>(where.line()), problem.c_str()));
}

void GameTest::waitUntil(const std::function<bool()>& condition, int frames, Where where) {
    if (!stepUntil(condition, frames)) giveUp("The condition never came true.", where);
}

void GameTest::waitForState(StateId state, int frames, Where where) {
    if (!stepUntil([state] { return g_pStateMgr->currentId() == state; }, frames)) {
        giveUp("State " + std::to_string(static_cast<int>(state)) + " never came.", where);
    }
    // Through `Load`, `Init` and `PostLoad`.
    step(2);
}

Node& GameTest::waitFor(const Query& query, int frames, Where where) {
    Node* found = nullptr;
    if (!stepUntil([&] { return (found = find(query)) != nullptr; }, frames)) {
        giveUp("Never saw " + query.description() + '.', where);
    }
    return *found;
}

void GameTest::waitUntilGone(const Query& query, int frames, Where where) {
    if (!stepUntil([&] { return !find(query); }, frames)) giveUp("Still seeing " + query.description() + '.', where);
}

testing::AssertionResult GameTest::sees(const Query& query) const {
    if (find(query)) return testing::AssertionSuccess() << query.description() << " is on the screen";
    return testing::AssertionFailure() << query.description() << " is not on the screen\n" << describeScreen();
}

Node* GameTest::find(const Query& query) const {
    const auto found = query.matches();
    // The last match is taken, as in centerOf and scrollTo, so that they all mean the same node.
    return found.empty() ? nullptr : found.back().node;
}

std::string GameTest::textOf(const Query& query, Where where) {
    return desktop::textOf(waitFor(query, kPatience, where));
}

Point GameTest::centerOf(const Query& query, Where where) {
    const auto look = [&] {
        waitFor(query, kPatience, where);
        const desktop::VisibleNode visible = query.matches().back();
        // The whole box tells whether the node moves, the part in sight where to touch it. A box
        // from 0 to 100 that is cut off at 40 is touched at 20, not at 50.
        return std::pair(visible.box.center(), (visible.shownBox.empty() ? visible.box : visible.shownBox).center());
    };
    auto seen = look();
    // At most 45 rounds of two frames each, ended early once the node moves less than a point in a
    // round.
    for (int frame = 0; frame < kFramesToComeToRest; ++frame) {
        // Two frames, because an action that has just been started may stand still in its first.
        step(2);
        const Point before = std::exchange(seen, look()).first;
        if ((seen.first - before).length() < 1) break;
    }
    return seen.second;
}

std::string GameTest::describeScreen() {
    std::string lines = "In state " + std::to_string(static_cast<int>(g_pStateMgr->currentId())) + " the screen shows:";
    for (const desktop::VisibleNode& visible : desktop::visibleNodes()) {
        if (!isDetail(*visible.node)) lines += '\n' + describe(visible);
    }
    return lines;
}

void GameTest::tap(const Query& query, Where where) {
    tap(centerOf(query, where));
}

void GameTest::tap(Point point) {
    m_device->touchDown(point);
    step();
    m_device->touchUp(point);
    step();
}

void GameTest::hold(const Query& query, float seconds, Where where) {
    const Point point = centerOf(query, where);
    m_device->touchDown(point);
    stepSeconds(seconds);
    m_device->touchUp(point);
    step();
}

void GameTest::drag(const std::vector<Point>& path) {
    Point finger = path.at(0);
    m_device->touchDown(finger);
    for (const Point goal : path) {
        while (finger != goal) {
            const float distance = (goal - finger).length();
            // A way of 100 points takes steps of 40, 40 and 20. The last one is set to the goal
            // itself, since a rounded sum might miss it and the loop would go on.
            finger = distance <= kDragStep ? goal : finger + (goal - finger) * (kDragStep / distance);
            m_device->touchMove(finger);
            step();
        }
    }
    // One more frame at the same spot, so that the finger rests before it lifts.
    m_device->touchMove(finger);
    step();
    m_device->touchUp(finger);
    step();
}

void GameTest::scrollTo(const Query& query, Where where) {
    // The main frame's notice board is a scroll view too, one line high and above every screen.
    const Query list("list", [](const Node& node) { return node.getContentSize().height > 30; });
    scrollTo(query, ofClass<ScrollView>().with(list), where);
}

void GameTest::scrollTo(const Query& query, const Query& list, Where where) {
    const auto inView = [&] {
        const auto found = query.matches();
        return !found.empty() && found.back().shownBox.contains(found.back().box.center());
    };
    const Point center = centerOf(list, where);
    // Held weakly, because the drags below run the game, which may close the list meanwhile.
    const WeakRef<ScrollView> view = find<ScrollView>(list);
    if (!view) giveUp(list.description() + " is no list.", where);
    const Size size = view->worldBox().size();
    const bool sideways = view->getDirection() == ScrollDirection::Horizontal;
    // Each drag covers 0.6 of the list, from 0.3 on one side of the center to 0.3 on the other:
    // 300 points for a height of 500. Being shorter than the list, it keeps part of the earlier
    // view in sight.
    const Point reach = sideways ? Point(size.width * 0.3f, 0) : Point(0, size.height * 0.3f);

    // To the far end first, then back.
    for (const Point half : {reach, -reach}) {
        // An offset that changes by less than a point means that this end is reached, which ends
        // the loop for the direction.
        for (bool moved = true; moved && view && !inView();) {
            const Point before = view->getContentOffset();
            drag(center + half, center - half);
            stepSeconds(0.3f);
            moved = view && (view->getContentOffset() - before).length() >= 1;
        }
    }
    if (!inView()) giveUp("Scrolling never showed " + query.description() + '.', where);
}

void GameTest::type(const Query& editBox, const std::string& text, Where where) {
    tap(editBox, where);
    if (!EditBox::focused() || !m_device->type(text)) giveUp(editBox.description() + " took no input.", where);
    step();
}

bool GameTest::heard(std::string_view file) const {
    return std::ranges::find(m_sounds, file) != m_sounds.end();
}

std::vector<std::string> GameTest::shownMovements(const ILayer& screen) {
    std::vector<std::string> movements;
    for (const Ref<CAnim>& anim : screen.anims()) {
        if (anim->isVisible() && anim->getArmature()) {
            movements.push_back(anim->getArmature()->getAnimation().getMovementId());
        }
    }
    return movements;
}

void GameTest::screenshot(const std::string& name) {
    for (const desktop::VisibleNode& visible : desktop::visibleNodes()) {
        const auto* label = dynamic_cast<const Label*>(visible.node);
        if (label && label->isTruncated()) logLine("cut off in ", name, ": ", describe(visible));
    }
    files::makeFolders(KAVO_SHOTS);
    EXPECT_TRUE(m_device->saveScreenshot(KAVO_SHOTS "/" + name + ".png")) << "Cannot save the screenshot " << name;
}

Rgba GameTest::pixelAt(Point point) {
    const Surface& surface = m_device->surface();
    // step renders just one frame in 60, so without this the surface could still show an older
    // one.
    Director::instance().render();
    return surface.readPixels().at(static_cast<int>(point.x), static_cast<int>(point.y));
}

server::PracticeServer& GameTest::server() const {
    if (!m_device->server()) throw std::logic_error("this test runs without the practice server");
    return *m_device->server();
}

std::vector<Packet> GameTest::sent(MessageId id) const {
    // Requests that are still on their way are brought in first, which needs the game's network
    // handler to exist.
    EXPECT_TRUE(server().settle(*g_pNetMsgHandler));
    return server().requests(id);
}

void GameTest::push(const Packet& message) {
    server().push(message);
    step();
}

}  // namespace kavo::test
