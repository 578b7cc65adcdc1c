// The running game as a shell sees it: constructing one launches the game, and destroying it ends the game. The
// shell installs itself and its values first, and then has the director run the frames.
#pragma once

#include <memory>

namespace kavo {

class CEngineSystem;

class AppDelegate {
public:
    AppDelegate();
    ~AppDelegate();

    // Either does nothing when the game is there already.
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

private:
    std::unique_ptr<CEngineSystem> m_system;
    bool m_musicWasPlaying = false;
};

}  // namespace kavo
