// The working lists of the equipment bag, one for each of its nine tabs: the four jobs, the item bag's stacks, and the
// four jobs again for the strengthen and forge pages.
#pragma once

#include <array>
#include <vector>

#include "core/data/ccItemBags.h"
#include "equipment/serverWeaponInfo.h"

namespace kavo {

struct EvolveWeaponReply;
struct StrengthenReply;

inline constexpr int kJobTabs = 4;
inline constexpr int kStacksTab = 4;
inline constexpr int kFirstWorkTab = 5;
inline constexpr int kBagTabs = 9;

enum class BagPage { View, Strengthen, Forge };

class BagLists {
public:
    using Items = std::vector<serverWeaponInfo>;
    using Order = bool (*)(const serverWeaponInfo&, const serverWeaponInfo&);

    // Each adds to the lists: the player's items that belong on a page, or a made-up item of each table row, which
    // goes by where it is worn rather than by job.
    void addOwned(BagPage page);
    void addCandidates(const std::vector<std::uint32_t>& cellIds);
    void sort(Order order);

    // These change the first four lists in place.
    void apply(const StrengthenReply& reply);
    void apply(const EvolveWeaponReply& reply);

    // Empty for `kStacksTab`.
    const Items& items(int tab) const { return m_items[tab]; }
    const std::vector<ccItemInstance>& stacks() const { return m_stacks; }
    std::size_t size(int tab) const { return tab == kStacksTab ? m_stacks.size() : m_items[tab].size(); }

private:
    serverWeaponInfo* find(std::uint32_t itemId);

    std::array<Items, kBagTabs> m_items;
    std::vector<ccItemInstance> m_stacks;
};

}  // namespace kavo
