// The version check: unpacks the assets on the first run, compares the device's release with the server's, and
// downloads the changed resources and the native library. It shows nothing itself, and is driven from the main thread.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "core/login/update/FileList.h"
#include "core/login/update/Installing.h"
#include "core/login/update/Unpacker.h"

namespace kavo {

class CHttpUnit;
struct CHttpHandle;

class Updater : public Object {
public:
    class View {
    public:
        virtual ~View() = default;
        virtual void showStatus(std::string_view textKey) = 0;
        virtual void showProgress(float percent, std::optional<float> megabytesLeft) = 0;
        // The update is over. A new library runs only after a restart.
        virtual void onUpdated(bool needsRestart) = 0;
    };

    enum class Step { Unpacking = 1, Comparing = 2, Downloading = 3, Finished = 4, Failed = 99 };

    // The view must outlive the updater.
    Updater(View& view, bool firstRun);
    ~Updater() override;

    void update(float dt);
    Step step() const { return m_step; }

private:
    using Handler = void (Updater::*)(const CHttpHandle&);

    void CheckFirstRun(bool firstRun);
    void pollUnpacker();
    void pollComparison();
    void CheckVersionPro();
    void begin(Step step);
    void complete(std::string_view statusKey);
    void fail(std::string_view statusKey);

    void checkversion();
    void onVersionFile(const CHttpHandle& download);
    void onFileList(const CHttpHandle& download);

    bool mayDownload() const;
    void DownResFile();
    void requestResource(const CheckFileDef& file);
    void onResource(const CHttpHandle& download);
    void afterResources();
    void onLibrary(const CHttpHandle& download);
    void adoptServerRelease() const;
    // Makes the folder and those above it up to the assets folder, and remembers which were new.
    void makeFolder(const std::string& path);
    void removeUnfinishedRelease();
    void everyisok();

    std::shared_ptr<CHttpUnit> makeRequest(const std::string& url, std::string target, std::string tag,
                                           Handler handler);
    void onHttpCompleted(const CHttpHandle& download, Handler handler);
    void onHttpProgress(const CHttpUnit& unit);
    void retryLater(const CHttpHandle& download);
    void ReDownCallBack(float dt);

    void setProgress(unsigned percent, bool withBytes);

    View& m_view;
    Step m_step = Step::Unpacking;
    // The step has done its work, and the next frame begins the following one.
    bool m_ready = false;

    std::optional<Unpacker> m_unpacker;
    // Gives none for a server list that cannot be read.
    std::future<std::optional<DownloadPlan>> m_comparison;

    VersionRecord m_serverVersion;
    bool m_libraryChanged = false;

    DownloadPlan m_plan;
    std::uint32_t m_filesDownloaded = 0;
    std::uint64_t m_bytesDownloaded = 0;
    std::optional<unsigned> m_shownPercent;
    // What this release has put on the device so far: files, and the folders made for them in the order made.
    std::vector<std::string> m_installed;
    std::vector<std::string> m_madeFolders;

    std::shared_ptr<CHttpUnit> m_retry;
    float m_secondsToRetry = 0;
};

}  // namespace kavo
