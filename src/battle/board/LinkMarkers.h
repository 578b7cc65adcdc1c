// A set of markers on the board, one for each link between two neighbouring slots.
#pragma once

#include <array>
#include <string_view>

#include "base/Geometry.h"
#include "battle/board/rules/CardLinks.h"

namespace kavo {

class Node;
class Sprite;

using LinkMarkers = std::array<Sprite*, kCardLinkCount>;
// By `CardLink::picture`. Each picture fills a whole cell and carries its link at the right place in it.
using LinkPictures = std::array<std::string_view, 6>;

inline constexpr LinkPictures g_CardLinePreviewFileName{"combat/cardline_3.png", "combat/cardline_1.png",
                                                        "combat/cardline_9.png", "combat/cardline_12.png",
                                                        "combat/cardline_8.png", "combat/cardline_5.png"};
// The same links, pointing towards the lower slot.
inline constexpr LinkPictures g_CardLinePreviewFileName2{"combat/cardline_4.png",  "combat/cardline_2.png",
                                                         "combat/cardline_10.png", "combat/cardline_11.png",
                                                         "combat/cardline_7.png",  "combat/cardline_6.png"};

// The markers start hidden, each filling its cell. The cells lie `cellStep` apart from the designer's box
// `firstCell`.
LinkMarkers addLinkMarkers(Node& parent, const LinkPictures& pictures, const Rect& firstCell, float cellStep);

}  // namespace kavo
