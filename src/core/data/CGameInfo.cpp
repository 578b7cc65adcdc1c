/*
 * Keeps the server list, prices and chat log in plain containers that screens and message handlers
 * share through `g_pGameInfo`.
 */
#include "core/data/CGameInfo.h"

#include "core/data/tables/FindRow.h"
#include "core/platform/ClientSettings.h"

namespace kavo {

std::unique_ptr<CGameInfo> g_pGameInfo;

CGameInfo::CGameInfo() : versionLabel(g_clientSettings.versionLabel) {}

void CGameInfo::insertGSinfo(std::uint16_t id, std::string name, std::uint8_t state) {
    servers.push_back({id, std::move(name), state});
}

const PriceItem* CGameInfo::GetPriceByType(PriceType type) const {
    return findRow(m_prices, &PriceItem::type, type);
}

std::uint32_t CGameInfo::priceOf(PriceType type, std::uint32_t fallback) const {
    const PriceItem* item = GetPriceByType(type);
    return item ? item->price : fallback;
}

void CGameInfo::updatePrices(const std::vector<PriceItem>& fresh) {
    // Dropping the old rows of the incoming types first keeps a type from being listed twice;
    // types that the reply leaves out keep their price.
    std::erase_if(m_prices, [&](const PriceItem& old) { return findRow(fresh, &PriceItem::type, old.type); });
    m_prices.insert(m_prices.end(), fresh.begin(), fresh.end());
}

void CGameInfo::addChatLine(ChatInfo line) {
    chatLog.push_back(std::move(line));
    // The fiftieth line pushes out the first.
    if (chatLog.size() > kChatLogLines) chatLog.pop_front();
}

}  // namespace kavo
