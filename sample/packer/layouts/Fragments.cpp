/*
 * Reads the fragments once and makes a filled-in copy for each include. The stored elements stay
 * as they were read, so one fragment can be included many times with other arguments. An include
 * inside a fragment is only filled in here; the caller instantiates it in turn.
 */
#include "packer/layouts/Fragments.h"

#include "packer/Pack.h"

namespace kavo::packer {
namespace {

std::string fillIn(const Value& attribute, const Value& parameters) {
    std::string text = attribute.text();
    // With w = 120, "${w} 40" becomes "120 40". The search goes on behind the inserted argument,
    // so a "${" within an argument is left as it is and cannot keep the loop going.
    for (std::size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) attribute.fail("lacks a '}'");
        const std::string& argument = parameters.at(text.substr(open + 2, close - open - 2)).text();
        text.replace(open, close - open + 1, argument);
        open += argument.size();
    }
    return text;
}

// The copies take on the position of the include, which is where a wrong argument has to be mended.
std::vector<Element> fillIn(const std::vector<Element>& elements, const Value& parameters, const std::string& where) {
    std::vector<Element> filled;
    for (const Element& element : elements) {
        Value attributes(Value::Kind::Object, where);
        for (const Value& attribute : element.attributes.items()) {
            attributes.set(attribute.key(), fillIn(attribute, parameters));
        }
        // Tested after filling in: if="${icon}" with an empty icon drops the element and its
        // children. Otherwise "if" is erased, because widgets and groups refuse names they do not
        // know.
        if (attributes.text("if", "always").empty()) continue;
        attributes.erase("if");
        filled.push_back({element.name, std::move(attributes), fillIn(element.children, parameters, where)});
    }
    return filled;
}

}  // namespace

Fragments::Fragments(Pack& pack) {
    pack.forEachFile("fragments", ".xml", [&](const std::string& name, const std::string& text) {
        m_fragments[name.substr(0, name.rfind('.'))] = parseXml(text, pack.sourcePath("fragments/" + name));
    });
}

Element Fragments::instantiate(const Value& include) const {
    const Value& name = include.at("fragment");
    const auto fragment = m_fragments.find(name.text());
    if (fragment == m_fragments.end()) name.fail("there is no fragment \"" + name.text() + '"');

    Value parameters = fragment->second.attributes;
    for (const Value& argument : include.items()) {
        if (argument.key() == "fragment") continue;
        // "at" needs no declaration: it travels back in the result's attributes, where the layout
        // writer reads the include's box.
        if (argument.key() != "at" && !parameters.has(argument.key())) argument.fail("no such parameter");
        parameters.set(argument.key(), argument);
    }
    std::vector<Element> children = fillIn(fragment->second.children, parameters, include.where());
    return {name.text(), std::move(parameters), std::move(children)};
}

}  // namespace kavo::packer
