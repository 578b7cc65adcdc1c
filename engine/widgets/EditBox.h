// A one-line text field. A tap gives it the focus; the shell then feeds it what the keyboard produces.
#pragma once

#include "scene/Layer.h"

namespace kavo {

class EditBox;
class Label;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox&) {}
    virtual void editBoxTextChanged(EditBox&, const std::string& /*text*/) {}
    virtual void editBoxEditingDidEnd(EditBox&) {}
    // Follows every end of editing.
    virtual void editBoxReturn(EditBox&) {}
};

class EditBox : public Layer {
public:
    // Placed by its centre. The background, usually a nine-slice, is stretched to the size and may be null.
    static Ref<EditBox> create(Size size, const Ref<Node>& background);
    EditBox(Size size, const Ref<Node>& background);

    const std::string& getText() const { return m_text; }
    void setText(std::string text);
    const std::string& getPlaceHolder() const { return m_placeHolder; }
    void setPlaceHolder(std::string text);
    // What the player sees: the text, a bullet for each character of a password, or the placeholder.
    std::string getShownText() const;

    void setFontSize(float size);
    void setFontColor(Color color);
    void setPlaceholderFontColor(Color color);
    bool isPassword() const { return m_password; }
    void setPassword(bool password);
    // In characters; 0 means no limit. It bounds what is typed, not `setText`.
    void setMaxLength(int characters) { m_maxLength = characters; }
    // Not owned: the delegate is the screen that holds the box.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }

    // The keyboard's side. At most one box is being edited.
    static EditBox* focused();
    void beginEditing();
    void insertText(std::string_view typed);
    void deleteBackward();
    // Replaces all of the text as if it had been typed.
    void replaceText(std::string_view typed);
    // The unfinished input of an input method, shown after the text.
    void setComposition(std::string text);
    void endEditing();

    // Reaches the text.
    void setOpacity(std::uint8_t opacity) override;

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void visit(Renderer& renderer) override;
    void onExit() override;

private:
    void edit(std::string text);
    void dropFocus();
    void refresh();

    std::string m_text;
    std::string m_placeHolder;
    std::string m_composition;
    Ref<Label> m_label;
    Ref<Node> m_caret;
    EditBoxDelegate* m_delegate = nullptr;
    Color m_fontColor = kWhite;
    Color m_placeholderColor{166, 166, 166};
    int m_maxLength = 0;
    bool m_password = false;
};

}  // namespace kavo
