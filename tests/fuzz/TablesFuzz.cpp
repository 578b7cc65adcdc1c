// The payload of a table file, whole and well packed, through the loader that its first byte picks.
#include <iterator>

#include "core/data/File7zStream.h"
#include "core/data/PackedFile.h"
#include "core/data/tables/GameTables.h"
#include "core/data/tables/TableFiles.h"
#include "fuzz/FuzzInput.h"

using namespace kavo;

namespace {

using Loader = void (*)(File7zStream&, GameTables&);

void loadHandbook(File7zStream& stream, GameTables& tables);

// The published tables, then those that only the packaged assets hold.
constexpr std::size_t kLoaderCount = kTableCount + 3;

Loader loader(std::uint8_t choice) {
    static constexpr Loader kOwnTables[] = {LoadSummonInfocfg, LoadZhaohuanshouziyuaninfocfg, loadHandbook};
    static_assert(kTableCount + std::size(kOwnTables) == kLoaderCount);
    const std::size_t index = choice % kLoaderCount;
    return index < kTableCount ? kTableFiles[index].load : kOwnTables[index - kTableCount];
}

std::string g_handbookPath;

// The handbook loader takes a name, which may be absolute.
void loadHandbook(File7zStream&, GameTables& tables) {
    LoadGuaiwutujiancfg(g_handbookPath.c_str(), tables);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::optional<std::string> file = PackedFile{1, std::string(fuzz::bytesOf(data + 1, size - 1))}.pack();
    if (!file) return 0;
    g_handbookPath = fuzz::scratchFile("table.bin", *file);
    File7zStream stream(File7zStream::Mode::ReadPath, g_handbookPath);
    GameTables tables;
    loader(data[0])(stream, tables);
    return 0;
}
