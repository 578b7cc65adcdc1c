// The login data and what the server says of the game at large, as opposed to the player's own state (`CMyInfo`).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/data/PriceItem.h"
#include "core/state/structBoard.h"
#include "main/SoulRewardInfo.h"
#include "main/noteinfo.h"
#include "shop/BonusDetail.h"
#include "shop/ConsumeRewardInfo.h"
#include "shop/DailyTask.h"
#include "social/ChatInfo.h"

namespace kavo {

enum class LoginKind : std::uint8_t { Typed = 0, ChannelSdk = 1 };

class CGameInfo {
public:
    struct GSstruct {
        enum State : std::uint8_t { kNew = 1, kHot = 2 };  // bits

        std::uint16_t id = 0;
        std::string name;
        std::uint8_t state = 0;
    };

    static constexpr std::size_t kChatLogLines = 49;
    // Of a longer queue of notices than anyone would wait to see scroll by, the last gives way.
    static constexpr std::size_t kMostWaitingNotices = 100;

    CGameInfo();

    void insertGSinfo(std::uint16_t id, std::string name, std::uint8_t state);
    void cleanGSList() { servers.clear(); }
    std::uint16_t getGSCount() const { return static_cast<std::uint16_t>(servers.size()); }

    // Null when the server has named no such price.
    const PriceItem* GetPriceByType(PriceType type) const;
    std::uint32_t priceOf(PriceType type, std::uint32_t fallback = 0) const;
    // The entries of a price reply replace the stored ones of their types.
    void updatePrices(const std::vector<PriceItem>& fresh);

    // Drops the oldest line when the log is full.
    void addChatLine(ChatInfo line);

    bool saveAccount = true;
    std::string account;
    std::string password;      // for logging in again after a lost connection; never stored or logged in the clear
    std::string versionLabel;  // the third text of the login message
    LoginKind loginKind = LoginKind::Typed;

    std::vector<GSstruct> servers;  // in display order
    std::uint16_t serverId = 0;     // the one last played on
    std::string lastServerName;
    std::uint16_t enteredServerId = 0;

    Gifts gifts;
    SpendingEvent spending;
    std::vector<SoulRewardInfo> soulRewards;  // the time-soul event, when there is one
    std::vector<NewSoulRewardInfo> newSoulRewards;
    bool limitedRechargeOpen = false;
    std::uint8_t openLotteries = 0;  // bit n is set while a lottery of event type n runs
    DailyTasks daily;

    std::vector<noteinfo> contestNotes;
    std::deque<ChatInfo> chatLog;                     // oldest first
    std::deque<std::vector<structBoard>> boardQueue;  // the notices still to be shown
    std::uint8_t weather = 0;
    bool spaMark = false;     // a spa period is open and the player has not bathed
    bool miningMark = false;  // gold waits in the mine

private:
    std::vector<PriceItem> m_prices;
};

extern std::unique_ptr<CGameInfo> g_pGameInfo;

}  // namespace kavo
