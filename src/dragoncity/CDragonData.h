// What the client knows of the dragon city during one visit. The controller owns it and the windows read it.
#pragma once

#include "dragoncity/DragonMessages.h"
#include "dragoncity/DragonRecords.h"
#include "shop/othuserinfo.h"

namespace kavo {

struct MyDragonInfo : DragonStanding {
    std::string curSummonName;
    std::uint32_t curSummonFace = kNoFace;
    std::string prevSummonName;
    std::uint32_t prevSummonBonus = 0;
    std::vector<qiShiBang> summonRank;
    std::vector<bombLog> bombLogs;
};

// What beating a player of a ring pays, bonus included.
struct WinGift {
    std::uint32_t points = 0;
    std::uint32_t gold = 0;
};
// Nothing for a ring that the table lacks.
WinGift winGiftOfRing(std::uint32_t ring);

class CDragonData {
public:
    MyDragonInfo& myInfo() { return m_myDragonInfo; }
    const MyDragonInfo& myInfo() const { return m_myDragonInfo; }
    void SetMyDragonInfo(const DragonStanding& standing);
    void SetMyDragonScore(std::uint32_t score) { m_myDragonInfo.score = score; }
    void setCurDragonSummonInfo(std::string name, std::uint32_t face);
    void setPrevDragonSummonInfo(std::string name, std::uint32_t bonus);
    void setDragonRankInfo(std::vector<qiShiBang> ranking) { m_myDragonInfo.summonRank = std::move(ranking); }
    void setDragonBombLog(std::vector<bombLog> lines) { m_myDragonInfo.bombLogs = std::move(lines); }

    std::uint32_t GetBurnFace() const { return m_nBurnFace; }
    void SetBurnFace(std::uint32_t face) { m_nBurnFace = face; }

    // Null past the end of the list.
    const EnemyInfo* enemyAt(std::size_t index) const;
    // Only list kind 0 is kept.
    void InsertEnemyInfo(EnemyInfo enemy, std::uint32_t listKind);
    void ClearEnemyInfo() { m_vecEnemy.clear(); }

    void setWinGift(std::uint32_t ring) { m_winGift = winGiftOfRing(ring); }
    WinGift winGift() const { return m_winGift; }

    // The players of the open city.
    std::vector<EnemyInfo> m_vecEnemy;
    // The player who is being challenged.
    othuserinfo m_otherInfo;
    // In frames.
    std::uint32_t m_nCountdown = 0;

private:
    MyDragonInfo m_myDragonInfo;
    std::uint32_t m_nBurnFace = kNoFace;
    WinGift m_winGift;
};

}  // namespace kavo
