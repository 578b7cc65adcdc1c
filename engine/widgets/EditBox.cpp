/*
 * A single-line text field that takes focus on a tap and receives typed text from outside. Typed
 * changes run through `edit`, which stores the text and tells the delegate, while `refresh` lays
 * out label and caret after each change. `m_composition` is shown behind the text but is not part
 * of it. One box at most has the focus, and delegate calls are made under a `NodeHold`, as they
 * may close the screen.
 */
#include "widgets/EditBox.h"

#include <algorithm>

#include "actions/Actions.h"
#include "base/Utf8.h"
#include "render/ColorLayer.h"
#include "render/Label.h"
#include "render/Renderer.h"
#include "widgets/Menu.h"

namespace kavo {
namespace {

constexpr float kPadding = 5;
constexpr float kLargestFont = 24;
constexpr float kFontShareOfHeight = 0.7f;
constexpr float kBlinkSeconds = 0.5f;

// Weak, so a box that dies while focused leaves no focus behind.
WeakRef<EditBox> g_focused;

void dropLastCharacter(std::string& text) {
    std::size_t last = 0;
    // Ends with the start of the last character: for "aé", three bytes long, that is 1, so only
    // "a" stays. An empty text stays empty.
    for (std::size_t end = 0; end < text.size(); end = utf8CharacterEnd(text, end)) last = end;
    text.resize(last);
}

}  // namespace

Ref<EditBox> EditBox::create(Size size, const Ref<Node>& background) {
    return makeRef<EditBox>(size, background);
}

EditBox::EditBox(Size size, const Ref<Node>& background) {
    Node::setContentSize(size);
    // Undoes what `Layer` sets, so the box is placed by its anchor.
    setPositionIgnoresAnchor(false);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(Menu::kDefaultPriority);
    setTouchEnabled(true);

    if (background) {
        background->setContentSize(size);
        background->setAnchorPoint(kAnchorCenter);
        background->setPosition(size.center());
        addChild(background);
    }
    // A height of 30 gives a font of 21; from about 34.3 upwards the limit of 24 holds.
    m_label = Label::create("", "", std::min(kLargestFont, size.height * kFontShareOfHeight));
    m_label->setAnchorPoint({0, 0.5f});
    addChild(m_label);
    m_caret = ColorLayer::create({255, 255, 255, 255}, {2, size.height * kFontShareOfHeight});
    m_caret->setVisible(false);
    addChild(m_caret);
}

// Neither filters nor shortens the text, and does not tell the delegate; typed input comes through
// `replaceText`.
void EditBox::setText(std::string text) {
    m_text = std::move(text);
    refresh();
}

void EditBox::setPlaceHolder(std::string text) {
    m_placeHolder = std::move(text);
    refresh();
}

void EditBox::setFontSize(float size) {
    m_label->setFontSize(size);
    refresh();
}

void EditBox::setFontColor(Color color) {
    m_fontColor = color;
    refresh();
}

void EditBox::setPlaceholderFontColor(Color color) {
    m_placeholderColor = color;
    refresh();
}

void EditBox::setPassword(bool password) {
    m_password = password;
    refresh();
}

std::string EditBox::getShownText() const {
    std::string text = m_text + m_composition;
    if (text.empty()) return m_placeHolder;
    if (!m_password) return text;
    std::string bullets;
    // One bullet for each character, not each byte, and the composition is masked too.
    for (std::size_t i = utf8CharacterCount(text); i > 0; --i) bullets += "•";
    return bullets;
}

void EditBox::refresh() {
    const bool empty = m_text.empty() && m_composition.empty();
    m_label->setString(getShownText());
    m_label->setColor(empty ? m_placeholderColor : m_fontColor);

    // While it is edited, a text that is too long shows its end.
    const Size size = getContentSize();
    const float width = empty ? 0 : m_label->getContentSize().width;
    // In a focused box 100 wide, a text of 120 starts at -25 and so ends at 95, while one of 40
    // starts at 5. The width must be read after `setString`.
    const float left = focused() == this ? std::min(kPadding, size.width - kPadding - width) : kPadding;
    m_label->setPosition({left, size.height / 2});
    m_caret->setColor(m_fontColor);
    m_caret->setPosition({left + width, (size.height - m_caret->getContentSize().height) / 2});
}

EditBox* EditBox::focused() {
    return g_focused.get();
}

void EditBox::beginEditing() {
    if (focused() == this) return;
    const NodeHold hold(this);
    // The other box must end while it still has the focus, since `endEditing` does nothing for a
    // box without it.
    if (EditBox* other = focused()) other->endEditing();
    g_focused = this;
    m_caret->runAction(act::repeatForever(
        act::sequence({act::show(), act::delay(kBlinkSeconds), act::hide(), act::delay(kBlinkSeconds)})));
    refresh();
    if (m_delegate) m_delegate->editBoxEditingDidBegin(*this);
}

void EditBox::insertText(std::string_view typed) {
    replaceText(m_text + std::string(typed));
}

void EditBox::replaceText(std::string_view typed) {
    std::string text;
    for (const char byte : typed) {
        // The cast matters where char is signed: the bytes of non-ASCII characters would be
        // negative and be dropped along with the control characters.
        if (static_cast<unsigned char>(byte) >= ' ') text += byte;
    }
    // The limit counts characters, so the cut never splits one; 0 or less means no limit.
    if (m_maxLength > 0) text.resize(utf8StartOfCharacters(text, static_cast<std::size_t>(m_maxLength)));
    edit(std::move(text));
}

void EditBox::deleteBackward() {
    std::string text = m_text;
    dropLastCharacter(text);
    edit(std::move(text));
}

void EditBox::edit(std::string text) {
    // Compared before the text is moved away. Deleting from an empty box thus reports nothing,
    // though it still clears the composition.
    const bool changed = text != m_text;
    m_composition.clear();
    setText(std::move(text));
    const NodeHold hold(this);
    if (changed && m_delegate) m_delegate->editBoxTextChanged(*this, m_text);
}

void EditBox::setComposition(std::string text) {
    m_composition = std::move(text);
    refresh();
}

void EditBox::dropFocus() {
    g_focused.reset();
    m_composition.clear();
    m_caret->stopAllActions();
    // The blinking may have stopped in its visible half.
    m_caret->setVisible(false);
    refresh();
}

void EditBox::endEditing() {
    if (focused() != this) return;
    // Comes before the delegate calls, so a handler sees this box unfocused and may give the focus
    // to another.
    dropFocus();
    if (!m_delegate) return;
    const NodeHold hold(this);
    m_delegate->editBoxEditingDidEnd(*this);
    m_delegate->editBoxReturn(*this);
}

void EditBox::setOpacity(std::uint8_t opacity) {
    Layer::setOpacity(opacity);
    // Opacity does not reach children by itself; the caret and background keep their own.
    m_label->setOpacity(opacity);
}

bool EditBox::ccTouchBegan(const Touch& touch) {
    return isShown() && worldBox().contains(touch.location);
}

void EditBox::ccTouchEnded(const Touch& touch) {
    // A finger that slides off before lifting does not start editing.
    if (worldBox().contains(touch.location)) beginEditing();
}

void EditBox::visit(Renderer& renderer) {
    if (!isVisible()) return;
    // Cuts off the part of a long text that `refresh` has pushed out of the box.
    renderer.pushClip(worldBox());
    Layer::visit(renderer);
    renderer.popClip();
}

void EditBox::onExit() {
    // Leaving the scene drops the focus without telling the delegate.
    if (focused() == this) dropFocus();
    Layer::onExit();
}

}  // namespace kavo
