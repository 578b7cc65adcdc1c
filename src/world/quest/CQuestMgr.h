// The quests' definitions, read on first use, and how far the player is with each. Reached through `CSingleton`.
#pragma once

#include "core/CSingleton.h"
#include "world/quest/CQuest.h"

namespace kavo {

class Packet;

struct CQuestInstance {
    enum State : std::uint32_t { kAccepted = 1, kDone = 2 };

    std::uint32_t id = 0;
    std::uint32_t state = 0;
};

class CQuestMgr {
public:
    // The messages about quests have no main id in the protocol yet.
    enum Sub : std::uint8_t { kAllStates = 0, kOneState = 3 };

    CQuestMgr();

    // Each is null when there is none.
    const CQuest* getQuestData(std::uint32_t id) const;
    const CQuestInstance* getQuestInstance(std::uint32_t id) const;

    void parseMsg(Packet& packet, std::uint8_t sub);

private:
    std::map<std::uint32_t, CQuestInstance> m_states;
    std::map<std::uint32_t, CQuest> m_quests;
};

inline CQuestMgr& quests() {
    return *CSingleton<CQuestMgr>::getMe();
}

}  // namespace kavo
