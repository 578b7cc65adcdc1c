// Read access to the XML assets of the screens, in which all content is in attributes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "files/Files.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace kavo {

// Valid while its `XmlAsset` lives. An attribute that is absent, or is not a number, gives the fallback.
class XmlElement {
public:
    explicit XmlElement(const tinyxml2::XMLElement& element) : m_element(&element) {}

    bool has(const char* attribute) const;
    std::string text(const char* attribute, const char* fallback = "") const;
    int integer(const char* attribute, int fallback = 0) const;
    float real(const char* attribute, float fallback = 0) const;
    std::vector<XmlElement> children() const;

private:
    const tinyxml2::XMLElement* m_element;
};

class XmlAsset {
public:
    // A file larger than `maxSize` counts as malformed.
    explicit XmlAsset(std::string_view name, std::size_t maxSize = files::kMaxReadSize);
    ~XmlAsset();

    // False when the file is missing or malformed, which is logged.
    bool isLoaded() const;
    // The children of the root.
    std::vector<XmlElement> elements() const;

private:
    std::unique_ptr<tinyxml2::XMLDocument> m_document;
};

}  // namespace kavo
