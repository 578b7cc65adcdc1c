/*
 * Keeps the accounts in memory by name and writes them back as a whole. Callers change an entry
 * through `edit`, which sets the flag that `saveChanges` looks at and clears; a reference kept
 * from before a save does not set it again.
 */
#include "server/AccountStore.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>

#include "base/Log.h"
#include "files/Files.h"
#include "server/AccountJson.h"
#include "server/PasswordHash.h"

namespace kavo::server {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AccountStore::Entry, passwordHash, lastServer, account)

AccountStore::AccountStore(std::string file, std::function<Account()> makeAccount)
    : m_file(std::move(file)), m_makeAccount(std::move(makeAccount)) {
    load();
}

void AccountStore::load() {
    if (!files::exists(m_file)) return;
    try {
        // An empty or malformed file makes `parse` throw, and `m_entries` is assigned only after
        // everything has been converted, so it stays empty then.
        m_entries = nlohmann::json::parse(files::read(m_file).value_or("")).get<decltype(m_entries)>();
    } catch (const nlohmann::json::exception&) {
        const std::string aside = m_file + ".damaged";
        logLine("server: the accounts cannot be read; moving them to ", aside);
        // If the file cannot be moved, clearing the path turns saving off, so the next save cannot
        // overwrite it.
        if (std::rename(m_file.c_str(), aside.c_str()) != 0) m_file.clear();
    }
}

AccountStore::Entry& AccountStore::edit(const std::string& name) {
    m_changed = true;
    if (!m_entries.contains(name)) m_entries.emplace(name, Entry{.account = m_makeAccount()});
    return m_entries.at(name);
}

bool AccountStore::claim(const std::string& name, const std::string& password) {
    std::string& hash = edit(name).passwordHash;
    if (!hash.empty()) return false;
    hash = hashPassword(password);
    return true;
}

bool AccountStore::logIn(const std::string& name, const std::string& password) {
    // `claim` has made the entry by now, so `at` finds it.
    return claim(name, password) || matchesHash(password, m_entries.at(name).passwordHash);
}

void AccountStore::saveChanges() {
    if (!std::exchange(m_changed, false) || m_file.empty()) return;
    // Wire strings may hold lone surrogates, which are not valid UTF-8.
    const std::string text = nlohmann::json(m_entries).dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!files::replace(m_file, text, files::Access::OwnerOnly))
        logLine("server: cannot save the accounts to ", m_file);
}

}  // namespace kavo::server
