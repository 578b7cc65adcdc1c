/*
 * Fills a podium of three from the ranking reply: names, levels, values, VIP badges and animated
 * figures. The rewards beneath come from g_pGameInfo instead, so they appear even for a place
 * nobody holds. Each reply clears the figures and badges of the last one before it adds new ones,
 * and the countdown is left to RacePanel.
 */
#include "shop/events/races/CLayerKing.h"

#include "battle/figures/CAvatar.h"
#include "core/data/CGameInfo.h"
#include "core/data/tables/Levels.h"
#include "core/net/Requests.h"
#include "shop/vip/VipProgress.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

constexpr int kPlaces = 3;
// Moves a tag on to the next place: the name is 14, 17 and 20. The three places use up tags 5 to
// 22, right before the days label at 23, so a fourth would run into the countdown.
constexpr int kTagsPerPlace = 3;
// First place stands in the middle and highest, second to its left, third to its right.
constexpr Point kBadgePlaces[kPlaces]{{309, 418.5f}, {156, 357.5f}, {449, 357.5f}};
constexpr Point kFigurePlaces[kPlaces]{{250, 261}, {90, 201}, {404, 201}};

}  // namespace

bool CLayerKing::init() {
    buildPanel("starreward/layerking.xml", "LayerKing");
    m_badges = addChild(makeRef<Node>(), 101);
    hideCountdown();
    for (int place = 0; place < kPlaces; ++place) {
        boxLabel(kName + kTagsPerPlace * place, 200, TextAlignment::Left);
        bindButton(this, kFigureButton + place, [this, place] {
            // Looks the player up when pressed, so it follows the latest ranking and does nothing
            // for an empty place.
            if (place < std::ssize(m_players)) requestLineup(m_players[place].name);
        });
    }
    sendRequest(msg::StrongestRanking);
    return true;
}

void CLayerKing::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    if (packet.id() != msg::StrongestRanking) return RacePanel::PaserMsg(packet, main, sub);
    StrongestRanking ranking = readStrongestRanking(packet);
    m_players = std::move(ranking.players);
    fillPodium();
    startCountdown(ranking.secondsLeft);
}

void CLayerKing::fillPodium() {
    // The exchange empties m_figures first, so no pointer to a removed figure stays behind.
    for (const CAnim* figure : std::exchange(m_figures, {})) removeAnim(figure);
    m_badges->removeAllChildren();
    refreshAnimLayer();
    for (int place = 0; place < kPlaces; ++place) {
        showPlayer(place);
        showReward(place);
    }
}

void CLayerKing::showPlayer(int place) {
    const int offset = kTagsPerPlace * place;
    const bool taken = place < std::ssize(m_players);
    for (const Tag label : {kName, kLevel, kRankValue}) showWidget(this, label + offset, taken);
    if (!taken) return;

    const playerinfo& player = m_players[place];
    setText(this, kName + offset, player.name);
    setText(this, kLevel + offset, formatText("Lv%d", ExpToLevel(player.exp)));
    setNumberText(this, kRankValue + offset, player.rankValue);
    addSprite(m_badges, vipLevelPicture(player.vipLevel), {.at = kBadgePlaces[place], .scale = 0.75f});

    CAvatar* figure = addAnim(CAvatar::create(player.figureId));
    figure->setPosition(kFigurePlaces[place]);
    figure->playIdle();
    m_figures.push_back(figure);
}

void CLayerKing::showReward(int place) {
    const std::vector<BonusDetail>& rewards = g_pGameInfo->gifts.of(GiftKind::Strongest);
    if (place >= std::ssize(rewards)) return;
    const int offset = kTagsPerPlace * place;
    // Counted in units of ten thousand: 250000 gold gives 25.
    setText(this, kGoldReward + offset, formatKey("duoshaowan", rewards[place].gold / 10000));
    setNumberText(this, kCrystalReward + offset, rewards[place].crystals);
    setText(this, kUnitCount + offset, formatText("*%d", rewards[place].unitCount));
}

}  // namespace kavo
