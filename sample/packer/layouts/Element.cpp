/*
 * Turns XML text into a tree of elements and back. An element's attributes carry the file and line
 * it came from, for later error messages. Text and comments between elements are dropped, since
 * only names, attributes and child elements are copied.
 */
#include "packer/layouts/Element.h"

#include <tinyxml2.h>

namespace kavo::packer {
namespace {

Element convert(const tinyxml2::XMLElement& source, const std::string& file) {
    Element element{source.Name(), Value(Value::Kind::Object, file + ':' + std::to_string(source.GetLineNum()))};
    for (const auto* attribute = source.FirstAttribute(); attribute; attribute = attribute->Next()) {
        element.attributes.set(attribute->Name(), attribute->Value());
    }
    for (const auto* child = source.FirstChildElement(); child; child = child->NextSiblingElement()) {
        element.children.push_back(convert(*child, file));
    }
    return element;
}

void print(const Element& element, tinyxml2::XMLPrinter& printer) {
    printer.OpenElement(element.name.c_str());
    for (const Value& attribute : element.attributes.items()) {
        // Attributes have to be pushed before the first child, which closes the opening tag.
        printer.PushAttribute(attribute.key().c_str(), attribute.text().c_str());
    }
    for (const Element& child : element.children) print(child, printer);
    printer.CloseElement();
}

}  // namespace

Element parseXml(const std::string& text, const std::string& file) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        // Parsing can succeed on a document without an element, such as a lone comment; tinyxml2
        // then has no error to name, hence the separate message.
        throw SourceError(file + ':' + std::to_string(document.ErrorLineNum()),
                          document.Error() ? document.ErrorName() : "no root element");
    }
    return convert(*document.RootElement(), file);
}

std::string printXml(const Element& root) {
    tinyxml2::XMLPrinter printer;
    print(root, printer);
    return printer.CStr();
}

}  // namespace kavo::packer
