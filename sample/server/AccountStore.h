// Every account with its login data, kept between runs in one JSON file.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "server/Account.h"

namespace kavo::server {

class AccountStore {
public:
    struct Entry {
        // Empty until the first login or the registration.
        std::string passwordHash;
        // 0 until a game server has been entered.
        std::uint16_t lastServer = 0;
        Account account;
    };

    // An empty `file` keeps nothing. One that cannot be read is moved aside, never overwritten.
    AccountStore(std::string file, std::function<Account()> makeAccount);

    // Makes the entry if there is none, and takes it as changed.
    Entry& edit(const std::string& name);

    // Gives an account that has no password yet this one. False when it has one.
    bool claim(const std::string& name, const std::string& password);
    // An unknown account is claimed by its first login.
    bool logIn(const std::string& name, const std::string& password);

    void saveChanges();

private:
    void load();

    std::string m_file;
    std::function<Account()> m_makeAccount;
    std::map<std::string, Entry> m_entries;
    bool m_changed = false;
};

}  // namespace kavo::server
