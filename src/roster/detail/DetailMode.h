// What the hero detail page is opened for.
#pragma once

namespace kavo {

enum class DetailMode : unsigned {
    Own = 0,
    OtherPlayer = 1,
    Summoned = 2,
    Handbook = 3,   // a unit kind, or a monster while the handbook shows those
    Evolved = 5,    // like Handbook, under another heading
    Partner = 100,  // like Own, but the change button replaces a partner
};

}  // namespace kavo
