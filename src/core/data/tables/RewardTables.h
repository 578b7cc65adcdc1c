// The tables of bag items and of the rewards for signing in, inviting friends and doing the daily tasks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kavo {

enum class ItemKind : std::uint16_t { Ordinary = 0, Material = 1, FixedPack = 2, RandomPack = 3 };

struct ccItemClass {
    std::uint32_t id = 0;
    ItemKind kind{};
    std::string name;
    std::string icon;  // a file name under itemicon/
    std::string description;
    std::string contents;  // a reward text: three fields per reward, four in a RandomPack
};

// An arena award.
struct AwardData {
    enum class Kind : std::uint8_t { Unit, Gold };

    Kind kind{};
    std::uint32_t amount = 0;
};

// One day of the sign-in calendar. An id of 0 means no reward of that kind.
struct everydaysign {
    std::uint32_t day = 0;
    std::uint32_t gold = 0;
    std::uint32_t goldCount = 0;
    std::uint32_t crystals = 0;
    std::uint32_t crystalCount = 0;
    std::uint32_t unitId = 0;
    std::uint32_t unitCount = 0;
    std::uint32_t weaponId = 0;
    std::uint32_t weaponCount = 0;
    std::uint32_t vipLevel = 0;
    std::uint32_t itemId = 0;
    std::uint32_t itemCount = 0;
    std::uint32_t fragmentId = 0;
    std::uint32_t fragmentCount = 0;
};
static_assert(sizeof(everydaysign) == 56);

struct tableInvite {
    std::uint32_t id = 0;
    std::uint32_t playersNeeded = 0;
    std::uint32_t packItemId = 0;
};
static_assert(sizeof(tableInvite) == 12);

struct dailyTask {
    std::uint32_t id = 0;
    std::string text;
    std::uint32_t target = 0;
    std::int32_t points = 0;
};

extern const std::vector<ccItemClass>& g_vitembaginfo;
extern const std::vector<AwardData>& g_vaward;
extern const std::vector<everydaysign>& g_everydaysigninfo;
extern const std::vector<tableInvite>& g_inviteuserinfo;
extern const std::vector<dailyTask>& g_dailytaskinfo;

const ccItemClass* GetItemBagsCellByid(std::uint32_t id);
// Ordinary for an unknown item.
ItemKind GetItemBagsTypeByid(std::uint32_t id);
const dailyTask* GetDailyTaskByid(std::uint32_t id);

}  // namespace kavo
