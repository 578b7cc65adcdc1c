// The sixteen pairs of neighbouring slots that a card line can join.
#pragma once

#include <array>

namespace kavo {

struct CardLink {
    int from;  // the lower slot
    int to;
    int cell;     // which of the three gaps between the columns its marker stands on
    int picture;  // which way it runs within that cell
};

inline constexpr int kCardLinkCount = 16;
inline constexpr std::array<CardLink, kCardLinkCount> kCardLinks{{
    {0, 1, 0, 0},
    {0, 4, 0, 1},
    {0, 5, 0, 2},
    {1, 4, 0, 3},
    {4, 5, 0, 4},  //
    {1, 2, 1, 0},
    {1, 5, 1, 1},
    {1, 6, 1, 2},
    {2, 5, 1, 3},
    {5, 6, 1, 4},  //
    {2, 3, 2, 0},
    {2, 6, 2, 1},
    {2, 7, 2, 2},
    {3, 6, 2, 3},
    {6, 7, 2, 4},
    {3, 7, 2, 5},
}};

inline constexpr int kNoLink = -1;
// Added by `gettip2` to a link that is drawn towards the lower slot.
inline constexpr int kBackwardLink = 100;

// The index of the link between two slots, in either order.
constexpr int gettip(int a, int b) {
    for (int index = 0; index < kCardLinkCount; ++index) {
        const CardLink& link = kCardLinks[index];
        if ((link.from == a && link.to == b) || (link.from == b && link.to == a)) return index;
    }
    return kNoLink;
}

constexpr int gettip2(int a, int b) {
    const int link = gettip(a, b);
    return link == kNoLink || b >= a ? link : link + kBackwardLink;
}

}  // namespace kavo
