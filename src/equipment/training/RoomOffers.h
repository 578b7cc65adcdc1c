// The questions that offer a training room, or a better course for one, for crystals. OK sends the request.
#pragma once

#include <cstdint>

namespace kavo {

class Node;

void offerRoom(Node& screen, std::uint8_t room);
// Nothing is offered for a closed room or after the last course.
void offerNextCourse(Node& screen, std::uint8_t room);

}  // namespace kavo
