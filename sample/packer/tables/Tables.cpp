/*
 * Gathers the lists of all table sources in one catalogue, then registers a job for each table
 * file and runs the picture and animation recipes. The catalogue is filled before any rows are
 * asked of it, because the rows of a table may be in any document. A job calls `makeFile`, which
 * fetches the rows by table name, encodes them and packs them with a version.
 */
#include "packer/tables/Tables.h"

#include <algorithm>
#include <memory>

#include "core/data/PackedFile.h"
#include "packer/Pack.h"
#include "packer/pictures/Pictures.h"
#include "packer/rigs/Animations.h"
#include "packer/tables/Catalogue.h"
#include "packer/tables/Encoding.h"
#include "packer/tables/TableLayouts.h"

namespace kavo::packer {
namespace {

// The lists whose rows each give a "file" and its "recipe".
struct RecipeList {
    std::string_view name;
    void (*add)(Pack&, const std::string&, const Value&);
};
constexpr RecipeList kRecipeLists[] = {{"pictures", addPicture}, {"animations", addAnimation}};

// A list that no table or recipe takes is reported, so a misspelt name cannot vanish silently. A
// leading underscore exempts a list from this.
bool isKnownList(const std::string& name) {
    const auto holdsTable = [&](const TableFileLayout& file) {
        return std::ranges::count(parseFields(file.tables), name, &FieldLayout::name) > 0;
    };
    return name.starts_with('_') || std::ranges::count(kRecipeLists, name, &RecipeList::name) > 0 ||
           std::ranges::any_of(tableFileLayouts(), holdsTable);
}

std::string makeFile(const TableFileLayout& layout, Catalogue& catalogue) {
    PackedFile file;
    for (const FieldLayout& table : parseFields(layout.tables))
        file.payload += encodeTable(table, catalogue.rows(table.name));
    // A client downloads a table whose version differs from that of its copy, so the version follows the content.
    file.version = static_cast<std::int32_t>(std::hash<std::string>()(file.payload) % INT32_MAX);
    return file.pack().value();
}

}  // namespace

void writeTables(Pack& pack) {
    const auto catalogue = std::make_shared<Catalogue>();
    // Any table may draw on any source.
    std::string allSources;
    pack.forEachDocument("tables", [&](const Value& document) {
        for (const Value& list : document.items()) {
            if (!isKnownList(list.key())) list.fail("unknown table \"" + list.key() + '"');
            catalogue->add(list);
        }
    });
    pack.forEachFile("tables", ".json", [&](const std::string&, const std::string& text) { allSources += text; });

    for (const TableFileLayout& layout : tableFileLayouts()) {
        // The job shares ownership of the catalogue, so it can run after this function has
        // returned; `layout` is copied, and its views point to constants.
        pack.add(std::string(layout.path), pack.sourcePath("tables"), allSources,
                 [layout, catalogue] { return makeFile(layout, *catalogue); });
    }
    for (const RecipeList& list : kRecipeLists) {
        for (const Value& row : catalogue->rows(std::string(list.name)).items()) {
            list.add(pack, row.at("file").text(), row.at("recipe"));
        }
    }
}

}  // namespace kavo::packer
