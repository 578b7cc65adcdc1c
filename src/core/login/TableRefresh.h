// Brings the configuration tables up to the server's versions and loads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/login/DownFilePro.h"
#include "core/login/LoginMessages.h"

namespace kavo {

class TableRefresh {
public:
    TableRefresh();

    // Loads every table that is current, and gives the slots of those that must be downloaded.
    std::vector<std::size_t> compare(const TableVersions& serverVersions);
    // Takes a chunk message, and loads its table if that was the last chunk. `Failed`, `NoSpace` or `Refused` when the
    // table is lost; `Complete` once it is loaded.
    DownFilePro::Result takeChunk(Packet& chunk);
    // Whether the last chunk took its table further than any chunk before it since `compare`. One of a transfer that
    // starts again comes no closer until it passes where the last one got to.
    bool cameCloser() const { return m_cameCloser; }

    bool isDone() const { return m_pending <= 0; }

private:
    // A table and its transfer.
    struct DownFileUnion {
        const TableFile& table;
        DownFilePro transfer;
    };

    std::vector<DownFileUnion> m_slots;
    // The most bytes that each slot's transfers have reached.
    std::vector<std::uint32_t> m_furthest;
    // The slots asked for and not loaded yet: a table sent twice, or one not asked for, counts for none of them.
    std::vector<bool> m_awaited;
    bool m_cameCloser = false;
    int m_pending = 0;
};

}  // namespace kavo
