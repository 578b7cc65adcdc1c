/*
 * Works in two modes: with no map chosen, replies are matched to the queued maps in the order of
 * the requests; once a map is chosen, each reply counts for that map and a successful one renews
 * its offer.
 */
#include "world/activity/ChallengeCounts.h"

#include "core/data/CGameInfo.h"
#include "core/net/CNetMsgHandler.h"
#include "world/activity/ActivityRules.h"

namespace kavo {

void ChallengeCounts::askForAll(std::vector<std::uint32_t> mapIds) {
    m_unanswered = std::move(mapIds);
    // Zero stands for no chosen map and puts takeReply back to using the queue.
    m_mapSelectId = 0;
    for (const std::uint32_t mapId : m_unanswered) g_pNetMsgHandler->SendMsg(challengeCountRequest(mapId));
}

void ChallengeCounts::choose(std::uint32_t mapId) {
    m_mapSelectId = mapId;
    g_pNetMsgHandler->SendMsg(challengeCountRequest(mapId));
}

std::optional<std::uint32_t> ChallengeCounts::takeReply(const ChallengeReply& reply) {
    if (m_mapSelectId != 0) {
        if (reply.result == ChallengeReply::kDone) updateOffer(reply.count);
        return activityStageOfMap(m_mapSelectId);
    }
    if (m_unanswered.empty()) return std::nullopt;
    const std::uint32_t mapId = m_unanswered.front();
    m_unanswered.erase(m_unanswered.begin());
    return activityStageOfMap(mapId);
}

// The first purchase waits until no challenge is left; the second may follow it at once.
void ChallengeCounts::updateOffer(const LevelCount& count) {
    // With 2 left and none bought nothing is offered; with 2 left and 1 bought the second purchase
    // is.
    if (count.left > 0 && count.bought != 1) {
        m_ActivityCount = 0;
        m_ActivityPrice = 0;
        return;
    }
    // The clamp keeps the purchases left between 0 and the maximum, whatever count the server
    // sends.
    m_ActivityCount = kMostChallengePurchases - std::clamp(count.bought, 0, kMostChallengePurchases);
    m_ActivityPrice = g_pGameInfo->priceOf(PriceType::ActivityChallenge + (count.bought == 0 ? 0 : 1));
}

}  // namespace kavo
