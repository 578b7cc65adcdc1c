/*
 * Parses an XML file into a document that the asset owns, and hands out elements that point into
 * it. All reading happens in the constructor. A failure leaves the document empty, which is how
 * isLoaded and elements recognise it later.
 */
#include "ui/layout/XmlAsset.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "base/Log.h"
#include "files/Assets.h"
#include "files/XmlSize.h"

namespace kavo {

bool XmlElement::has(const char* attribute) const {
    return m_element->Attribute(attribute) != nullptr;
}

std::string XmlElement::text(const char* attribute, const char* fallback) const {
    const char* value = m_element->Attribute(attribute);
    return value ? value : fallback;
}

int XmlElement::integer(const char* attribute, int fallback) const {
    const char* value = m_element->Attribute(attribute);
    if (!value) return fallback;
    // Decimal whatever the text looks like: "0x10" is 0, not 16.
    char* end = nullptr;
    const long long number = std::strtoll(value, &end, 10);
    if (end == value) return fallback;
    // Both strtoll and the clamp stop at their limits instead of wrapping: "3000000000" gives
    // 2147483647. Text after the digits is ignored, so "12px" gives 12.
    return static_cast<int>(std::clamp<long long>(number, INT32_MIN, INT32_MAX));
}

float XmlElement::real(const char* attribute, float fallback) const {
    const float value = m_element->FloatAttribute(attribute, fallback);
    return std::isfinite(value) ? value : fallback;
}

std::vector<XmlElement> XmlElement::children() const {
    std::vector<XmlElement> children;
    for (auto* child = m_element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        children.emplace_back(*child);
    }
    return children;
}

XmlAsset::XmlAsset(std::string_view name, std::size_t maxSize, std::size_t maxElements)
    : m_document(std::make_unique<tinyxml2::XMLDocument>()) {
    // Can run again for another copy of the asset, so it clears the document at the start and
    // after a failure: nothing of a bad copy remains.
    const auto parse = [&](const std::string& path) {
        m_document->Clear();
        const std::optional<std::string> bytes = files::read(path, maxSize);
        if (!bytes) return false;
        // Counted on the raw bytes first, so that too large a document is refused before the
        // parser builds its nodes.
        if (!xml::hasAtMostElements(*bytes, maxElements)) {
            logLine(name, " is malformed: more than ", maxElements, " elements");
        } else if (m_document->Parse(bytes->data(), bytes->size()) != tinyxml2::XML_SUCCESS) {
            logLine(name, " is malformed: ", m_document->ErrorStr());
        } else {
            return true;
        }
        m_document->Clear();
        return false;
    };
    // An absolute path names exactly one file, so there is no other copy to try.
    if (name.starts_with('/')) {
        if (!assets::require(name).empty()) parse(std::string(name));
    } else {
        assets::requireIntact(name, parse);
    }
}

// Defined here because unique_ptr needs the complete XMLDocument type to delete it.
XmlAsset::~XmlAsset() = default;

bool XmlAsset::isLoaded() const {
    return m_document->RootElement() != nullptr;
}

std::vector<XmlElement> XmlAsset::elements() const {
    const tinyxml2::XMLElement* root = m_document->RootElement();
    return root ? XmlElement(*root).children() : std::vector<XmlElement>();
}

}  // namespace kavo
