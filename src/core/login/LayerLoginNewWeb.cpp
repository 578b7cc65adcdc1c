/*
 * Builds the notice page on the shared web dialog, for the announcement and for the news, and
 * composes the announcement's address.
 */
#include "core/login/LayerLoginNewWeb.h"

#include "core/data/CGameInfo.h"
#include "core/platform/ClientSettings.h"
#include "core/platform/ShellValues.h"
#include "ui/Modal.h"
#include "ui/guide/CLeadMgr.h"

namespace kavo {
namespace {

struct Announcement {
    bool offered = false;
};

}  // namespace

Ref<LayerLoginNewWeb> LayerLoginNewWeb::createonly(const std::string& url) {
    // The exchange runs first, so a call made while a guide is running also uses up the single
    // offer, and later calls get null.
    if (std::exchange(CSingleton<Announcement>::getMe()->offered, true) || guides().isRunning()) return nullptr;
    return create(url);
}

void LayerLoginNewWeb::OpenWebNew() {
    openOnScene(create(g_mainwebNewUrl), kNoticePageModal);
}

bool LayerLoginNewWeb::init(const std::string& url) {
    return WebPageDlg::init("loginerrweb/mainwebnew.xml", url, {33, 83, 418, 621});
}

std::string getAnnouncementRealUrl() {
    // Read at call time: server 12 gives "gsid=12".
    return g_clientSettings.noticeHost +
           "/fbinvite/webCommonUrl.php?gsid=" + std::to_string(g_pGameInfo->enteredServerId) + "&platform=android_cn";
}

}  // namespace kavo
