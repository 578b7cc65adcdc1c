/*
 * Reads the look of a list's first row into parameter objects and builds new rows from them.
 * takeFrom has to run before makeRow, since the stored looks decide which children a row gets.
 */
#include "social/RowTemplate.h"

#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"

namespace kavo {

void RowTemplate::takeFrom(TableView* list, const Widgets& widgets) {
    Node* sample = rowsOf(list)->GetItem(0);
    m_background.GetParam(sample);
    for (const int tag : widgets.sprites) m_sprites.emplace_back().GetParam(widget<Sprite>(sample, tag));
    for (const int tag : widgets.labels) m_labels.emplace_back().GetParam(widget<Label>(sample, tag));
    for (const int tag : widgets.buttons) m_buttons.emplace_back().GetParam(widget<MenuItem>(sample, tag));
    // Emptying comes last, because the sample and its children are read from row 0 up to here.
    setRows(list, {});
}

Ref<Sprite> RowTemplate::makeBackground() const {
    Ref<Sprite> row = Sprite::create();
    m_background.SetParam(row);
    return row;
}

Ref<Sprite> RowTemplate::makeRow() const {
    Ref<Sprite> row = makeBackground();
    for (const SpriteParam& look : m_sprites) look.SetParam(row->addChild(Sprite::create()));
    for (const LabelTTFParam& look : m_labels) {
        Label* label = addLabel(row, {}, {}, {});
        look.SetParam(label);
        // Set after the look, so that the centre anchor holds whatever the look brings.
        label->setAnchorPoint(Node::kAnchorCenter);
    }
    Menu* buttons = addMenu(row, 1);
    for (const ButtonParam& look : m_buttons) look.SetParam(buttons->addChild(makeRef<MenuItem>(), 0, look.tag));
    return row;
}

}  // namespace kavo
