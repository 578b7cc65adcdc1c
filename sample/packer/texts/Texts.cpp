/*
 * Collects the texts of all sources by key and writes them as one XML table, sorted by key because
 * the map is.
 */
#include "packer/texts/Texts.h"

#include <tinyxml2.h>

#include "packer/Pack.h"

namespace kavo::packer {

void writeTexts(Pack& pack) {
    std::map<std::string, Value> texts;
    pack.forEachEntry("texts", [&](const std::string& key, const Value& text) {
        const std::string& wording = text.text();
        // `try_emplace` keeps the entry that is already there, so `first` is the earliest
        // definition; repeating a key with the same wording is allowed.
        const Value& first = texts.try_emplace(key, text).first->second;
        if (first.text() != wording) {
            throw SourceError(text.where(), "the text \"" + key + "\" is defined differently at " + first.where());
        }
    });

    tinyxml2::XMLPrinter table;
    table.OpenElement("strings");
    for (const auto& [key, text] : texts) {
        table.OpenElement("string");
        table.PushAttribute("name", key.c_str());
        table.PushAttribute("text", text.text().c_str());
        table.CloseElement();
    }
    table.CloseElement();
    pack.addBytes("assets/string.xml", pack.sourcePath("texts"), table.CStr());
}

}  // namespace kavo::packer
