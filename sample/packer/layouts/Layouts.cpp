/*
 * Expands each layout source into plain widgets and declares the result as XML. `write` makes one
 * layout for each variant and walks the tree with `addAll`; repeated elements go through
 * `addCopies`, includes and groups dissolve into their children, and the rest become widgets.
 * `Surroundings` are passed down as copies, so what an element changes reaches its children and
 * not its siblings. Picture names gather in `m_pictures` across the layouts, so `checkPictures`
 * has to run last.
 */
#include "packer/layouts/Layouts.h"

#include "packer/Pack.h"
#include "packer/layouts/Fragments.h"
#include "packer/layouts/Widget.h"
#include "packer/pictures/Recipe.h"
#include "packer/source/Pattern.h"

namespace kavo::packer {
namespace {

// Ends the recursion of a fragment that includes itself: an element on level 25 fails.
constexpr int kDeepestNesting = 24;

// What an element takes over from those around it.
struct Surroundings {
    // What "at" is measured in, within the parent: all of it, or the box of a group or an include.
    Box area = kScreen;
    // The box of the nearest widget around, in screen coordinates; empty at the top level.
    std::optional<Box> parent;
    Choices choices;
    int depth = 0;
};

// How far the copy at `position` of a repeated element lies from the first.
Box stepOf(const Value& attributes, std::size_t position) {
    const Box step = readBox({Value::Kind::Text, attributes.where(), attributes.text("step", "0 0") + " 0 0"}, {});
    const std::int64_t columns = attributes.integer("columns", 0), index = static_cast<std::int64_t>(position);
    if (columns <= 0) return {step.x * index, step.y * index};
    // With a step of "100 60" and 3 columns, copy 5 is in column 2 of row 1 and moves by 200, 60;
    // without columns it would move by 500, 300.
    const std::int64_t column = index % columns, row = index / columns;
    return {step.x * column, step.y * row};
}

class LayoutWriter {
public:
    explicit LayoutWriter(Pack& pack) : m_pack(pack), m_fragments(pack) {}

    void write(const std::string& name, const Element& source) {
        for (const auto& [each, choices] : variants(name, source.attributes)) {
            Element layout{"layout"};
            addAll(source.children, {.choices = choices}, layout);
            m_pack.addBytes("assets/" + each, source.attributes.where(), printXml(layout));
        }
    }

    // Once all are written, since one layout may show a picture that another paints.
    void checkPictures() const {
        for (const Value& picture : m_pictures) {
            if (m_pack.has("assets/" + picture.text())) continue;
            m_pack.attempt([&] { picture.fail("the pack has no picture \"" + picture.text() + '"'); });
        }
    }

private:
    // A root with "each" makes a layout for every item, which takes the place of the '@' in the file's name.
    static std::vector<std::pair<std::string, Choices>> variants(const std::string& name, const Value& root) {
        if (!root.has("each")) return {{name, {}}};
        const std::size_t mark = name.find('@');
        if (mark == std::string::npos) root.fail("a layout with \"each\" needs a '@' in its file name");
        std::vector<std::pair<std::string, Choices>> result;
        for (const std::string& item : alternatives(root.at("each").text(), root)) {
            // Positions count from 0: "bag@.xml" with the items "1" and "2" gives "bag1.xml" with
            // ("1", 0) and "bag2.xml" with ("2", 1).
            result.push_back({std::string(name).replace(mark, 1, item), {{item, result.size()}}});
        }
        return result;
    }

    void addAll(const std::vector<Element>& sources, Surroundings around, Element& target) {
        ++around.depth;
        for (const Element& source : sources) {
            if (around.depth > kDeepestNesting) source.attributes.fail("nested too deeply");
            source.attributes.has("each") ? addCopies(source, around, target) : add(source, around, target);
        }
    }

    void addCopies(const Element& source, const Surroundings& around, Element& target) {
        Element single = source;
        // These steer the repetition itself, and widgets and groups would refuse them.
        for (const char* name : {"each", "step", "columns"}) single.attributes.erase(name);

        std::size_t position = 0;
        for (const std::string& item : alternatives(source.attributes.at("each").text(), source.attributes)) {
            const Box step = stepOf(source.attributes, position);
            Surroundings copy = around;
            copy.area = around.area.moved(step.x, step.y);
            // The innermost repetition's choice comes first, ahead of those from the elements
            // around it.
            copy.choices.insert(copy.choices.begin(), {item, position++});
            add(single, copy, target);
        }
    }

    void add(const Element& source, Surroundings around, Element& target) {
        const Element element{source.name, varied(source.attributes, around.choices)};
        if (source.name == "include") {
            const Element fragment = m_fragments.instantiate(element.attributes);
            // The arguments were varied just above, so the fragment starts without choices. The
            // parent stays, since an include is no widget, and the depth counts on, or the nesting
            // limit would not stop an endless include.
            addAll(fragment.children, {boxOf(fragment.attributes, around), around.parent, {}, around.depth}, target);
        } else if (source.name == "group") {
            element.attributes.allowOnly({"at"});
            around.area = boxOf(element.attributes, around);
            addAll(source.children, around, target);
        } else {
            addWidget(widgetAttributes(element), source.children, around, target);
        }
    }

    // A recipe varies setting by setting, so it is taken apart first.
    static Value varied(Value attributes, const Choices& choices) {
        if (const Value* art = attributes.find("art")) attributes.set("art", readRecipe(*art));
        return vary(attributes, choices);
    }

    static Box boxOf(const Value& attributes, const Surroundings& around) {
        return attributes.has("at") ? readBox(attributes.at("at"), around.area) : around.area;
    }

    void addWidget(Value widget, const std::vector<Element>& children, Surroundings around, Element& target) {
        Box box{widget.number("x", 0), widget.number("y", 0), widget.number("w", 0), widget.number("h", 0)};
        // A widget with its own "x" keeps its numbers as written: neither "at" nor the step of a
        // repetition moves it.
        if (!widget.has("x")) {
            box = boxOf(widget, around);
            placeWidget(widget, box, around.parent);
        }
        widget.erase("at");
        // Comes after the placing, because a recipe without a size takes the widget's width and
        // height, and before the loop, because painting sets the picture names.
        paintWidget(widget, m_pack);
        for (const char* name : {"pic", "normal", "selected", "disable", "checked"}) {
            if (const Value* picture = widget.find(name)) m_pictures.push_back(*picture);
        }

        // Boxes are relative to the parent widget, so positions add up: a box at 10, 20 in a
        // parent at 40, 100 is at 50, 120 on the screen. The children's own area starts at 0, 0
        // again.
        around.parent = around.parent ? box.moved(around.parent->x, around.parent->y) : box;
        around.area = {0, 0, box.w, box.h};
        addAll(children, around, target.children.emplace_back(Element{"widget", std::move(widget)}));
    }

    Pack& m_pack;
    Fragments m_fragments;
    std::vector<Value> m_pictures;
};

}  // namespace

void writeLayouts(Pack& pack) {
    LayoutWriter writer(pack);
    pack.forEachFile("layouts", ".xml", [&](const std::string& name, const std::string& text) {
        writer.write(name, parseXml(text, pack.sourcePath("layouts/" + name)));
    });
    writer.checkPictures();
}

}  // namespace kavo::packer
