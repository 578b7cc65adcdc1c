/*
 * Feeds small JSON sources to the packer's catalogue and checks the rows or the errors that come
 * out. rowsOf() adds every list of the source before it asks for one, so a table may use lists
 * that are written after it.
 */
#include <gmock/gmock.h>

#include "packer/source/Json.h"
#include "packer/tables/Catalogue.h"
#include "packer/tables/Encoding.h"

namespace kavo::test {
namespace {

using namespace packer;

Value rowsOf(const std::string& table, const std::string& source) {
    Catalogue catalogue;
    const Value document = parseJson(source, "test.json");
    for (const Value& list : document.items()) catalogue.add(list);
    return catalogue.rows(table);
}

std::vector<std::string> column(const Value& rows, const char* field) {
    std::vector<std::string> texts;
    for (const Value& row : rows.items()) texts.push_back(row.at(field).text());
    return texts;
}

// Herb has count 3 and skips n = 2, giving ids 30 - 1 - 1 = 28 and 30 - 3 - 1 = 26; Boot takes the
// default count 1 and gives 8. Index 2 into two marks wraps round to "a", and -26 % 7 keeps its
// sign as -5.
TEST(TableRules, LoopsConditionsAndDefaultsMakeRows) {
    const Value rows = rowsOf("buffs", R"({
        "buffs": [{"for": "k in _kinds, n in 1..k.count", "if": "n != 2", "id": "{k.count * 10 - n - 1}",
                   "name": "{k.name} {n < 3 && id > 0 ? _marks[n + 1] : -id % 7}"}],
        "_marks": ["a", "b"],
        "_kinds": [{"columns": "name count", "count": 1, "rows": [["Herb", 3], ["Boot"]]}]})");
    EXPECT_THAT(column(rows, "id"), testing::ElementsAre("28", "26", "8"));
    EXPECT_THAT(column(rows, "name"), testing::ElementsAre("Herb a", "Herb -5", "Boot a"));
}

TEST(TableRules, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"id": "{n}"})", "unknown name"},
        {R"({"id": "{1 / 0}"})", "division by zero"},
        {R"({"id": "{1 2}"})", "unexpected"},
        {R"({"for": "b in buffs"})", "made from itself"},
        {R"({"id": 1, "valeu": 2})", "unknown field"},
        {R"({"id": 1}, {"id": 1})", "already used"},
        {R"({"id": 4294967296})", "does not fit"},
        {R"({"id": 1, "name": "A name that is just too long for a field"})", "longer than 39"},
    };
    for (const auto& [rows, message] : cases) {
        const std::string source = std::string("{\n\"buffs\": [") + rows + "]}";
        EXPECT_THAT([&] { encodeTable(parseFields("buffs[]:buff").front(), rowsOf("buffs", source)); },
                    testing::ThrowsMessage<SourceError>(
                        testing::AllOf(testing::StartsWith("test.json:2"), testing::HasSubstr(message))));
    }
}

}  // namespace
}  // namespace kavo::test
