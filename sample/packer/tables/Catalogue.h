// The lists of all table sources, with their rules expanded into rows on first use. sample/pack/tables/README.md
// describes the rules.
#pragma once

#include <map>
#include <mutex>
#include <set>

#include "packer/source/Value.h"

namespace kavo::packer {

class Catalogue {
public:
    // Adds the items of a member of a document to the list that the member names.
    void add(const Value& member);

    // Empty for a list that no source mentions. Any thread may call it.
    const Value& rows(const std::string& list);

private:
    std::recursive_mutex m_mutex;
    std::map<std::string, std::vector<Value>, std::less<>> m_sources;
    std::map<std::string, Value> m_expanded;
    std::set<std::string> m_expanding;
};

}  // namespace kavo::packer
