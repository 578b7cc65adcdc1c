#include "core/login/TableRefresh.h"

#include <optional>

#include "core/data/File7zStream.h"
#include "core/platform/WorkAbsolutePath.h"

namespace kavo {
namespace {

// False when the file is missing, damaged or not of the wanted version.
bool loadTable(const TableFile& table, std::optional<std::int32_t> wantedVersion = std::nullopt) {
    File7zStream file(File7zStream::Mode::ReadAsset, table.name);
    if (!file.good() || (wantedVersion && file.version() != *wantedVersion)) return false;
    table.load(file, g_tables);
    return file.good();
}

}  // namespace

TableRefresh::TableRefresh() {
    for (const TableFile& table : kTableFiles) {
        m_slots.push_back({table, DownFilePro(WorkAbsolutePath::g_ResassetPath + table.name)});
    }
}

std::vector<std::size_t> TableRefresh::compare(const TableVersions& serverVersions) {
    std::vector<std::size_t> stale;
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
        if (!loadTable(m_slots[slot].table, serverVersions[slot])) stale.push_back(slot);
    }
    m_pending = static_cast<int>(stale.size());
    return stale;
}

bool TableRefresh::takeChunk(Packet& chunk) {
    const std::uint8_t slot = chunk.readU8();
    if (slot >= m_slots.size()) return true;

    const DownFilePro::Result result = m_slots[slot].transfer.addbuff(chunk);
    if (result != DownFilePro::Result::Complete) return result != DownFilePro::Result::Failed;
    if (!loadTable(m_slots[slot].table)) return false;
    --m_pending;
    return true;
}

}  // namespace kavo
