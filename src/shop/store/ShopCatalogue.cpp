/*
 * Keeps the items on sale and works out how they are listed. m_items holds the data by id and
 * m_order holds the display order, so add() and remove() must change both together. offers() and
 * vipPacks() split the same items between two lists, and packCells() prepares the contents of one
 * pack for its grid.
 */
#include "shop/store/ShopCatalogue.h"

#include <algorithm>

#include "core/data/tables/FindRow.h"
#include "shop/vip/VipProgress.h"

namespace kavo {
namespace {

// Ids above this are special offers, which head the item tab, the newest first.
constexpr std::uint32_t kLastRegularId = 28;
constexpr std::uint32_t kIdBeforeBagRoom = 13;
constexpr std::uint32_t kFirstExpCardId = 32;
constexpr std::uint32_t kLastExpCardId = 37;
constexpr unsigned kExpCardVipLevel = 6;
constexpr std::uint32_t kStaminaPacks = 3;

constexpr ContentKind kDisplayOrder[] = {ContentKind::Unit, ContentKind::Weapon, ContentKind::Stone,
                                         ContentKind::SkillStones, ContentKind::Gold};

}  // namespace

bool isVipPack(std::uint32_t id) {
    return id >= 1 && id <= kMaxVipLevel;
}

bool isBarredByVipLevel(std::uint32_t id, unsigned vipLevel) {
    return id >= kFirstExpCardId && id <= kLastExpCardId && vipLevel < kExpCardVipLevel;
}

int staminaPurchasesLeft(unsigned vipLevel, int purchasesToday) {
    // Levels 0 to 2 allow one purchase a day, and level 5 allows four. The cast comes before the
    // subtraction because an unsigned level 0 would wrap. The result is negative if more were
    // bought than the level allows.
    return std::max(static_cast<int>(vipLevel) - 1, 1) - purchasesToday;
}

void ShopCatalogue::add(Item row) {
    const std::uint32_t id = row.id;
    // For a known id only the contents are taken over; the price, text and place in the order stay
    // those of the first row.
    if (const auto known = m_items.find(id); known != m_items.end()) {
        std::ranges::copy(row.contents, std::back_inserter(known->second.contents));
        return;
    }
    // Adding 5, 30, 7, 31 gives the order 31, 30, 5, 7.
    m_order.insert(id > kLastRegularId ? m_order.begin() : m_order.end(), id);
    m_items.emplace(id, std::move(row));
}

void ShopCatalogue::remove(std::uint32_t id) {
    m_items.erase(id);
    std::erase(m_order, id);
}

const Item* ShopCatalogue::find(std::uint32_t id) const {
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : &found->second;
}

std::vector<Offer> ShopCatalogue::offers() const {
    std::vector<Offer> offers;
    for (const std::uint32_t id : m_order) {
        if (id > kLastRegularId) offers.push_back({Offer::Kind::Item, id});
    }
    for (std::uint32_t size = 1; size <= kStaminaPacks; ++size) offers.push_back({Offer::Kind::Stamina, size});
    // The bag expansion follows item 13 if that is on sale, and otherwise stands ahead of the
    // regular items. Either way it is listed once.
    if (!find(kIdBeforeBagRoom)) offers.push_back({Offer::Kind::BagRoom});
    for (const std::uint32_t id : m_order) {
        if (id <= kLastRegularId && !isVipPack(id)) offers.push_back({Offer::Kind::Item, id});
        if (id == kIdBeforeBagRoom) offers.push_back({Offer::Kind::BagRoom});
    }
    return offers;
}

std::vector<const Item*> ShopCatalogue::vipPacks() const {
    std::vector<const Item*> packs;
    // The map iterates by ascending id, which for these packs is the VIP level. The pointers lead
    // into the map and last only as long as their entries.
    for (const auto& [id, item] : m_items) {
        if (isVipPack(id)) packs.push_back(&item);
    }
    return packs;
}

bool compareitemtype(const ShopContent& a, const ShopContent& b) {
    // A kind that isn't in kDisplayOrder, such as Tickets, is found at the end and so sorts last.
    return std::ranges::find(kDisplayOrder, a.kind) < std::ranges::find(kDisplayOrder, b.kind);
}

std::vector<PackCell> packCells(std::vector<ShopContent> contents) {
    // The sort is stable, so contents of one kind keep the order in which they arrived.
    std::ranges::stable_sort(contents, compareitemtype);
    std::vector<PackCell> cells;
    for (const ShopContent& content : contents) {
        if (PackCell* shared =
                content.kind == ContentKind::Unit ? findRow(cells, &PackCell::content, content) : nullptr) {
            ++shared->count;
        } else {
            cells.push_back({content});
        }
    }
    return cells;
}

}  // namespace kavo
