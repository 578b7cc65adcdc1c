#include "core/login/update/Updater.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "base/Log.h"
#include "core/data/Md5.h"
#include "core/data/PackedFile.h"
#include "core/login/update/DamagedFiles.h"
#include "core/net/CHttpMgr.h"
#include "core/platform/AppShell.h"
#include "core/platform/InstalledLibrary.h"
#include "core/platform/NativeMethods.h"
#include "core/platform/ShellValues.h"
#include "core/platform/WorkAbsolutePath.h"
#include "files/Assets.h"
#include "files/Files.h"

namespace kavo {
namespace {

namespace status {
constexpr std::string_view kListUnreadable = "qmv_dlg_update_tip0";
constexpr std::string_view kUnpacking = "qmv_dlg_update_tip1";
constexpr std::string_view kCheckingVersion = "qmv_dlg_update_tip2";
constexpr std::string_view kFetchingList = "qmv_dlg_update_tip3";
constexpr std::string_view kUpToDate = "qmv_dlg_update_tip4";
constexpr std::string_view kComparing = "qmv_dlg_update_tip5";
constexpr std::string_view kFetchingLibraryToo = "qmv_dlg_update_tip6";
constexpr std::string_view kResourcesUpdated = "qmv_dlg_update_tip7";
constexpr std::string_view kLibraryInstalled = "qmv_dlg_update_tip8";
constexpr std::string_view kFetchingLibraryOnly = "qmv_dlg_update_tip9";
constexpr std::string_view kNothingToFetch = "qmv_dlg_update_tip10";
constexpr std::string_view kCannotWrite = "apk_update_tip_1";
constexpr std::string_view kDeviceFull = "device_full";
}  // namespace status

constexpr std::uint64_t kMegabyte = 1 << 20;
// More than this is not fetched over a mobile network unless the player agrees.
constexpr std::uint64_t kLargeDownload = 10 * kMegabyte;
constexpr int kLargeDownloadDialog = 0;
constexpr float kRetrySeconds = 1;
// Far more than a number and a digest: what the server sends beyond this is no version file.
constexpr std::uint64_t kMaxVersionDownload = 64 << 10;
// The reader refuses a larger packed file anyway.
constexpr std::uint64_t kMaxPackedDownload = PackedFile::kMaxFileSize;

unsigned percentOf(std::uint64_t done, std::uint64_t total) {
    return static_cast<unsigned>(done * 100 / std::max<std::uint64_t>(total, 1));
}

float megabytesLeft(std::uint64_t done, std::uint64_t total) {
    return static_cast<float>(total - std::min(done, total)) / kMegabyte;
}

std::string downloadPath(const std::string& url) {
    return WorkAbsolutePath::g_DownLoadPath + getfilenamefromurl(url);
}

// The copy that the engine reads: the installed one, else the packaged one.
std::string installedDigest(const std::string& name) {
    const std::string installed = WorkAbsolutePath::unpackedAssetsPath() + name;
    return FileDigest(files::exists(installed) ? installed : assets::packagedFolder() + name);
}

std::optional<DownloadPlan> compareLists(const std::string& localPath, const std::string& serverPath) {
    const std::optional<FileList> server = Loadservermd5version(serverPath);
    const FileList local = Loadmymd5version(localPath);
    // Taken over, it would leave every installed file unchecked from then on.
    if (server && !hasFiles(*server) && hasFiles(local)) {
        logLine("the server's file list names no file");
        return std::nullopt;
    }
    if (!server) return std::nullopt;
    return Checkmd5version(local, *server, installedDigest);
}

void send(std::shared_ptr<CHttpUnit> request, std::uint64_t maxSize) {
    request->maxSize = maxSize;
    CHttpMgr::getInstance()->send(std::move(request));
}

}  // namespace

Updater::Updater(View& view, bool firstRun) : m_view(view) {
    g_DownResFileState = kDownloadNotAsked;
    setProgress(100, false);
    CheckFirstRun(firstRun);
}

Updater::~Updater() {
    g_DownResFileState = kDownloadNotAsked;
}

void Updater::CheckFirstRun(bool firstRun) {
    m_ready = !firstRun;
    if (!firstRun) return;
    m_view.showStatus(status::kUnpacking);
    m_unpacker.emplace(PackageFiles{appShell().GetApkDir(), getMainExtFileName(), getPatchExtFileName()},
                       WorkAbsolutePath::g_ResPath + "realse");
    setProgress(0, false);
}

void Updater::update(float dt) {
    if (m_step == Step::Unpacking) pollUnpacker();
    if (m_comparison.valid()) pollComparison();
    if (m_retry) ReDownCallBack(dt);
    if (m_ready) CheckVersionPro();
}

void Updater::pollUnpacker() {
    const Unpacker::Progress progress = m_unpacker ? m_unpacker->progress() : Unpacker::Progress();
    setProgress(percentOf(progress.done, progress.total), false);
    if (!progress.finished) return;
    m_unpacker.reset();
    m_ready = true;
    appShell().FirstRunOk();
}

void Updater::pollComparison() {
    if (m_comparison.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    if (std::optional<DownloadPlan> plan = m_comparison.get()) {
        m_plan = std::move(*plan);
        m_ready = true;
    } else {
        // Nothing of it is taken; the game goes on with what it has.
        m_view.showStatus(status::kListUnreadable);
        m_libraryChanged = false;
        everyisok();
    }
}

void Updater::CheckVersionPro() {
    switch (m_step) {
        case Step::Unpacking: checkversion(); break;
        case Step::Comparing:
            setProgress(0, false);
            if (mayDownload()) DownResFile();
            break;
        case Step::Downloading: everyisok(); break;
        case Step::Finished:
        case Step::Failed: break;
    }
}

void Updater::begin(Step step) {
    m_step = step;
    m_ready = false;
}

// Nothing is left to download.
void Updater::complete(std::string_view statusKey) {
    m_step = Step::Downloading;
    m_ready = true;
    m_view.showStatus(statusKey);
}

void Updater::fail(std::string_view statusKey) {
    begin(Step::Failed);
    m_view.showStatus(statusKey);
}

void Updater::checkversion() {
    begin(Step::Comparing);
    send(makeRequest(g_versionhtmlpath, downloadPath(g_versionhtmlpath), "version.txt", &Updater::onVersionFile),
         kMaxVersionDownload);
    m_view.showStatus(status::kCheckingVersion);
}

void Updater::onVersionFile(const CHttpHandle& download) {
    const std::optional<VersionRecord> server = readVersionRecord(download.unit->sourceName());
    if (!server) return retryLater(download);
    const VersionRecord local = readVersionRecord(localVersionPath()).value_or(VersionRecord());
    if (server->number == local.number) return complete(status::kUpToDate);

    m_serverVersion = *server;
    m_libraryChanged = server->libraryDigest != local.libraryDigest;
    const std::string& url = g_versioncheckhtmlpath;
    send(makeRequest(url, downloadPath(url), "vercheck.bin", &Updater::onFileList), kMaxPackedDownload);
    m_view.showStatus(status::kFetchingList);
}

void Updater::onFileList(const CHttpHandle& download) {
    m_comparison = std::async(std::launch::async, compareLists, localFileListPath(), download.unit->sourceName());
    m_view.showStatus(status::kComparing);
}

// Asks the player, once, where that is called for. The shell reports the answer.
bool Updater::mayDownload() const {
    if (CLIENT_VER != kEditionSimplifiedChinese && CLIENT_VER != kEditionEnglish) return true;
    if (g_DownResFileState == kDownloadNotAsked) {
        const bool large = m_libraryChanged || m_plan.totalBytes > kLargeDownload;
        const bool ask = large && appShell().getNetWorkType() != kNetworkWlan;
        g_DownResFileState = ask ? kDownloadAsking : kDownloadAllowed;
        if (ask) appShell().showDialog(kLargeDownloadDialog);
    }
    return g_DownResFileState != kDownloadAsking;
}

void Updater::DownResFile() {
    begin(Step::Downloading);
    for (; !m_plan.queue.empty(); m_plan.queue.pop_front()) {
        const CheckFileDef& entry = m_plan.queue.front();
        if (!entry.isFolder) return requestResource(entry);
        makeFolder(WorkAbsolutePath::unpackedAssetsPath() + entry.name);
    }
    afterResources();
}

// The file stays at the front of the queue until it has arrived.
void Updater::requestResource(const CheckFileDef& file) {
    std::string urlName = file.name;
    replace_all_distinct(urlName, " ", "%20");
    const std::string target = WorkAbsolutePath::unpackedAssetsPath() + file.name;
    // A list that was taken over without downloads names folders that were never made.
    makeFolder(target.substr(0, target.rfind('/')));
    // The download takes the place of a folder that stands there, and of what the device's list has in it.
    std::error_code error;
    if (std::filesystem::is_directory(target, error)) refetchAtNextCheck(target);
    const auto request =
        makeRequest(g_basehtmlpath + "parser/assets/" + urlName, target, "clientres", &Updater::onResource);
    // Only the file that the list describes is installed.
    request->digest = file.digest;
    send(request, file.size);
    setProgress(percentOf(m_filesDownloaded, m_plan.fileCount), true);
}

void Updater::onResource(const CHttpHandle& download) {
    m_installed.push_back(download.unit->sourceName());
    ++m_filesDownloaded;
    m_bytesDownloaded += m_plan.queue.front().size;
    m_plan.queue.pop_front();
    DownResFile();
}

void Updater::afterResources() {
    const bool hadResources = m_filesDownloaded > 0;
    if (m_libraryChanged) {
        const auto request =
            makeRequest(g_sobinhtmlpath, downloadPath(g_sobinhtmlpath), "clientso", &Updater::onLibrary);
        if (!hadResources) request->onProgress = guarded(this, [this](const CHttpUnit& unit) { onHttpProgress(unit); });
        send(request, kMaxPackedDownload);
        m_view.showStatus(hadResources ? status::kFetchingLibraryToo : status::kFetchingLibraryOnly);
    } else {
        adoptServerRelease();
        complete(hadResources ? status::kResourcesUpdated : status::kNothingToFetch);
        native::AppNoFirstRun();
    }
}

void Updater::onLibrary(const CHttpHandle& download) {
    switch (installLibrary(download.unit->sourceName(), m_serverVersion.libraryDigest)) {
        case InstallResult::Installed:
            adoptServerRelease();
            complete(status::kLibraryInstalled);
            break;
        case InstallResult::Rejected: retryLater(download); break;
        case InstallResult::CannotWrite: fail(status::kCannotWrite); break;
    }
}

// A copy that fails only makes the next run repeat the update; the number comes last, so that it is never taken
// without the list that it stands for.
void Updater::adoptServerRelease() const {
    if (mycopyfile(downloadPath(g_versioncheckhtmlpath), localFileListPath())) {
        mycopyfile(downloadPath(g_versionhtmlpath), localVersionPath());
    }
}

void Updater::makeFolder(const std::string& path) {
    const std::string root = WorkAbsolutePath::unpackedAssetsPath();
    std::vector<std::string> missing;
    std::error_code error;
    for (std::string folder = path; folder.size() > root.size() && !std::filesystem::is_directory(folder, error);
         folder.resize(folder.rfind('/'))) {
        missing.push_back(folder);
    }
    // A file of an earlier release where this one has a folder goes, and is fetched again if that one comes back.
    std::vector<std::string> removed;
    files::makeOwnFolders(path, removed);
    refetchAtNextCheck(removed);
    m_madeFolders.insert(m_madeFolders.end(), missing.rbegin(), missing.rend());
}

// The files of this release that came before the device filled up go again, with the folders made for them, so that
// the room they took is free; the device's list forgets them, and they are fetched again once there is room.
void Updater::removeUnfinishedRelease() {
    for (const std::string& path : m_installed) std::remove(path.c_str());
    for (auto folder = m_madeFolders.rbegin(); folder != m_madeFolders.rend(); ++folder) ::rmdir(folder->c_str());
    if (!m_installed.empty()) logLine("removed the ", m_installed.size(), " files of the unfinished update");
    refetchAtNextCheck(m_installed);
    m_installed.clear();
    m_madeFolders.clear();
}

void Updater::everyisok() {
    begin(Step::Finished);
    m_view.showProgress(100, std::nullopt);
    m_view.onUpdated(m_libraryChanged);
}

std::shared_ptr<CHttpUnit> Updater::makeRequest(const std::string& url, std::string target, std::string tag,
                                                Handler handler) {
    auto request = CHttpUnit::download(url, std::move(target), std::move(tag));
    request->onCompleted =
        guarded(this, [this, handler](const CHttpHandle& download) { onHttpCompleted(download, handler); });
    return request;
}

void Updater::onHttpCompleted(const CHttpHandle& download, Handler handler) {
    if (download.succeeded) {
        (this->*handler)(download);
    } else if (download.error == CHttpHandle::kNoSpace) {
        // Trying again would only fill the storage again.
        removeUnfinishedRelease();
        fail(status::kDeviceFull);
    } else if (download.isFileError()) {
        fail(status::kCannotWrite);
    } else {
        retryLater(download);
    }
}

void Updater::onHttpProgress(const CHttpUnit& unit) {
    const std::uint32_t total = unit.totalSize;
    const std::uint32_t received = std::min<std::uint32_t>(unit.receivedSize, total);
    if (total == 0 || m_step != Step::Downloading) return;
    m_view.showProgress(100.0f * static_cast<float>(received) / static_cast<float>(total),
                        megabytesLeft(received, total));
}

void Updater::retryLater(const CHttpHandle& download) {
    m_retry = download.unit;
    m_secondsToRetry = kRetrySeconds;
}

void Updater::ReDownCallBack(float dt) {
    m_secondsToRetry -= dt;
    if (m_secondsToRetry <= 0) CHttpMgr::getInstance()->send(std::exchange(m_retry, nullptr));
}

void Updater::setProgress(unsigned percent, bool withBytes) {
    percent %= 101;
    if (std::exchange(m_shownPercent, percent) == percent) return;
    const float left = megabytesLeft(m_bytesDownloaded, m_plan.totalBytes);
    m_view.showProgress(static_cast<float>(percent), withBytes ? std::optional(left) : std::nullopt);
}

}  // namespace kavo
