/*
 * Creates the text fields for account and password; the second is built by the first and then
 * switched to password mode, so a change of font or frame reaches both.
 */
#include "core/login/AccountBox.h"

#include "ui/layout/AddWidgets.h"

namespace kavo {

EditBox* addAccountBox(Node& dialog, Point center, Size size) {
    EditBox* box = addAt(dialog, EditBox::create(size, NineSlice::createOrBlank("empty.png")), {.at = center});
    box->setPlaceHolder(" ");
    box->setFontColor(kWhite);
    return box;
}

EditBox* addPasswordBox(Node& dialog, Point center, Size size) {
    EditBox* box = addAccountBox(dialog, center, size);
    box->setPassword(true);
    return box;
}

}  // namespace kavo
