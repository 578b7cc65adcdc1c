/*
 * Reads mails from packets and keeps them in one vector. Both addMail and replaceAll let the
 * latest mail with an id win, and both stop at kMostMails.
 */
#include "core/data/ccMailContainer.h"

#include <algorithm>
#include <unordered_map>

#include "core/data/tables/FindRow.h"
#include "core/net/Packet.h"

namespace kavo {

std::unique_ptr<ccMailContainer> g_pMailContainer;

ccMailInstance readMail(Packet& packet) {
    ccMailInstance mail;
    packet >> mail.id >> mail.read >> mail.date >> mail.summary >> mail.body;
    mail.rewards = packet.readList(packet.readU8(), [](Packet& reward) {
        // The braces matter: a braced list evaluates its reads from left to right, as the wire has
        // them, whereas the arguments of a function call have no fixed order.
        return mailType{reward.read<RewardKind>(), reward.readU32(), reward.readU32()};
    });
    return mail;
}

ccMailInstance* ccMailContainer::findMailById(std::uint32_t id) {
    return findRow(m_mails, &ccMailInstance::id, id);
}

bool ccMailContainer::hasUnread() const {
    return findRow(m_mails, &ccMailInstance::read, false) != nullptr;
}

void ccMailContainer::addMail(ccMailInstance mail) {
    // A held mail is erased before the size is looked at, so even a full box takes a new form of
    // it.
    if (const auto held = std::ranges::find(m_mails, mail.id, &ccMailInstance::id); held != m_mails.end()) {
        m_mails.erase(held);
    } else if (m_mails.size() >= kMostMails) {
        return;
    }
    m_mails.push_back(std::move(mail));
}

// A list holds a thousand mails and more: each is looked for at once, not in those before it.
void ccMailContainer::replaceAll(std::vector<ccMailInstance> list) {
    std::unordered_map<std::uint32_t, std::size_t> lastPlace;
    // Later places overwrite earlier ones: ids 5, 7, 5 leave 5 at place 2 and 7 at place 1, so the
    // loop below keeps 7 and then the last 5.
    for (std::size_t place = 0; place < list.size(); ++place) lastPlace[list[place].id] = place;
    m_mails.clear();
    for (std::size_t place = 0; place < list.size() && m_mails.size() < kMostMails; ++place) {
        if (lastPlace[list[place].id] == place) m_mails.push_back(std::move(list[place]));
    }
}

void ccMailContainer::removeMailById(std::uint32_t id) {
    std::erase_if(m_mails, [id](const ccMailInstance& mail) { return mail.id == id; });
}

}  // namespace kavo
