// A table file as it is stored or downloaded: the container, its LZMA stream, and a loader chosen by its version.
#include "core/data/File7zStream.h"
#include "core/data/PackedFile.h"
#include "core/data/tables/GameTables.h"
#include "core/data/tables/TableFiles.h"
#include "fuzz/FuzzInput.h"

using namespace kavo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file = fuzz::bytesOf(data, size);
    (void)PackedFile::unpack(file);
    (void)PackedFile::hasEndMarker(file);

    const std::string path = fuzz::scratchFile("table.bin", file);
    File7zStream stream(File7zStream::Mode::ReadPath, path, true);
    GameTables tables;
    const auto& table = kTableFiles[static_cast<std::uint32_t>(stream.version()) % kTableFiles.size()];
    table.load(stream, tables);
    return 0;
}
