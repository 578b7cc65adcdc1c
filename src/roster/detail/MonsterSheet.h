// What the detail page shows in place of a hero's sheet and canvas when it is a monster's (guaiwu) handbook entry.
#pragma once

#include <cstdint>

#include "roster/detail/DetailCanvas.h"
#include "roster/detail/DetailTabs.h"

namespace kavo {

struct Guaiwutujian;
struct zhanhunziyuaninfo;

class MonsterSheet {
public:
    explicit MonsterSheet(Node& page);

    void show(const Guaiwutujian& monster);
    static DetailCanvas makeCanvas(const Guaiwutujian& monster);
    // A hero's record wins over a monster's with the same id. Null when there is neither.
    static const zhanhunziyuaninfo* resourceOf(std::uint32_t id);

private:
    void OnCheckMonster(DetailTab tab);

    Node& m_page;
};

}  // namespace kavo
