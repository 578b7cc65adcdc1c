/*
 * Opens the maintenance page from the notice host, in a web dialog whose view is 300 design points
 * high.
 */
#include "core/login/LayerLoginWeihuWeb.h"

#include "core/platform/ClientSettings.h"
#include "ui/Modal.h"

namespace kavo {

void LayerLoginWeihuWeb::OpenWebWeihuNew() {
    openOnScene(create(g_clientSettings.noticeHost + "/billboardandroid/mainrepair.html"), kNoticePageModal);
}

bool LayerLoginWeihuWeb::init(const std::string& url) {
    return WebPageDlg::init("loginerrweb/mainwebweihu.xml", url, {33, 83, 418, 300});
}

}  // namespace kavo
