// The notice page: the announcement after the login, and the news. Open it with `kNoticePageModal`.
#pragma once

#include "core/login/WebPageDlg.h"

namespace kavo {

class LayerLoginNewWeb : public WebPageDlg {
public:
    static Ref<LayerLoginNewWeb> create(const std::string& url) { return makeInitialized<LayerLoginNewWeb>(url); }
    // A page only for the first call of a run, and only if no guide is running then.
    static Ref<LayerLoginNewWeb> createonly(const std::string& url);
    // Opens the news over the running scene.
    static void OpenWebNew();

    bool init(const std::string& url);
};

// The announcement of the server that the player has entered.
std::string getAnnouncementRealUrl();

}  // namespace kavo
