/*
 * Lists the notes held in g_vecDispatchNote, one row for each, and sends nothing itself.
 */
#include "world/dispatch/DispatchNotesDlg.h"

#include "main/DispatchNote.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "world/dispatch/DispatchTexts.h"

namespace kavo {
namespace {

Ref<Node> makeNoteRow(const DispatchNote& note) {
    const Ref<Sprite> row = makeRow("system/system_mail_mailbg.png", {18, 0});
    // The note stores its line and tier as values, which are turned into names here before they go
    // into the text.
    const std::string text = formatKey("dp_mailtext", note.name, dispatchLineName(note.line),
                                       dispatchTierName(note.tier), note.secondFigure);
    addLabel(row, text, {.size = 15, .box = {360, 0}, .align = TextAlignment::Left, .font = kSystemFont},
             {.at = {200, 40}});
    return row;
}

}  // namespace

bool DispatchNotesDlg::init() {
    buildScreen({.file = "dispatch/dispatchmail.xml", .tagBase = 2500, .menuZ = 3});
    setTextKey(this, kTitle, "disxiaoxi");
    bindCloseButton(this, kBackButton);
    // Rows are made from the shared vector when the dialog opens; an empty vector simply gives no
    // rows.
    fillList(widget<TableView>(this, kList), g_vecDispatchNote, makeNoteRow);
    return true;
}

}  // namespace kavo
