// The rules and messages of decomposing (fenjie) war souls into fragments and composing (hecheng) them again.
#pragma once

#include <optional>
#include <vector>

#include "core/net/Packet.h"
#include "roster/ObjectUnitInfo.h"

namespace kavo {

class CMyInfo;

inline bool objcomparebyquality2(const ObjectUnitInfo& a, const ObjectUnitInfo& b) {
    return a.base.quality < b.base.quality;
}

// The `uid`s of the A and S heroes that are in no team, the A heroes first.
std::vector<std::uint32_t> decomposeCandidates(const CMyInfo& me);

struct Decomposed {
    std::uint32_t uid = 0;
    std::uint32_t fragments = 0;
};

Packet decomposeRequest(std::uint32_t uid);
Packet composeRequest(std::uint32_t fragmentId);

struct ComposeReply {
    bool composed = false;
    // Missing when the record did not come whole.
    std::optional<ObjectUnitInfo> unit;
};

// Nothing for a refusal.
std::optional<Decomposed> readDecomposeReply(Packet& packet);
ComposeReply readComposeReply(Packet& packet);

}  // namespace kavo
