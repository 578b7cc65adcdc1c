/*
 * Describes what the running scene shows by walking its tree, with the transform and the clip
 * rectangle handed down from parent to child. The list comes out in drawing order, with boxes
 * measured from the top-left corner. The remaining functions tell a node's class, picture and text
 * from its dynamic type, so they work on one node at a time and need no scene.
 */
#include "VisibleNodes.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "render/Label.h"
#include "render/NineSlice.h"
#include "scene/Director.h"
#include "ui/widgets/CCNodePastry.h"
#include "ui/widgets/CCStrokeLabel.h"
#include "ui/widgets/CNumber.h"
#include "widgets/EditBox.h"
#include "widgets/MenuItem.h"
#include "widgets/ScrollView.h"

namespace kavo::desktop {
namespace {

template <class T>
const T* as(const Node& node) {
    // The cast of a pointer gives null for another type, where that of a reference would throw.
    return dynamic_cast<const T*>(&node);
}

Rect fromTop(const Rect& box) {
    // Flipping turns the box over, so its upper edge becomes the new y: were the design 800 high,
    // a box from 100 to 150 would start at 650.
    return {flipped({box.x, box.maxY()}), box.size()};
}

// A layer without colour still holds a screen, and a transparent button can still be tapped.
bool isTransparent(const Node& node) {
    return node.getOpacity() == 0 && !as<Layer>(node) && !isButton(node);
}

bool isInView(const Node& node, const Rect& box, const Rect& clip) {
    // A node without a size only groups others.
    if (node.getContentSize() == Size()) return true;
    return !box.intersection(clip).empty();
}

void collect(Node& node, const Affine& parentToWorld, Rect clip, int depth, std::vector<VisibleNode>& found) {
    // A hidden node hides everything below it. One that is merely transparent or out of view is
    // still searched, as its children may show.
    if (!node.isVisible()) return;
    const Affine toWorld = node.nodeToParentTransform().then(parentToWorld);
    const Rect box = toWorld.apply(Rect({}, node.getContentSize()));
    const bool listed = isInView(node, box, clip) && !isTransparent(node);
    const VisibleNode self{&node, fromTop(box), fromTop(box.intersection(clip)), depth};
    // clip is this call's own copy, so the narrowing reaches the scroll view's descendants but not
    // its siblings.
    if (as<ScrollView>(node)) clip = clip.intersection(box);

    const auto& children = node.getChildren();
    // Needs the children sorted by z order. Those below 0 lie behind their parent: with -1, 0 and
    // 2, the first is listed before the node and the other two after it.
    const auto inFront = std::ranges::find_if(children, [](const Ref<Node>& child) { return child->getZOrder() >= 0; });
    const auto collectChild = [&](const Ref<Node>& child) { collect(*child, toWorld, clip, depth + 1, found); };
    std::for_each(children.begin(), inFront, collectChild);
    if (listed) found.push_back(self);
    std::for_each(inFront, children.end(), collectChild);
}

std::size_t countBelow(const Node& node) {
    // Starts at 1 for the node itself and ignores visibility, so hidden nodes count too; a node
    // with two leaves gives 3.
    std::size_t count = 1;
    for (const Ref<Node>& child : node.getChildren()) count += countBelow(*child);
    return count;
}

}  // namespace

std::vector<VisibleNode> visibleNodes() {
    std::vector<VisibleNode> found;
    if (Scene* scene = Director::instance().getRunningScene()) collect(*scene, {}, kDesignRect, 0, found);
    return found;
}

std::size_t nodeCount() {
    const Scene* scene = Director::instance().getRunningScene();
    return scene ? countBelow(*scene) : 0;
}

std::string className(const Node& node) {
    // Through a reference, typeid gives the object's actual class and not Node.
    return className(typeid(node));
}

std::string className(const std::type_info& type) {
    // The demangled name is allocated with malloc, so free must release it. If demangling fails
    // the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first angle bracket skips scopes inside template arguments:
    // "a::B<c::D>" gives "B<c::D>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

std::string pictureOf(const Node& node) {
    if (const auto* sprite = as<Sprite>(node)) return sprite->getPictureName();
    if (const auto* slice = as<NineSlice>(node)) return slice->getPictureName();
    const auto* button = as<MenuItem>(node);
    // A button is known by its normal image, which is asked in turn; without one the result is
    // empty.
    return button && button->getNormalImage() ? pictureOf(*button->getNormalImage()) : std::string();
}

std::string textOf(const Node& node) {
    // The first type that matches decides, and a node of none of these types gives an empty text.
    if (const auto* label = as<Label>(node)) return label->getString();
    if (const auto* box = as<EditBox>(node)) return box->getShownText();
    if (const auto* stroked = as<CCStrokeLabel>(node)) return stroked->getString();
    if (const auto* rich = as<CCNodePastry>(node)) return rich->getString();
    if (const auto* digits = as<CNumber>(node)) return std::to_string(digits->getNumber());
    return {};
}

bool isButton(const Node& node) {
    return as<MenuItem>(node) != nullptr;
}

}  // namespace kavo::desktop
