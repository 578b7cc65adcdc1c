/*
 * Builds one modal notice that either asks before a war soul is decomposed or reports the result.
 * Opening it adds it to the parent first, then fills in the buttons for the kind and the text. The
 * question's OK button sends a request for the stored id, so the id has to be set on the returned
 * notice before the player can tap.
 */
#include "roster/fragments/CFenjieNotice.h"

#include "roster/fragments/Fragments.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"

namespace kavo {
namespace {

constexpr std::string_view kOkPicture = "etc/knight_talent_confirm.png";
constexpr float kButtonY = 389.5f;

}  // namespace

CFenjieNotice& CFenjieNotice::open(Node& parent, Kind kind, std::string_view text) {
    CFenjieNotice& notice = *openModal(&parent, create(), {.z = 99999, .priority = kTopmostPriority});
    notice.settype(kind);
    notice.setstring(text);
    return notice;
}

bool CFenjieNotice::init() {
    initAnimLayer("fenjienotice");
    addNineSlice(this, "etc/main_tips_bg2.png", {319, 150}, {.at = {240.5f, 433}});
    m_buttons = addMenu(this, 10);
    return LayerDlg::init();
}

// Adds buttons without removing earlier ones, so a second call on the same notice would stack
// another set.
void CFenjieNotice::settype(int kind) {
    const auto close = [this] { removeFromParent(); };
    if (kind > kQuestion) {
        addButton(m_buttons, kOkPicture, {.at = {246, kButtonY}}, close, sound::kCancel);
        return;
    }
    addButton(m_buttons, "etc/knight_equipment_back.png", {.at = {311, kButtonY}}, close, sound::kCancel);
    addButton(m_buttons, kOkPicture, {.at = {169, kButtonY}}, [this] { confirm(); });
}

void CFenjieNotice::setstring(std::string_view text) {
    addLabel(this, text, {.size = 20, .box = {240, 0}}, {.at = {240, 440}});
}

void CFenjieNotice::confirm() {
    sendWithCircle(decomposeRequest(m_uid));
    removeFromParent();
}

}  // namespace kavo
