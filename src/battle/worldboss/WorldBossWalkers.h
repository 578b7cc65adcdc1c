// The other players, who run past on their way to the world boss. Each name keeps its figure.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace kavo {

class CAvtPlayer;
class ILayer;

class WorldBossWalkers {
public:
    void sendPast(ILayer& screen, const std::string& name, std::uint32_t unitId);
    void hideArrived();
    void hideAll();

private:
    std::map<std::string, CAvtPlayer*> m_mapWBWalkers;
};

}  // namespace kavo
