/*
 * Builds the widgets of an XML layout under a layer. LoadXml reads the file and starts a
 * LayoutBuilder, whose CreateChildUI picks a creator by the element's type and then calls itself
 * for the children, with the new widget as their parent. An element at the top has no parent: it
 * goes to the layer or, if it is a button, to a menu shared by the whole load. The creators read
 * attributes and place widgets through WidgetElement, whose ext() marks special roles such as a
 * list's row, thumb or track.
 */
#include "ui/layout/LoadXml.h"

#include <map>

#include "base/Log.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/WidgetElement.h"
#include "ui/widgets/CCNodePastry.h"
#include "ui/widgets/CCStrokeLabel.h"
#include "ui/widgets/CCheckBox.h"
#include "widgets/EditBox.h"

namespace kavo {
namespace {

constexpr float kDefaultFontSize = 22;

// Any name other than the two tested here, an empty one included, means centred.
TextAlignment horizontalAlignment(std::string_view name) {
    if (name == "kCCTextAlignmentLeft") return TextAlignment::Left;
    return name == "kCCTextAlignmentRight" ? TextAlignment::Right : TextAlignment::Center;
}

VerticalAlignment verticalAlignment(std::string_view name) {
    if (name == "kCCVerticalTextAlignmentTop") return VerticalAlignment::Top;
    return name == "kCCVerticalTextAlignmentBottom" ? VerticalAlignment::Bottom : VerticalAlignment::Center;
}

// Each creator adds its widget where it belongs and returns it, or null when a picture is missing.
class LayoutBuilder {
public:
    LayoutBuilder(Node& layer, Menu* menu, int tagBase) : m_layer(layer), m_menu(menu), m_tagBase(tagBase) {}

    bool CreateChildUI(const std::vector<XmlElement>& elements, Node* parent);

private:
    Node* createSprite(const WidgetElement& element);
    Node* create9Sprite(const WidgetElement& element);
    Node* createButton(const WidgetElement& element);
    Node* createEditBox(const WidgetElement& element);
    Node* createCheckBox(const WidgetElement& element);
    Node* createLabel(const WidgetElement& element);
    Node* createStrokeLabel(const WidgetElement& element);
    Node* createTableView(const WidgetElement& element);
    Node* createNodePastry(const WidgetElement& element);

    Node* holderOf(const WidgetElement& element) const { return element.parent() ? element.parent() : &m_layer; }
    Node* addItem(const WidgetElement& element, const Ref<MenuItem>& item, bool inOwnMenu);

    Node& m_layer;
    // Null until the first item needs it, unless the caller passed a menu; addItem then creates it
    // in the layer and reuses it for later items.
    Menu* m_menu;
    int m_tagBase;
};

// Builds the elements in order, children right after their parent. A widget that cannot be made
// ends its own list, while the lists above go on: if the second of three siblings lacks its
// picture, the third is not built either, but if just a child of the first fails, the second and
// third still are. In both cases the result is false.
bool LayoutBuilder::CreateChildUI(const std::vector<XmlElement>& elements, Node* parent) {
    static const std::map<std::string, Node* (LayoutBuilder::*)(const WidgetElement&)> creators = {
        {"sprite", &LayoutBuilder::createSprite},           {"9sprite", &LayoutBuilder::create9Sprite},
        {"button", &LayoutBuilder::createButton},           {"editbox", &LayoutBuilder::createEditBox},
        {"checkbox", &LayoutBuilder::createCheckBox},       {"label", &LayoutBuilder::createLabel},
        {"strokelabel", &LayoutBuilder::createStrokeLabel}, {"tableview", &LayoutBuilder::createTableView},
        {"pastry", &LayoutBuilder::createNodePastry},
    };

    bool builtAll = true;
    for (const XmlElement& element : elements) {
        const auto creator = creators.find(element.text("type"));
        // An unknown type is skipped together with its children and does not count as a failure.
        if (creator == creators.end()) continue;
        Node* created = (this->*creator->second)(WidgetElement(element, parent, m_tagBase));
        if (!created) return false;
        builtAll &= CreateChildUI(element.children(), created);
    }
    return builtAll;
}

Node* LayoutBuilder::createSprite(const WidgetElement& element) {
    const Ref<Sprite> sprite = Sprite::create(element.text("pic"));
    if (!sprite) return nullptr;
    element.applyTo(*sprite);
    element.applyScale(*sprite);
    sprite->setVisible(element.integer("visible", 1) != 0);

    auto* list = dynamic_cast<TableView*>(element.parent());
    const bool isRow = list && element.ext() == WidgetElement::kListRow;
    const bool isThumb = list && element.ext() == WidgetElement::kScrollThumb;
    if (isRow || isThumb || element.ext() == WidgetElement::kCorner) {
        element.placeByCorner(*sprite);
    } else if (element.parent()) {
        element.placeInParent(*sprite);
    }
    if (isThumb) {
        sprite->setScaleY(element.real("scrollscale", 1));
        rowsOf(list)->SetScroll(sprite.get());
    }
    // A row is handed to the list's data source and so is not added as a child here. Rows come one
    // at a time from the layout, hence the reload after each; the scroll afterwards brings the
    // first row back into view.
    if (isRow) {
        rowsOf(list)->AddItem(sprite);
        list->reloadData();
        list->scrollToTop();
    } else {
        holderOf(element)->addChild(sprite);
    }
    element.slideIn(*sprite);
    return sprite.get();
}

Node* LayoutBuilder::create9Sprite(const WidgetElement& element) {
    const Rect caps(element.integer("capx"), element.integer("capy"), element.integer("capw"), element.integer("caph"));
    const Ref<NineSlice> panel = NineSlice::create(element.text("pic"), caps);
    if (!panel) return nullptr;
    panel->setContentSize(element.box().size());
    element.applyTo(*panel);
    element.applyScale(*panel);

    auto* list = dynamic_cast<TableView*>(element.parent());
    const bool isTrack = list && element.ext() == WidgetElement::kScrollTrack;
    if (isTrack || element.ext() == WidgetElement::kCorner) element.placeByCorner(*panel);
    // The track is registered with the row source, as createSprite does with the thumb, but is
    // still added to its holder as a normal child.
    if (isTrack) rowsOf(list)->SetScrollSprite(panel.get());
    return holderOf(element)->addChild(panel);
}

// Completes a button or check box. With inOwnMenu set the element needs a parent, because a menu
// made for this one item is added there; otherwise the item joins the shared menu.
Node* LayoutBuilder::addItem(const WidgetElement& element, const Ref<MenuItem>& item, bool inOwnMenu) {
    item->setContentSize(element.box().size());
    element.applyTo(*item);
    element.applyScale(*item);
    if (inOwnMenu) {
        if (element.ext() == WidgetElement::kPlain) {
            element.placeInParent(*item);
        } else {
            element.placeByCorner(*item);
        }
        // The menu gets the same tag as its element, which is why childrenWithTag lists items
        // before menus.
        element.parent()->addChild(Menu::create(), 0, element.tag())->addChild(item);
    } else {
        if (!m_menu) m_menu = addMenu(m_layer);
        m_menu->addChild(item);
    }
    element.slideIn(*item);
    // Returning the item rather than its menu makes nested elements children of the button itself,
    // so they move and scale with it.
    return item.get();
}

Node* LayoutBuilder::createButton(const WidgetElement& element) {
    const auto button = MenuItem::create(element.text("normal"), element.text("selected"), element.text("disable"));
    if (!button) return nullptr;
    button->setId(element.integer("id"));
    return addItem(element, button, element.parent() != nullptr);
}

Node* LayoutBuilder::createCheckBox(const WidgetElement& element) {
    const Ref<Sprite> normal = Sprite::create(element.text("normal"));
    const Ref<Sprite> selected = Sprite::create(element.text("selected"));
    if (!normal || !selected) return nullptr;
    const Ref<CCheckBox> box = CCheckBox::create(normal, selected);
    // A missing check picture counts like a missing state picture: the box is dropped before it
    // has been added anywhere.
    if (!box->SetCheckImg(element.text("checked"), {Point(), element.box().size()})) return nullptr;
    return addItem(element, box, element.ext() != WidgetElement::kPlain);
}

Node* LayoutBuilder::createEditBox(const WidgetElement& element) {
    const Ref<NineSlice> background = NineSlice::create(element.text("pic", "empty.png"));
    if (!background) return nullptr;
    const Ref<EditBox> box = EditBox::create(element.box().size(), background);
    element.applyTo(*box);
    box->setPlaceHolder(element.text("text"));
    // The cast gives null when the layer is not an EditBoxDelegate, so the layer has to derive
    // from it to hear of the input.
    box->setDelegate(dynamic_cast<EditBoxDelegate*>(&m_layer));
    return holderOf(element)->addChild(box);
}

Node* LayoutBuilder::createLabel(const WidgetElement& element) {
    const Ref<Label> label = Label::create(element.text("text"), kGameFont, element.real("size", kDefaultFontSize));
    element.applyTo(*label);
    element.applyScale(*label);
    if (element.ext() != WidgetElement::kPlain) {
        element.placeByCorner(*label);
    } else if (element.parent()) {
        element.placeInParent(*label);
    }
    element.slideIn(*label);
    return holderOf(element)->addChild(label);
}

Node* LayoutBuilder::createStrokeLabel(const WidgetElement& element) {
    const auto label = CCStrokeLabel::create(element.integer("shader", 4), element.text("text"), 2, kGameFont,
                                             element.real("size", kDefaultFontSize), kWhite);
    element.applyTo(*label);
    element.applyScale(*label);
    if (element.ext() != WidgetElement::kPlain) element.placeByCorner(*label);
    return holderOf(element)->addChild(label);
}

Node* LayoutBuilder::createTableView(const WidgetElement& element) {
    const Rect& box = element.box();
    // The box's y counts downwards from the top of the design area, while nodes count upwards from
    // the bottom. In a design 640 high, a box with y 100 and height 200 gets a view at 640 - 300 =
    // 340.
    const Rect view(box.x, kDesignSize.height - box.maxY(), box.width, box.height);
    const Size rowSize(element.integer("sw"), element.integer("sh"));
    TableView* list = addList(holderOf(element), view, rowSize, element.integer("zorder"), &m_layer);
    list->setTag(element.tag());
    element.applyScale(*list);
    list->setDirection(element.integer("direction", 1) == 1 ? ScrollDirection::Vertical : ScrollDirection::Horizontal);
    list->setVerticalFillOrder(element.integer("fillorder", 1) == 1 ? FillOrder::TopDown : FillOrder::BottomUp);
    // addList has already loaded the list with its default direction and order, so it is loaded
    // again now that both are set.
    list->reloadData();
    return list;
}

Node* LayoutBuilder::createNodePastry(const WidgetElement& element) {
    const Ref<CCNodePastry> richText = CCNodePastry::create();
    richText->setContentSize(element.box().size());
    richText->setHorizontalAlignment(horizontalAlignment(element.text("Alignment")));
    richText->setVerticalAlignment(verticalAlignment(element.text("VAlignment")));
    const std::string multiLine = element.text("multline");
    richText->enableMultLine(multiLine == "1" || multiLine == "true");
    if (element.has("text")) {
        richText->begin();
        richText->pushtxt(element.text("text"), 12, kWhite);
        richText->end();
    }
    element.applyTo(*richText);
    if (element.ext() == WidgetElement::kCorner) element.placeByCorner(*richText);
    element.slideIn(*richText);
    return holderOf(element)->addChild(richText);
}

}  // namespace

// Returns false with nothing built for a null layer or a file that did not load, and also when a
// widget could not be made; what was built before that stays in the layer. A null menu is allowed.
bool LoadXml(std::string_view file, Node* layer, Menu* menu, int tagBase) {
    // Fifty times the widgets of the sample's fullest screen (100), and a hundred times its largest file (11 kB):
    // more would take seconds and hundreds of megabytes to build, which no screen is worth.
    constexpr std::size_t kMaxWidgets = 5'000;
    constexpr std::size_t kMaxSize = 1 << 20;
    const XmlAsset layout(file, kMaxSize, kMaxWidgets);
    if (!layer || !layout.isLoaded()) return false;
    const bool builtAll = LayoutBuilder(*layer, menu, tagBase).CreateChildUI(layout.elements(), nullptr);
    if (!builtAll) logLine(file, " has a widget that could not be made");
    return builtAll;
}

}  // namespace kavo
