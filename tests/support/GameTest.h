// The fixture of tests that play the game: it runs in this process on a data folder of its own, with the practice
// server, a fixed seed and a fixed clock.
//
//     TEST_F(WishTest, AWishCostsCrystals) {
//         tap(button("lobby/well.png"));
//         tap(button(kWishButton).in<CLayerWish>());
//         waitFor(textKey("wish_granted"));
//         EXPECT_EQ(sent(msg::Wish).size(), 1u);
//         screenshot("wish");
//     }
//
// Whatever waits gives up after a number of frames; that ends the test with its line and a list of what is on the
// screen. A test also fails when an asset or a text key was missing, unless it said `expectMissing`, and when the
// practice server got a request that no handler of its takes, unless it said `expectUnknownRequest`.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "Device.h"
#include "base/Color.h"
#include "core/net/MessageIds.h"
#include "core/state/StateId.h"
#include "server/PracticeServer.h"
#include "support/Query.h"
#include "support/TempFolder.h"

namespace kavo {
class ILayer;
}

namespace kavo::test {

// The file and line that called a helper, for the failure that it reports: a default argument of
// `Where::current()` takes the caller's place.
class Where {
public:
    static constexpr Where current(const char* file = __builtin_FILE(), std::uint_least32_t line = __builtin_LINE()) {
        return Where(file, line);
    }
    constexpr const char* file_name() const { return m_file; }
    constexpr std::uint_least32_t line() const { return m_line; }

private:
    constexpr Where(const char* file, std::uint_least32_t line) : m_file(file), m_line(line) {}

    const char* m_file;
    std::uint_least32_t m_line;
};

// Points are design points from the top-left corner, as in a screenshot.
class GameTest : public testing::Test {
public:
    using Where = test::Where;

    static constexpr int kFramesPerSecond = 30;
    static constexpr int kPatience = 20 * kFramesPerSecond;
    // Wednesday, 15 May 2024, at ten in the morning. The tests' time zone is UTC.
    static constexpr std::int64_t kStartTime = 1715767200;

    // Time. Every frame first waits for the server's replies that are due. Frames are not drawn.
    void step(int frames = 1);
    // The frames stepped since the launch.
    int frames() const { return m_frames; }
    void stepSeconds(float seconds);
    void waitUntil(const std::function<bool()>& condition, int frames = kPatience, Where where = Where::current());
    void waitForState(StateId state, int frames = kPatience, Where where = Where::current());
    Node& waitFor(const Query& query, int frames = kPatience, Where where = Where::current());
    void waitUntilGone(const Query& query, int frames = kPatience, Where where = Where::current());
    template <class Screen>
    Screen& waitFor(int frames = kPatience, Where where = Where::current()) {
        return dynamic_cast<Screen&>(waitFor(ofClass<Screen>(), frames, where));
    }
    template <class Screen>
    void waitUntilGone(int frames = kPatience, Where where = Where::current()) {
        waitUntilGone(ofClass<Screen>(), frames, where);
    }

    // Looking, without waiting. `sees` of a string looks for it within every visible text.
    testing::AssertionResult sees(const Query& query) const;
    testing::AssertionResult sees(const std::string& part) const { return sees(textWith(part)); }
    template <class Screen>
    testing::AssertionResult sees() const {
        return sees(ofClass<Screen>());
    }
    std::size_t count(const Query& query) const { return query.matches().size(); }
    // Null when no such node is visible.
    Node* find(const Query& query) const;
    template <class T>
    T* find(const Query& query = ofClass<T>()) const {
        return dynamic_cast<T*>(find(ofClass<T>().with(query)));
    }
    // These two wait for the node.
    std::string textOf(const Query& query, Where where = Where::current());
    Point centerOf(const Query& query, Where where = Where::current());
    // One line for each visible node.
    static std::string describeScreen();

    // Touching. A node is touched at its centre once it is there and has stopped sliding, and whatever covers it
    // gets the touch instead. Afterwards a frame runs, in which the reply to any request arrives.
    void tap(const Query& query, Where where = Where::current());
    void tap(Point point);
    void hold(const Query& query, float seconds, Where where = Where::current());
    // Through every point in turn. The finger rests before it lifts, so a list does not coast on.
    void drag(const std::vector<Point>& path);
    void drag(Point from, Point to) { drag({from, to}); }
    // Drags a list, by default the topmost, until the node's centre is in view.
    void scrollTo(const Query& query, Where where = Where::current());
    void scrollTo(const Query& query, const Query& list, Where where = Where::current());
    // Taps the edit box and replaces its text.
    void type(const Query& editBox, const std::string& text, Where where = Where::current());

    // The sound effects played so far, oldest first; `audio::currentMusic` tells the music.
    const std::vector<std::string>& sounds() const { return m_sounds; }
    bool heard(std::string_view file) const;
    // The movements that the screen's visible animations play or played last.
    static std::vector<std::string> shownMovements(const ILayer& screen);
    void forgetSounds() { m_sounds.clear(); }

    // Draws the screen into NAME.png in the build's "shots" folder, and logs every text that its box cuts off.
    void screenshot(const std::string& name);
    // Draws the screen and gives one of its pixels.
    Rgba pixelAt(Point point);
    // The test fails unless this asset or text key turns out to be missing.
    void expectMissing(std::string name) { m_expectedMissing.push_back(std::move(name)); }
    // The test fails unless the practice server gets a request with this id that no handler takes.
    void expectUnknownRequest(MessageId id) { m_expectedUnknown.push_back(id); }

    desktop::Device& device() const { return *m_device; }
    server::PracticeServer& server() const;
    // The requests with this id that the game has sent, oldest first.
    std::vector<Packet> sent(MessageId id) const;
    // Has the server send a message, and runs the frame in which it arrives.
    void push(const Packet& message);
    // With a trailing slash.
    const std::string& dataFolder() const { return m_data.path(); }

protected:
    // An override may change the options, and fill the data folder, before the launch.
    virtual void configure(desktop::Options&) {}
    // For `configure`: a publisher's text for `key` in place of the sample's.
    void replaceText(std::string_view key, std::string_view text);

    // Launches the game; its first frame is still to come.
    void SetUp() override;
    void TearDown() override;

private:
    bool stepUntil(const std::function<bool()>& condition, int frames);
    void checkUnknownRequests();
    [[noreturn]] static void giveUp(const std::string& problem, const Where& where);

    TempFolder m_data;
    std::unique_ptr<desktop::Device> m_device;
    std::vector<std::string> m_sounds;
    std::vector<std::string> m_expectedMissing;
    std::vector<MessageId> m_expectedUnknown;
    int m_frames = 0;
};

}  // namespace kavo::test
