// The base of the small windows that offer the player more of something that has run out. They are built in code,
// from boxes measured from the top-left corner of the screen. `circlescene` opens them.
#pragma once

#include <string>
#include <string_view>

#include "ui/LayerDlg.h"
#include "ui/layout/Buttons.h"

namespace kavo {

class PurchasePrompt : public LayerDlg {
protected:
    static constexpr std::string_view kPlainPanel = "etc/main_tips_bg2.png";
    static constexpr Rect kPlainPanelBox{59, 297, 364, 167};
    static constexpr std::string_view kCancelPicture = "etc/knight_talent_cancel.png";

    // The panel is stretched to its box.
    void buildPrompt(std::string animLayer, std::string_view panel, const Rect& box);
    void addHeading(std::string_view picture, const Rect& box);
    void addMessage(std::string_view textKey, const Rect& box);
    // A button, by its top-left corner.
    void addChoice(std::string_view picture, Point at, TapHandler handler,
                   std::string_view soundFile = sound::kConfirm);

private:
    Menu* m_choices = nullptr;
};

}  // namespace kavo
