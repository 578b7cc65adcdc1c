/*
 * Brings up the parts the whole game shares, drives them each frame and takes them down in a fixed
 * order. The constructor prepares and claims the folders, creates the globals, and only then
 * starts the state manager and the network. Each frame passes through the network check, the
 * current state and the HTTP manager. The destructor destroys the singletons while the globals
 * still exist, and gives up the folder claim last.
 */
#include "core/CEngineSystem.h"

#include "armature/ArmatureDataManager.h"
#include "audio/Audio.h"
#include "battle/rules/CSkillSystem.h"
#include "core/CSingleton.h"
#include "core/Temporaries.h"
#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/data/ccItemBags.h"
#include "core/data/ccMailContainer.h"
#include "core/data/tables/TableFiles.h"
#include "core/login/DownFilePro.h"
#include "core/login/update/DamagedFiles.h"
#include "core/net/CHttpMgr.h"
#include "core/net/CNetMsgHandler.h"
#include "core/net/CNetMsgMgr.h"
#include "core/net/HttpDownload.h"
#include "core/platform/AppShell.h"
#include "core/platform/ClientSettings.h"
#include "core/platform/ShellValues.h"
#include "core/platform/WorkAbsolutePath.h"
#include "core/state/CStateMgr.h"
#include "files/Files.h"
#include "files/FolderClaim.h"
#include "ui/ContextReload.h"

namespace kavo {
namespace {

constexpr float kFramesPerSecond = 30;

void prepareFolders() {
    for (const char* folder : {"/", "/res/", "/Font", "/Image", "/DownLoad"}) {
        // The game's root folder comes first because the others lie inside it.
        WorkAbsolutePath::CreateOwnFolder(g_myAppSdkLoadFileName + folder);
    }
    // The closing slash matters: `claimFolders` appends the lock file's name directly to this
    // path, so it must run after this.
    WorkAbsolutePath::setResPath(WorkAbsolutePath::GetAbsolutePath() + g_myAppSdkLoadFileName + "/");
}

// Where the game writes through temporaries: its own folder, the settings and the library records.
std::unique_ptr<files::FolderClaim> claimFolders() {
    const std::vector<files::TemporaryFolder> folders{{WorkAbsolutePath::g_ResPath, true},
                                                      {files::writableFolder(), false},
                                                      {files::withSlash(g_myAppInstalledPath) + "cache", false}};
    return std::make_unique<files::FolderClaim>(WorkAbsolutePath::g_ResPath + "running.lock", folders,
                                                temporarySuffixes());
}

void createGlobals() {
    // The lambda reads `g_pNetMsgMgr` when a packet arrives, not when it is created. So the
    // handler can be made before the manager, as long as the network starts after both exist.
    const auto dispatch = [](Packet& packet) { g_pNetMsgMgr->PaserMsg(packet); };
    g_pNetMsgHandler = std::make_unique<CNetMsgHandler>(dispatch, g_clientSettings.initialKey);
    g_pNetMsgMgr = std::make_unique<CNetMsgMgr>();
    g_pStateMgr = std::make_unique<CStateMgr>();
    g_pMyInfo = std::make_unique<CMyInfo>();
    g_pGameInfo = std::make_unique<CGameInfo>();
    g_pSkillSystem = std::make_unique<CSkillSystem>();
    g_pItemBag = std::make_unique<ccItemBags>();
    g_pMailContainer = std::make_unique<ccMailContainer>();
}

void destroyGlobals() {
    // The state manager goes while the other globals are still there, and the handler goes before
    // the message manager that its dispatch calls.
    g_pStateMgr.reset();
    g_pNetMsgHandler.reset();
    g_pNetMsgMgr.reset();
    g_pMyInfo.reset();
    g_pGameInfo.reset();
    g_pSkillSystem.reset();
    g_pItemBag.reset();
    g_pMailContainer.reset();
}

}  // namespace

CEngineSystem::CEngineSystem() {
    g_IsAppFirstRun = appShell().IsFirstRun();
    prepareFolders();
    m_folderClaim = claimFolders();
    watchForDamagedUpdates();
    InitDirector();
    createGlobals();
    // Starting waits until every global exists, since the first packet already goes through
    // `g_pNetMsgMgr`.
    g_pStateMgr->init();
    g_pNetMsgHandler->StartNetWork();
    CHttpMgr::getInstance()->lazyInitThreadSemphore();
    LoadGuaiwutujiancfg("guaiwutujian.bin");
}

CEngineSystem::~CEngineSystem() {
    for (const char* sound : {"music/menu_clic_on.mp3", "music/menu_cancel.mp3", "music/menu_page.mp3"}) {
        audio::unloadEffect(sound);
    }
    CHttpMgr::destroyInstance();
    g_pStateMgr->uninit();
    // These may hold screens, whose destructors still use the globals.
    destroySingletons();
    // Not earlier, because a singleton's constructor or destructor may still send through the
    // handler.
    g_pNetMsgHandler->uninit();
    destroyGlobals();
    ArmatureDataManager::releaseArmatureDataManager();
    m_folderClaim.reset();
}

void CEngineSystem::InitDirector() {
    // The constant is a float, so this gives about 0.033 seconds; with two integers it would be 0.
    Director::instance().setAnimationInterval(1 / kFramesPerSecond);
    watchForContextLoss();
}

void CEngineSystem::update(bool paused, float dt) {
    g_pNetMsgHandler->NetCheck();
    g_pStateMgr->update(paused, dt);
    CHttpMgr::getInstance()->update();
}

void exitApp() {
    // The handler exists only between `createGlobals` and `destroyGlobals`, so outside that time
    // there is no connection to end, but the director is still told to stop.
    if (g_pNetMsgHandler) g_pNetMsgHandler->EndNetWork();
    Director::instance().end();
}

}  // namespace kavo
