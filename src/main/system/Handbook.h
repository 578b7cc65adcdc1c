// What the illustrated handbook (tujian) lists on each page, and which of its entries the player has collected.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace kavo {

class Packet;
struct LineUp;

enum class HandbookCategory { Heroes, SpecialHeroes, Equipment, Monsters };
inline constexpr int kHandbookCategories = 4;
// Heroes and equipment have a page for each quality, the best first; the other categories only the first page.
inline constexpr int kHandbookPages = 4;

// The lists that the server keeps of what a player has met.
enum class CollectionKind : std::uint8_t { Heroes, Equipment, Monsters };

Packet collectionRequest(CollectionKind kind);

// The handbook is showing its monsters, so the detail pop-up shows a monster too.
inline bool g_bIsPicMonster = false;

class Handbook {
public:
    // The table ids on a page, in display order.
    static std::vector<std::uint32_t> entries(HandbookCategory category, int page);
    // The lineups whose heroes head that page, one row each.
    static std::vector<const LineUp*> lineups(HandbookCategory category, int page);

    // Adds the ids of a reply that the tables know, each as often as it comes, and returns which list it was.
    CollectionKind readCollection(Packet& packet);
    const std::vector<std::uint32_t>& collected(HandbookCategory category, int page) const;

private:
    void collect(CollectionKind kind, std::uint32_t id);

    std::array<std::array<std::vector<std::uint32_t>, kHandbookPages>, kHandbookCategories> m_collected;
};

}  // namespace kavo
