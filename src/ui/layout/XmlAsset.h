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

// Valid while its `XmlAsset` lives. An attribute that is absent, or is not a number, gives the fallback. Integers are
// decimal.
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
    // Far more elements than any file that the game reads holds: the sample's text table has under 900.
    static constexpr std::size_t kMaxElements = 50'000;

    // A file larger than `maxSize`, with more than `maxElements` elements, or nested too deep for the parser, counts
    // as malformed. A malformed asset found by a relative name counts as damaged, and its next copy is read instead.
    explicit XmlAsset(std::string_view name, std::size_t maxSize = files::kMaxReadSize,
                      std::size_t maxElements = kMaxElements);
    ~XmlAsset();

    // False when the file is missing or malformed, which is logged.
    bool isLoaded() const;
    // The children of the root.
    std::vector<XmlElement> elements() const;

private:
    std::unique_ptr<tinyxml2::XMLDocument> m_document;
};

}  // namespace kavo
