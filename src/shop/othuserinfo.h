// Another player, as the server describes them: head icon, figures, rune stones, war souls and equipment.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "equipment/serverWeaponInfo.h"
#include "roster/ObjectUnitInfo.h"

namespace kavo {

class Packet;

// A rune stone of another player.
struct stonealone {
    std::uint8_t pos = 0;  // a StoneKind; 13 for a stone that is not set
    std::uint8_t quality = 0;
    std::uint32_t exp = 0;
};

struct othuserinfo {
    // Turns the war souls' own values into those that they fight with: lineup percentages first, then equipment, rune
    // stones and `teamAdd`. `readOtherPlayer` has done this already.
    void setUnitFinalpram();
    // What the war soul wears at an `EquipPos`, or null.
    const serverWeaponInfo* GetWeaponCellByUnitPos(std::uint32_t unitId, std::uint8_t pos) const;

    std::string name;
    std::uint8_t headIcon = 0;
    std::uint8_t extraByte1 = 0;
    std::uint8_t extraByte2 = 0;
    std::uint32_t exp = 0;
    std::uint32_t extraWord = 0;
    // What every war soul gains: the six attributes, then the critical value.
    std::array<std::uint32_t, kAttributeCount + 1> teamAdd{};
    // Two figures that the player card and the lineup screen print.
    std::uint32_t shownValue1 = 0;
    std::uint32_t shownValue2 = 0;
    std::uint32_t lastMapId = 0;  // the furthest story stage
    std::uint32_t spareWord = 0;  // follows in the reply; only the player card reads it
    std::vector<stonealone> stones;
    std::vector<ObjectUnitInfo> units;
    std::vector<serverWeaponInfo> equips;
};

Packet otherPlayerRequest(std::string_view name);
// Reads the reply up to `lastMapId` and makes the war souls' values final.
othuserinfo readOtherPlayer(Packet& packet);

// The players that one screen has asked the server about. Every open screen sees every reply to
// `otherPlayerRequest`, so each one acts only on the answers to its own questions, known by the name they carry.
class AskedPlayers {
public:
    // Sends the request with the busy circle, which the answer ends.
    void ask(std::string_view name);
    void askQuietly(std::string_view name);
    // True when `player` answers a question of this screen, which it then waits for no more.
    bool take(const othuserinfo& player);
    // Reads the reply; the player when it answers a question of this screen, which also ends the busy circle.
    std::optional<othuserinfo> answer(Packet& reply);
    void forget() { m_names.clear(); }

private:
    std::vector<std::string> m_names;
};

}  // namespace kavo
