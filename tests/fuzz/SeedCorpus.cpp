// Writes the fuzz targets' first inputs, taken from the sample pack, into a folder per target.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "core/data/PackedFile.h"
#include "core/data/tables/TableFiles.h"
#include "core/net/Packet.h"
#include "server/UpdateFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace kavo;

// Gives the raw bytes. A path that cannot be opened yields an empty string, not an exception,
// because the iterator of a failed stream already equals the end iterator.
std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Makes the missing parent folders first, since an ofstream creates none, and replaces a file of
// the same name. The length comes from the view, so zero bytes inside the content are written too.
void writeFile(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(content.data(), std::ssize(content));
}

// Small files only, whose content holds `mark`.
void copyFirst(const fs::path& folder, std::string_view extension, std::string_view mark, std::size_t count,
               const fs::path& to) {
    // The iterator's order is unspecified, so which files count as first can differ between file
    // systems. Fewer matches than `count` simply means fewer copies.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (count == 0) return;
        // The extension is compared with its dot and in its exact case. Testing it and the size
        // first keeps large files from being read at all.
        if (entry.path().extension() != extension || entry.file_size() > 16 * 1024) continue;
        // An empty mark is found at position 0 of any content, so passing "" accepts each file
        // that got this far.
        if (readFile(entry.path()).find(mark) == std::string::npos) continue;
        // The subfolders are dropped, so files of one name from two folders share a target and the
        // later one replaces the earlier. The folder `to` must exist already, as copy_file does
        // not create it.
        fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::overwrite_existing);
        --count;
    }
}

void writeTables(const fs::path& out) {
    const fs::path server = KAVO_PACK_SERVER;
    fs::create_directories(out / "packed_file");
    for (std::size_t index = 0; index < kTableCount; ++index) {
        const std::string file = readFile(server / kTableFiles[index].name);
        // Only this copy gets the new version word; `file` stays as it was read for the unpacking
        // below.
        std::string withVersion = file;
        // The packed target picks its loader by the version word.
        if (withVersion.size() >= 4) std::memcpy(withVersion.data(), &index, 4);
        writeFile(out / "packed_file" / kTableFiles[index].name, withVersion);
        // A table that does not unpack still leaves its packed seed above and just lacks the one
        // for the tables target.
        if (const auto unpacked = PackedFile::unpack(file)) {
            // The tables target takes its first byte modulo the number of loaders, so the byte
            // `index` leads the payload back to the loader of the same table.
            writeFile(out / "tables" / kTableFiles[index].name, char(index) + unpacked->payload);
        }
    }
    if (const auto handbook = PackedFile::unpack(readFile(fs::path(KAVO_PACK_ASSETS) / "guaiwutujian.bin"))) {
        // Past the published tables the target counts into its own list of three, where offset 2
        // is the handbook loader. Reordering that list means changing this number.
        writeFile(out / "tables" / "guaiwutujian.bin", char(kTableCount + 2) + handbook->payload);
    }
}

void writeFrames(const fs::path& out) {
    Packet hello(MessageId{1, 2});
    hello.writeU8(2).writeString("Ada").writeString("Kavo").writeU16(2).writeU32(7).writeU32(9);
    Packet empty(MessageId{3, 4});
    std::string stream;
    // Both frames start from the same key and lie end to end in one seed, the second without any
    // fields, so a reader has to find where the first one stops.
    for (const Packet* packet : {&hello, &empty}) {
        const auto frame = packet->r_encrypt(kDefaultInitialKey);
        stream.append(frame.begin(), frame.end());
    }
    writeFile(out / "frame" / "two_frames", stream);
}

void writeFileList(const fs::path& out) {
    server::Release release{.version = 3, .assets = {{"ui/a.png", "a"}, {"ui/b.xml", "<b/>"}, {"c.bin", "c"}}};
    // The list is packed and unpacked again because this target is fed the bare payload.
    if (const auto list = PackedFile::unpack(server::packFileList(release))) {
        writeFile(out / "file_list" / "vercheck.bin", list->payload);
    }
    // Names that the list's check refuses: long runs of slashes, a control character, a component past the limit.
    server::Release refused{.assets = {{"a" + std::string(200, '/') + "b.txt", "a"}, {"tab\there", "b"}}};
    refused.assets[std::string(300, 'n')] = "c";
    if (const auto list = PackedFile::unpack(server::packFileList(refused))) {
        writeFile(out / "file_list" / "refused_names.bin", list->payload);
    }
}

// Pictures and sounds of each kind that the engine measures, and headers that promise far too much.
void writeMedia(const fs::path& assets, const fs::path& out) {
    const fs::path media = out / "media";
    fs::create_directories(media);
    copyFirst(assets, ".png", "", 3, media);
    copyFirst(assets, ".mp3", "", 2, media);
    copyFirst(assets, ".wav", "", 1, media);
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes: a plain literal would become a view that ends at its
    // first zero.
    writeFile(media / "huge.jpg", "\xff\xd8\xff\xc0\0\x11\x08\x4e\x20\x4e\x20\3\1\x22\0\2\x11\1\3\x11\1\xff\xda"s);
    writeFile(media / "huge.bmp", "BM\x76\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x30\x75\0\0\x30\x75\0\0\1\0\x18\0"s);
    // The four bytes after the tag come again 72 bytes later, 4 of their own plus 68 zeros.
    writeFile(media / "poor.mp3", "ID3\3\0\0\0\0\0\0\xff\xe3\x18\x40"s + std::string(68, '\0') + "\xff\xe3\x18\x40");
    writeFile(media / "lying_tag.mp3", "ID3\3\0\0\xff\xff\xff\xff\xff\xe3\x18\x40"s + std::string(68, '\0'));
    const std::string format = "fmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"s;
    // The RIFF size is true: 0x40 is 64, which is 4 for WAVE, twice 24 for the formats and 12 for
    // the data. The repeated format chunk is thus the one oddity.
    writeFile(media / "two_formats.wav", "RIFF\x40\0\0\0WAVE"s + format + format + "data\4\0\0\0\x80\x80\x80\x80"s);

    copyFirst(assets, ".tmx", "<map", 1, media);
    // The map element stays open here; each user adds its layers and the closing tag.
    const std::string map = R"(<map orientation="orthogonal" width="2" height="2" tilewidth="140" tileheight="158">)"
                            R"(<tileset firstgid="1" tilewidth="140" tileheight="158">)"
                            R"(<image source="map_bg_line.png"/></tileset>)";
    writeFile(media / "tiles.tmx",
              map + R"(<layer><data><tile gid="1"/><tile/><tile/><tile gid="2"/></data></layer></map>)");
    writeFile(media / "packed.tmx", map + R"(<layer><data encoding="base64" compression="zlib">)"
                                          "eJxjZEAAJiAGAAAoAAQ=</data></layer></map>");
    // The 16 values fill the 4 by 4 grid, but each cell is one pixel while a tile is 140 by 158,
    // so tiles reach far beyond the map.
    writeFile(media / "wide_tiles.tmx",
              R"(<map orientation="orthogonal" width="4" height="4" tilewidth="1" tileheight="1">)"
              R"(<tileset firstgid="1" tilewidth="140" tileheight="158"><image source="map_bg_line.png"/></tileset>)"
              R"(<layer><data encoding="csv">1,0,0,0,0,0,0,0,0,0,1,1,0,0,1,1</data></layer></map>)");
    std::string layers;
    for (int layer = 0; layer < 9; ++layer) layers += R"(<layer><data encoding="csv">1,2,3,4</data></layer>)";
    writeFile(media / "layers.tmx", map + layers + "</map>");
    // Promises 4096 x 4096, or 16,777,216, cells with an empty data element and no tileset.
    writeFile(media / "cells.tmx",
              R"(<map orientation="orthogonal" width="4096" height="4096" tilewidth="1" )"
              R"(tileheight="1"><layer><data encoding="base64" compression="zlib"/></layer></map>)");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds FOLDER\n";
        return 2;
    }
    const fs::path out = argv[1];
    // Deletes the named folder with all it holds, so seeds of an earlier run don't linger. The
    // argument must not name a folder with anything else worth keeping.
    fs::remove_all(out);
    writeTables(out);
    writeFrames(out);
    writeFileList(out);
    const fs::path assets = KAVO_PACK_ASSETS;
    // These two are filled by copyFirst, which needs its target folder to be there.
    for (const char* target : {"armature", "layout"}) fs::create_directories(out / target);
    copyFirst(assets, ".kro", "", 4, out / "armature");
    copyFirst(assets, ".xml", "<layout", 6, out / "layout");
    std::string tooDeep;
    // Neither these 600 nested elements nor the layout around them are ever closed.
    for (int i = 0; i < 600; ++i) tooDeep += "<w type=\"label\">";
    writeFile(out / "layout" / "too_deep.xml", "<layout>" + tooDeep);
    writeMedia(assets, out);
    return 0;
}
