/*
 * Reads the quest definitions from their binary file into a map keyed by id. FieldReader walks
 * through the bytes and remembers whether it ever ran short, so readQuest takes its fields without
 * checking and readQuests tests once per record.
 */
#include "world/quest/CQuest.h"

#include <cstring>
#include <utility>

#include "core/data/RawValue.h"

namespace kavo {
namespace {

constexpr std::size_t kNameSize = 260;
constexpr std::size_t kTextSize = 520;

// The file is not packed like the other tables, so their reader does not fit.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : m_rest(bytes) {}

    bool wasShort() const { return m_short; }

    template <RawValue T>
    FieldReader& operator>>(T& value) {
        // The bytes may lie at any offset, so they are copied instead of being read in place.
        // After a short read the value keeps its default.
        if (const std::string_view bytes = take(sizeof value); !bytes.empty())
            std::memcpy(&value, bytes.data(), sizeof value);
        return *this;
    }

    std::string text(std::size_t size) {
        const std::string_view field = take(size);
        // A text ends at its first zero byte; one that fills its field has none and is taken
        // whole.
        return std::string(field.substr(0, field.find('\0')));
    }

    // Lists have a one-byte length, so at most 255 entries; a short read gives 0.
    std::size_t listSize() {
        std::uint8_t size = 0;
        *this >> size;
        return size;
    }

private:
    std::string_view take(std::size_t size) {
        // The flag is sticky: with 3 bytes left, a 4-byte read fails, and so does a 1-byte read
        // after it.
        m_short |= size > m_rest.size();
        if (m_short) return {};
        return std::exchange(m_rest, m_rest.substr(size)).substr(0, size);
    }

    std::string_view m_rest;
    bool m_short = false;
};

CQuest readQuest(FieldReader& in) {
    CQuest quest;
    in >> quest.id;
    quest.name = in.text(kNameSize);
    in >> quest.values[0] >> quest.kind >> quest.values[1] >> quest.values[2] >> quest.mapId >> quest.values[3];
    in >> quest.reward.words;
    quest.detail = in.text(kTextSize);
    quest.outline = in.text(kTextSize);

    quest.reward.ids.resize(in.listSize());
    for (std::uint32_t& id : quest.reward.ids) in >> id;
    quest.conditions.resize(in.listSize());
    // The fields are read in file order, which differs from the order in the struct.
    for (CQuestCondi& condition : quest.conditions) {
        in >> condition.secondKind >> condition.kind >> condition.value >> condition.thirdKind >> condition.secondValue;
    }
    return quest;
}

}  // namespace

std::map<std::uint32_t, CQuest> readQuests(std::string_view file) {
    FieldReader in(file);
    std::uint32_t count = 0;
    in >> count;

    std::map<std::uint32_t, CQuest> quests;
    for (; count > 0; --count) {
        const CQuest quest = readQuest(in);
        if (in.wasShort()) break;
        // A later record with the same id replaces the earlier one.
        quests[quest.id] = quest;
    }
    return quests;
}

}  // namespace kavo
