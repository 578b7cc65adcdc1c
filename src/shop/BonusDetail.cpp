/*
 * Sorts the server's gifts into one list per kind, so that callers ask for a kind and never see a
 * claimed gift other than a star gift.
 */
#include "shop/BonusDetail.h"

#include "core/net/Packet.h"

namespace kavo {
namespace {

// Kind 2 has no list, so it can stand for every unknown kind.
constexpr std::size_t kUnusedKind = 2;

// Kinds 0 to 9 are their own index; 12, say, becomes 2, whose list stays empty because `add` turns
// that index away.
std::size_t listIndex(GiftKind kind) {
    return kind <= GiftKind::Arena ? static_cast<std::size_t>(kind) : kUnusedKind;
}

}  // namespace

const std::vector<BonusDetail>& Gifts::of(GiftKind kind) const {
    return m_byKind[listIndex(kind)];
}

void Gifts::add(const BonusDetail& gift) {
    const std::size_t index = listIndex(gift.kind);
    if (index == kUnusedKind || (gift.claimed == 1 && gift.kind != GiftKind::Star)) return;
    m_byKind[index].push_back(gift);
}

void Gifts::remove(GiftKind kind, std::uint32_t id) {
    std::erase_if(m_byKind[listIndex(kind)], [id](const BonusDetail& gift) { return gift.id == id; });
}

Gifts readGifts(Packet& packet) {
    Gifts gifts;
    // Going through `add` applies its filter to the server's list too.
    for (const BonusDetail& gift : packet.readList<BonusDetail>(packet.readU32())) gifts.add(gift);
    packet >> gifts.loginGiftLock >> gifts.onlineGiftSeconds >> gifts.spent >> gifts.growthFundBought >>
        gifts.recharged;
    return gifts;
}

}  // namespace kavo
