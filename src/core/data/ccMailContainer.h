// The player's mails, in order of arrival.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "roster/mailType.h"

namespace kavo {

class Packet;

struct ccMailInstance {
    std::uint32_t id = 0;
    bool read = false;  // its rewards have been claimed
    std::string date;
    std::string summary;
    std::string body;
    std::vector<mailType> rewards;
};

ccMailInstance readMail(Packet& packet);

// A mail that is looked up is valid until the container next changes.
class ccMailContainer {
public:
    // The mail list comes in one message, which holds fewer mails than this; a full box takes no new ids until the
    // next list.
    static constexpr std::size_t kMostMails = 2000;

    // The mail screen sorts the list in place.
    std::vector<ccMailInstance>& mails() { return m_mails; }
    std::size_t getCount() const { return m_mails.size(); }
    ccMailInstance* findMailById(std::uint32_t id);
    bool hasUnread() const;

    // Replaces a mail with the same id; either way the new one comes last. A new id finds no room in a full box.
    void addMail(ccMailInstance mail);
    // Empties the box and takes the mails of a list in its order; a mail listed twice is kept where it comes last.
    void replaceAll(std::vector<ccMailInstance> list);
    void removeMailById(std::uint32_t id);
    void clearAll() { m_mails.clear(); }

private:
    std::vector<ccMailInstance> m_mails;
};

extern std::unique_ptr<ccMailContainer> g_pMailContainer;

}  // namespace kavo
