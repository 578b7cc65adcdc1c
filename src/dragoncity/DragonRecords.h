// The dragon city's protocol records: the summon's holders and ranking, and the two logs. Each list's `read` appends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "main/CProtocolClientSyn.h"

namespace kavo {

// Who has ordered the coming summon, and against which direction.
struct CDragonController : CProtocolClientSyn {
    void write(Packet& packet) const override;
    void read(Packet& packet) override;

    std::string name;
    std::uint8_t face = 0;
};

// Who held the last summon, and what it earned them.
struct CDragonLastBonus : CProtocolClientSyn {
    void write(Packet& packet) const override;
    void read(Packet& packet) override;

    std::string name;
    std::uint32_t bonus = 0;
};

// A line of the summon ranking, the knights' list.
struct qiShiBang {
    std::string name;
    std::uint32_t value = 0;
};

struct CDragonSummonRank : CProtocolClientSyn {
    void write(Packet& packet) const override;
    void read(Packet& packet) override;

    std::vector<qiShiBang> m_vecList;
};

struct bombLog {
    std::string text1;
    std::string text2;
};

struct CDragonBombLog : CProtocolClientSyn {
    void write(Packet& packet) const override;
    void read(Packet& packet) override;

    std::vector<bombLog> m_vecList;
};

struct CDragonChallengeLog : CProtocolClientSyn {
    // One fight. `kind` chooses the sentence that the first two texts are put into; the third stands alone.
    struct cl {
        std::string text1;
        std::string text2;
        std::uint8_t kind = 0;
        std::string text3;
    };

    void write(Packet& packet) const override;
    void read(Packet& packet) override;

    std::vector<cl> m_vecList;
};

}  // namespace kavo
