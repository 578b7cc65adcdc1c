// What the shop has on sale, and the order in which it is shown.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kavo {

enum class ContentKind : std::uint8_t { Weapon = 0, Unit = 1, Gold = 2, SkillStones = 3, Stone = 4, Tickets = 5 };

struct ShopContent {
    ContentKind kind{};
    // A table id for equipment and war souls, quality x 100 + kind for a rune stone, else an amount.
    std::uint32_t value = 0;

    bool operator==(const ShopContent&) const = default;
};

struct Item {
    std::uint32_t id = 0;
    std::uint32_t price = 0;  // in crystals
    std::string text;
    std::vector<ShopContent> contents;  // never empty

    bool isPack() const { return contents.size() > 1; }
};

// The gift pack of each VIP level has that level as its id.
bool isVipPack(std::uint32_t id);
// The experience cards are sold only from VIP 6 on.
bool isBarredByVipLevel(std::uint32_t id, unsigned vipLevel);
int staminaPurchasesLeft(unsigned vipLevel, int purchasesToday);

// One line of the item tab.
struct Offer {
    enum class Kind { Item, Stamina, BagRoom };
    static constexpr std::uint32_t kStaminaPerPack = 50;

    Kind kind{};
    std::uint32_t number = 0;  // the item's id, or the size of the stamina pack, 1 to 3

    bool operator==(const Offer&) const = default;
};

class ShopCatalogue {
public:
    // A pack arrives as several rows with one id, which each add their contents.
    void add(Item row);
    void remove(std::uint32_t id);
    // Null when it is not on sale.
    const Item* find(std::uint32_t id) const;

    std::vector<Offer> offers() const;
    // By VIP level.
    std::vector<const Item*> vipPacks() const;

private:
    std::map<std::uint32_t, Item> m_items;
    std::vector<std::uint32_t> m_order;
};

// One cell of a pack's detail grid. Only equal war souls share one.
struct PackCell {
    ShopContent content;
    int count = 1;
};

// War souls come first, then equipment, rune stones, skill stones, gold and the rest.
bool compareitemtype(const ShopContent& a, const ShopContent& b);
std::vector<PackCell> packCells(std::vector<ShopContent> contents);

}  // namespace kavo
