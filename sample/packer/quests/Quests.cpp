/*
 * Gathers the quests of all source documents into one binary table: a count, followed by records
 * of 1343 bytes each.
 */
#include "packer/quests/Quests.h"

#include "packer/Pack.h"

namespace kavo::packer {
namespace {

// Lowest byte first: 258 becomes the bytes 2, 1, 0, 0. Bits above the lowest 32 are dropped.
std::string word(std::int64_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    return bytes;
}

std::string zeros(std::size_t count) {
    return std::string(count, '\0');
}

// At least one zero must follow the text, so a field of 260 takes 259 bytes, not characters, at
// most.
std::string fixedText(const Value& value, std::size_t size) {
    if (value.text().size() >= size) value.fail("the text is too long");
    return value.text() + zeros(size - value.text().size());
}

// The fields that no screen shows stay zero, and the lists of rewards and conditions empty.
std::string encodeQuest(const Value& quest) {
    quest.allowOnly({"id", "name", "map", "detail", "outline"});
    return word(quest.at("id").integer()) + fixedText(quest.at("name"), 260) + zeros(13) +
           word(quest.at("map").integer()) + zeros(20) + fixedText(quest.at("detail"), 520) +
           fixedText(quest.at("outline"), 520) + zeros(2);
}

}  // namespace

void writeQuests(Pack& pack) {
    std::int64_t count = 0;
    std::string records;
    pack.forEachDocument("quests", [&](const Value& document) {
        for (const Value& quest : document.at("quests").items()) {
            records += encodeQuest(quest);
            ++count;
        }
    });
    // The count leads the file but is known only now, hence the separate record buffer. Without
    // quests no file is added.
    if (count > 0) pack.addBytes("assets/quest.bin", pack.sourcePath("quests"), word(count) + records);
}

}  // namespace kavo::packer
