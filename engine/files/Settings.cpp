/*
 * Keeps key and value texts in memory, backed by an XML file in the writable folder. Every access
 * goes through `store`, which loads the file on first use; numbers and booleans are stored as text
 * through `setString`, which rewrites the whole file when a value changes.
 */
#include "files/Settings.h"

#include <tinyxml2.h>

#include <charconv>
#include <map>

#include "base/Log.h"
#include "files/Files.h"

namespace kavo::settings {
namespace {

// The store holds a few short values; a file far larger than that is not the store's.
constexpr std::size_t kMaxFileSize = 1 << 20;

struct Store {
    std::string path;
    std::map<std::string, std::string> values;

    // Starts from nothing, so an unreadable or damaged file leaves no values and the getters
    // return their fallbacks. The next changed value then replaces that file.
    void load() {
        values.clear();
        const auto bytes = files::read(path, kMaxFileSize);
        if (!bytes) return;
        tinyxml2::XMLDocument document;
        if (document.Parse(bytes->data(), bytes->size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
            logLine("ignoring the damaged settings file ", path);
            return;
        }
        for (auto* entry = document.RootElement()->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
            const char* key = entry->Attribute("key");
            const char* value = entry->Attribute("value");
            // Entries lacking either attribute are skipped; of duplicate keys, the last wins.
            if (key && value) values[key] = value;
        }
    }

    void save() const {
        tinyxml2::XMLPrinter printer;
        printer.OpenElement("settings");
        for (const auto& [key, value] : values) {
            printer.OpenElement("setting");
            printer.PushAttribute("key", key.c_str());
            printer.PushAttribute("value", value.c_str());
            printer.CloseElement();
        }
        printer.CloseElement();
        files::replace(path, printer.CStr(), files::Access::OwnerOnly);
    }
};

Store& store() {
    static Store instance;
    const std::string path = files::writableFolder() + "settings.xml";
    // Reloads when the writable folder has changed. The path is set before loading, so a failed
    // load is not repeated at each access.
    if (instance.path != path) {
        instance.path = path;
        instance.load();
    }
    return instance;
}

}  // namespace

std::string getString(const std::string& key, const std::string& fallback) {
    const auto& values = store().values;
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

int getInt(const std::string& key, int fallback) {
    const std::string text = getString(key);
    int value = fallback;
    // `from_chars` leaves `value` alone when no number leads the text or it overflows, so the
    // fallback stands. "12abc" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool getBool(const std::string& key, bool fallback) {
    // Any number but 0 is true; a text such as "true" is no number and gives the fallback.
    return getInt(key, fallback) != 0;
}

void setString(const std::string& key, const std::string& value) {
    Store& settings = store();
    const auto [entry, added] = settings.values.try_emplace(key);
    // An unchanged value costs no write. A new key is saved even when its value is empty.
    if (!added && entry->second == value) return;
    entry->second = value;
    settings.save();
}

void setInt(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

void setBool(const std::string& key, bool value) {
    setInt(key, value);
}

}  // namespace kavo::settings
