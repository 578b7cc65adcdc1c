/*
 * Compares the local tables with the server's versions, loads the current ones and tracks the
 * downloads of the rest. A slot number is a table's place in `kTableFiles`, and the versions, the
 * transfers and the progress lists all share it. `compare` sets up the counts that `takeChunk`
 * then works down.
 */
#include "core/login/TableRefresh.h"

#include <optional>

#include "core/data/File7zStream.h"
#include "core/data/tables/GameTables.h"
#include "core/platform/WorkAbsolutePath.h"

namespace kavo {
namespace {

// False when the file is missing, damaged or not of the wanted version.
bool loadTable(const TableFile& table, std::optional<std::int32_t> wantedVersion = std::nullopt) {
    File7zStream file(File7zStream::Mode::ReadAsset, table.name);
    if (!file.good() || (wantedVersion && file.version() != *wantedVersion)) return false;
    table.load(file, g_tables);
    // Asked again because reading the contents can fail in a file that opened well.
    return file.good();
}

// A table that costs too much once read is refused before it takes the place of the old one.
bool loadsWithinBounds(const TableFile& table, File7zStream& file) {
    // The trial is thrown away, so a bad file leaves `g_tables` untouched.
    GameTables trial;
    table.load(file, trial);
    return file.good();
}

}  // namespace

TableRefresh::TableRefresh() {
    for (const TableFile& table : kTableFiles) {
        m_slots.push_back(
            {table, DownFilePro(WorkAbsolutePath::g_ResassetPath + table.name,
                                [&table](File7zStream& file) { return loadsWithinBounds(table, file); })});
    }
}

std::vector<std::size_t> TableRefresh::compare(const TableVersions& serverVersions) {
    std::vector<std::size_t> stale;
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
        if (!loadTable(m_slots[slot].table, serverVersions[slot])) stale.push_back(slot);
    }
    m_pending = static_cast<int>(stale.size());
    m_furthest.assign(m_slots.size(), 0);
    m_awaited.assign(m_slots.size(), false);
    for (const std::size_t slot : stale) m_awaited[slot] = true;
    return stale;
}

DownFilePro::Result TableRefresh::takeChunk(Packet& chunk) {
    const std::uint8_t slot = chunk.readU8();
    m_cameCloser = false;
    if (slot >= m_slots.size()) return DownFilePro::Result::NotOpen;

    DownFilePro& transfer = m_slots[slot].transfer;
    const DownFilePro::Result result = transfer.addbuff(chunk);
    // The list is empty until `compare` has run, hence the size check. If a transfer stopped at
    // 20480 bytes and starts again, its chunks at 10240 and 20480 are no closer, but one at 30720
    // is.
    m_cameCloser = slot < m_furthest.size() && transfer.received() > m_furthest[slot];
    if (m_cameCloser) m_furthest[slot] = transfer.received();
    if (result != DownFilePro::Result::Complete) return result;
    // `Complete` so far only means that the file is in place; it still has to load into the game's
    // tables.
    if (!loadTable(m_slots[slot].table)) return DownFilePro::Result::Refused;
    if (slot < m_awaited.size() && m_awaited[slot]) {
        // Cleared so that a second copy of the table does not lower the count again.
        m_awaited[slot] = false;
        --m_pending;
    }
    return result;
}

}  // namespace kavo
