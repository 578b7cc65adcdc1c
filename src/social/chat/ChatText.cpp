/*
 * Turns a chat line into its sender, its words and a grade that decides how they look. In a line
 * with a link id, the text holds the kind of target instead of words, and the name and quality are
 * looked up in the tables or the player's achievements.
 */
#include "social/chat/ChatText.h"

#include "core/data/CMyInfo.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/UnitTables.h"
#include "social/ChatInfo.h"
#include "social/ChatLink.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

struct LinkTarget {
    std::string name;
    std::uint8_t grade = ChatText::kAchievementGrade;
};

LinkTarget targetOf(LinkKind kind, std::uint32_t id) {
    switch (kind) {
        case LinkKind::Weapon:
            if (const WeaponCell* row = GetWeaponCellByid(id)) return {row->name, row->quality};
            break;
        case LinkKind::Unit:
            if (const UnitInfo* row = GetUnitInfoByid(id)) return {row->name, row->base.quality};
            break;
        case LinkKind::Achievement:
            if (const achievementInfo* achievement = g_pMyInfo->GetAchieveMentInfoByid(id)) return {achievement->name};
            break;
    }
    // An item or war soul without a row ends here too: its name is the bare id, and the default
    // grade of 5 gives it the look of an achievement link.
    return {std::to_string(id)};
}

}  // namespace

ChatText composeChatText(const ChatInfo& line) {
    const std::string sender = line.name + ":";
    if (line.linkId == 0) return {sender, line.text};
    const std::optional<LinkKind> kind = linkKindOf(line.text);
    if (!kind) return {};
    const LinkTarget target = targetOf(*kind, line.linkId);
    return {sender, getStringByName("show_left") + target.name + getStringByName("show_right"), target.grade};
}

}  // namespace kavo
