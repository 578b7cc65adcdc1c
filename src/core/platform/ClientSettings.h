// What a publisher chooses for its build: where the servers are and what the client shares with them. A shell may
// change the values before it sets the channel and launches the game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/Rc4.h"

namespace kavo {

struct ClientSettings {
    std::string gatewayListUrl = "https://gateway.kavo.example/gatwaylist_config/serverlist.xml";
    // Used until a gateway list has been downloaded.
    std::string defaultGatewayHost = "gateway.kavo.example";
    std::uint16_t defaultGatewayPort = 25510;

    // Ends in a slash.
    std::string updateBase = "https://update.kavo.example/kavo_res/zv/";
    // Scheme and host, without a trailing slash.
    std::string noticeHost = "https://notice.kavo.example";
    // The pay callbacks of the store channels that have one.
    std::string payHost = "https://pay.kavo.example";

    // A download that receives nothing for this long counts as broken off, and is tried again. A slow network still
    // delivers some bytes every few seconds; only a server or a link that has gone silent takes this long. From this
    // long after its request, a download must also keep, on average, the slowest pace of a mobile link.
    int downloadStallSeconds = 20;

    // The RC4 key of a connection until the server's hello gives it one of its own.
    CipherKey initialKey = kDefaultInitialKey;
    // Sent with every login.
    std::string versionLabel = "1.0.0";

    // The card slots that, tapped in this order, report a battle as a perfect win. Empty switches that off.
    std::vector<int> perfectWinTaps = {6, 2, 7, 0, 5, 1, 3, 4};
};

inline ClientSettings g_clientSettings;

}  // namespace kavo
