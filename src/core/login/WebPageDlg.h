// The base of the dialogs that frame the web view with a close button. The view opens when the dialog is made, and
// closes when the dialog leaves the scene by whichever way.
#pragma once

#include <string>
#include <string_view>

#include "ui/LayerDlg.h"

namespace kavo {

class WebPageDlg : public LayerDlg {
public:
    // The view's box is in design points from the top-left corner.
    bool init(std::string_view layoutFile, const std::string& url, const Rect& viewBox);
    void onExit() override;
};

}  // namespace kavo
