// Starts the game up, drives it once a frame and takes it down. The global singletons live exactly as long as it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scene/Director.h"

namespace kavo {

namespace files {
class FolderClaim;
}

class CEngineSystem : public SystemObject {
public:
    // The first run after installation, on which the updater unpacks the assets.
    static inline bool g_IsAppFirstRun = false;

    CEngineSystem();
    ~CEngineSystem() override;

    // Messages first, so that a change of state that one of them requests is served in the same frame.
    void update(bool paused, float dt) override;

private:
    static void InitDirector();

    // Held from before the first write into the game's folders until the end.
    std::unique_ptr<files::FolderClaim> m_folderClaim;
};

// Closes the connection and has the shell end the program. Main thread only.
void exitApp();

}  // namespace kavo
