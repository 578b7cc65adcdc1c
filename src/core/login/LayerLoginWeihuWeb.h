// The page that says why no server is open (weihu: maintenance).
#pragma once

#include "core/login/WebPageDlg.h"

namespace kavo {

class LayerLoginWeihuWeb : public WebPageDlg {
public:
    static Ref<LayerLoginWeihuWeb> create(const std::string& url) { return makeInitialized<LayerLoginWeihuWeb>(url); }
    // Opens the maintenance page over the running scene.
    static void OpenWebWeihuNew();

    bool init(const std::string& url);
};

}  // namespace kavo
