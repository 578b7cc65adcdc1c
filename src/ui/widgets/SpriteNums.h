// A number drawn with digit pictures in cells of one size, named by a pattern such as "etc/vip_%d.png". It is as
// large as its digits and placed by its centre.
#pragma once

#include <string>

#include "scene/Node.h"

namespace kavo {

class SpriteNums : public Node {
public:
    // Never null.
    static Ref<SpriteNums> create(std::uint32_t value, std::string pattern, float digitWidth, float height);

    std::uint32_t getNum() const { return m_value; }
    void setNum(std::uint32_t value);
    // Lasts until the next `setNum`.
    void setGrey(bool grey);

private:
    std::uint32_t m_value = 0;
    std::string m_pattern;
    Size m_digitSize;
};

}  // namespace kavo
