#include "ui/text/TextTable.h"

#include <map>

#include "files/Assets.h"
#include "ui/layout/XmlAsset.h"

namespace kavo {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

Texts loadTexts() {
    Texts texts;
    // A hundred times the sample's table (67 kB): it is read before the version check that could replace it.
    constexpr std::size_t kMaxSize = 8 << 20;
    const XmlAsset file("string.xml", kMaxSize);
    for (const XmlElement& entry : file.elements()) {
        if (entry.has("name")) texts[entry.text("name")] = entry.text("text");
    }
    return texts;
}

}  // namespace

std::string getStringByName(std::string_view key) {
    static const Texts texts = loadTexts();
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
    if (!key.empty()) assets::noteMissing("text " + std::string(key));
    return {};
}

}  // namespace kavo
