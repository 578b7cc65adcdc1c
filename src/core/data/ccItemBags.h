// The player's item bag: stacks of packs, blueprints and materials, in order of arrival.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace kavo {

struct ccItemInstance {
    std::uint32_t id = 0;
    std::uint32_t classId = 0;  // row of the item table
    std::uint32_t count = 0;

    bool operator==(const ccItemInstance&) const = default;
};
static_assert(sizeof(ccItemInstance) == 12, "a stack travels as its own bytes");

// A stack that is looked up is valid until the bag next changes.
class ccItemBags {
public:
    const std::vector<ccItemInstance>& items() const { return m_items; }

    // Of two stacks with one id, the newer.
    ccItemInstance* findItemById(std::uint32_t id);
    ccItemInstance* findFirstItemByClassId(std::uint32_t classId);

    void addItemToBagsFromDB(const ccItemInstance& item) { m_items.push_back(item); }
    // Changes the stack with that id in its place, or adds it while the bag has room.
    void update(const ccItemInstance& item);
    void removeItemById_Ptr(std::uint32_t id);
    void clearAll() { m_items.clear(); }

private:
    std::vector<ccItemInstance> m_items;
};

extern std::unique_ptr<ccItemBags> g_pItemBag;

}  // namespace kavo
