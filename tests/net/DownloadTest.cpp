#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

#include "core/data/Md5.h"
#include "core/net/CHttpMgr.h"
#include "core/net/HttpDownload.h"
#include "core/platform/ClientSettings.h"
#include "files/Files.h"
#include "net/Eventually.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

namespace kavo::test {
namespace {

using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string kBody(300'000, 'k');
constexpr std::size_t kSlowSize = 8 << 10;

// Serves a few fixed paths for as long as it lives.
class Site {
public:
    Site(std::unique_ptr<httplib::Server> http, const std::string& scheme) : m_http(std::move(http)) {
        m_http->Get("/file", [](const Request&, Response& response) { response.set_content(kBody, "text/plain"); });
        m_http->Get("/moved", [](const Request&, Response& response) { response.set_redirect("/file"); });
        m_http->Get("/header", [](const Request& request, Response& response) {
            response.set_content(request.get_header_value("X-Kavo"), "text/plain");
        });
        m_http->Get("/chunked", [](const Request&, Response& response) {
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                sink.write(kBody.data(), kBody.size());
                sink.done();
                return true;
            });
        });
        servePart("/broken", kBody.size() / 2, false);
        servePart("/stalled", kBody.size() / 2, true);
        servePart("/paused", 1, true);
        // 2.5 bytes a second: never a stall, and for ever on the way.
        servePaced("/drip", kBody.size(), 1, std::chrono::milliseconds(400));
        // 4 KiB a second, twice the slowest link's pace.
        servePaced("/slow", kSlowSize, 1024, std::chrono::milliseconds(250));
        m_http->set_socket_options([](socket_t) {});
        url = scheme + "://127.0.0.1:" + std::to_string(m_http->bind_to_any_port("127.0.0.1"));
        m_thread = std::thread([this] { m_http->listen_after_bind(); });
        EXPECT_TRUE(eventually([this] { return m_http->is_running(); }));
    }

    ~Site() {
        m_closing.set_value();
        m_http->stop();
        m_thread.join();
    }

    std::string url;

private:
    void servePart(const char* path, std::size_t size, bool thenStall) {
        const auto provide = [this, size, thenStall](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(kBody.data(), size);
            if (thenStall) m_closed.wait();
            return false;
        };
        m_http->Get(path, [provide](const Request&, Response& response) {
            response.set_content_provider(kBody.size(), "text/plain", provide);
        });
    }

    void servePaced(const char* path, std::size_t size, std::size_t step, std::chrono::milliseconds pause) {
        const auto provide = [this, step, pause](std::size_t, std::size_t left, httplib::DataSink& sink) {
            sink.write(kBody.data(), std::min(step, left));
            return m_closed.wait_for(pause) != std::future_status::ready;
        };
        m_http->Get(path, [provide, size](const Request&, Response& response) {
            response.set_content_provider(size, "text/plain", provide);
        });
    }

    std::unique_ptr<httplib::Server> m_http;
    std::promise<void> m_closing;
    std::shared_future<void> m_closed = m_closing.get_future();
    std::thread m_thread;
};

class Download : public testing::Test {
protected:
    Download() { files::replace(m_target, "old"); }
    ~Download() override { CHttpMgr::destroyInstance(); }

    std::shared_ptr<CHttpUnit> request(const std::string& url, const std::string& target) {
        auto unit = CHttpUnit::download(url, target, getfilenamefromurl(url));
        unit->onCompleted = [this](const CHttpHandle& result) { m_results.push_back(result); };
        return unit;
    }

    void finishAll() {
        ASSERT_TRUE(eventually([this] { return m_manager.isIdle(); }));
    }

    CHttpHandle fetch(std::shared_ptr<CHttpUnit> unit) {
        m_results.clear();
        m_manager.send(std::move(unit));
        finishAll();
        m_manager.update();
        return m_results.at(0);
    }

    void expectTargetUntouched() {
        EXPECT_EQ(files::read(m_target), "old");
        EXPECT_FALSE(files::exists(files::temporaryPath(m_target, kDownloadSuffix)));
    }

    const TempFolder m_folder;
    const std::string m_target = m_folder / "target";
    const Site m_site{std::make_unique<httplib::Server>(), "http"};
    CHttpMgr& m_manager = *CHttpMgr::getInstance();
    std::vector<CHttpHandle> m_results;
};

TEST_F(Download, DeliversOneResultAFrameInOrderWithTheNewestProgressFirst) {
    std::vector<std::string> events;
    for (const char* path : {"/moved", "/file"}) {
        auto unit = request(m_site.url + path, m_folder / "\\/target");
        unit->onProgress = [&](const CHttpUnit& self) { events.push_back(std::to_string(self.receivedSize)); };
        unit->onCompleted = [&](const CHttpHandle& result) { events.push_back(result.unit->tag + result.error); };
        m_manager.send(std::move(unit));
    }
    m_manager.send(nullptr);
    finishAll();

    m_manager.update();
    EXPECT_THAT(events, ElementsAre("300000", "moved"));
    m_manager.update();
    m_manager.update();
    EXPECT_THAT(events, ElementsAre("300000", "moved", "300000", "file"));
    EXPECT_TRUE(files::read(m_target) == kBody);
}

TEST_F(Download, SendsTheExtraHeaders) {
    auto unit = request(m_site.url + "/header", m_target);
    unit->headers = {"X-Other: 1", "X-Kavo: hello"};
    const CHttpHandle result = fetch(unit);

    EXPECT_TRUE(result.succeeded);
    EXPECT_EQ(result.responseCode, 200);
    EXPECT_EQ(files::read(m_target), "hello");
}

TEST_F(Download, AFailureSaysWhyAndChangesNothing) {
    files::makeFolders(m_folder / "folder");
    const int stallSeconds = std::exchange(g_clientSettings.downloadStallSeconds, 1);
    const struct {
        std::string url, target;
        int responseCode;
        const char* error;
        std::uint64_t maxSize = std::numeric_limits<std::uint64_t>::max();
        std::optional<std::string> digest;
    } cases[] = {
        {m_site.url + "/absent", m_target, 404, "HTTP response code said error"},
        {m_site.url + "/broken", m_target, 200, "remaining"},
        {"http://127.0.0.1:1/file", m_target, -1, "connect"},
        {"file://" + m_target, m_target, -1, "rotocol"},
        {m_site.url + "/file", m_folder / "absent/target", -1, "create file fail"},
        {m_site.url + "/file", m_folder / "folder", 200, "rename file file"},
        {m_site.url + "/paused", m_target, 200, "too slow"},
        {m_site.url + "/drip", m_target, 200, "too slowly for its size"},
        {m_site.url + "/file", m_target, 200, "larger than expected", kBody.size() - 1},
        {m_site.url + "/chunked", m_target, 200, "larger than expected", kBody.size() - 1},
        {m_site.url + "/file", m_target, 200, "does not match its digest", kBody.size(), md5Digest(kBody + "!")},
        {m_site.url + "/file", m_target, 200, "does not match its digest", kBody.size(), ""},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.url);
        auto unit = request(failure.url, failure.target);
        unit->maxSize = failure.maxSize;
        unit->digest = failure.digest;
        const CHttpHandle result = fetch(unit);
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(result.responseCode, failure.responseCode);
        EXPECT_THAT(result.error, HasSubstr(failure.error));
        EXPECT_FALSE(files::exists(files::temporaryPath(failure.target, kDownloadSuffix)));
        expectTargetUntouched();
    }
    g_clientSettings.downloadStallSeconds = stallSeconds;
}

TEST_F(Download, AFileOfTheExpectedSizeAndDigestGoesThrough) {
    for (const char* path : {"/file", "/chunked"}) {
        auto unit = request(m_site.url + path, m_target);
        unit->maxSize = kBody.size();
        unit->digest = md5Digest(kBody);
        EXPECT_TRUE(fetch(unit).succeeded);
        EXPECT_TRUE(files::read(m_target) == kBody);
    }
}

TEST_F(Download, AFileThatKeepsUpWithASlowLinkGoesThrough) {
    const int stallSeconds = std::exchange(g_clientSettings.downloadStallSeconds, 1);
    const CHttpHandle result = fetch(request(m_site.url + "/slow", m_target));
    EXPECT_TRUE(result.succeeded) << result.error;
    EXPECT_EQ(files::read(m_target), kBody.substr(0, kSlowSize));
    g_clientSettings.downloadStallSeconds = stallSeconds;
}

TEST_F(Download, AFullStorageSaysSoAndChangesNothing) {
    SmallDisk disk(m_folder / "small", 0);
    if (!disk.mounted()) GTEST_SKIP() << "cannot make a small disk here";
    const std::string target = m_folder / "small/target";
    files::replace(target, "old");
    disk.fill();
    const CHttpHandle result = fetch(request(m_site.url + "/file", target));
    EXPECT_FALSE(result.succeeded);
    EXPECT_THAT(result.error, HasSubstr("no space left"));
    EXPECT_EQ(files::read(target), "old");
    EXPECT_FALSE(files::exists(files::temporaryPath(target, kDownloadSuffix)));
}

// What stands in the way of the temporary file is replaced, neither waited on nor written through.
TEST_F(Download, APipeOrALinkAtTheTemporaryPathIsReplaced) {
    const std::string elsewhere = m_folder / "elsewhere";
    const std::string temporary = files::temporaryPath(m_target, kDownloadSuffix);
    const std::function<void()> plants[] = {
        [&] { ASSERT_EQ(mkfifo(temporary.c_str(), 0600), 0); },
        [&] {
            files::replace(elsewhere, "kept");
            std::filesystem::create_symlink(elsewhere, temporary);
        },
    };
    for (const auto& plant : plants) {
        plant();
        EXPECT_TRUE(fetch(request(m_site.url + "/file", m_target)).succeeded);
        EXPECT_TRUE(files::read(m_target) == kBody);
        EXPECT_FALSE(std::filesystem::is_symlink(m_target));
    }
    EXPECT_TRUE(files::read(elsewhere) == "kept");
}

TEST_F(Download, RefusesACertificateThatNobodyVouchesFor) {
    const std::string makeCertificate =
        "cd '" + m_folder.path() +
        "' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1"
        " -addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out certificate.pem 2>/dev/null";
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    const Site secure(
        std::make_unique<httplib::SSLServer>((m_folder / "certificate.pem").c_str(), (m_folder / "key.pem").c_str()),
        "https");

    EXPECT_THAT(fetch(request(secure.url + "/file", m_target)).error, HasSubstr("certificate problem"));
    expectTargetUntouched();
}

TEST_F(Download, AnotherTypeSucceedsWithoutATransfer) {
    auto unit = request(m_site.url + "/file", m_target);
    unit->type = CHttpUnit::Type::None;

    EXPECT_TRUE(fetch(unit).succeeded);
    expectTargetUntouched();
}

TEST_F(Download, DestroyingTheManagerBreaksOffAStalledDownload) {
    const auto unit = request(m_site.url + "/stalled", m_target);
    m_manager.send(unit);
    ASSERT_TRUE(eventually([&] { return unit->receivedSize > 0; }));

    CHttpMgr::destroyInstance();
    expectTargetUntouched();
}

TEST(DownloadNames, AUrlWithoutASlashNamesNoFile) {
    EXPECT_EQ(getfilenamefromurl("version.txt"), "");
}

}  // namespace
}  // namespace kavo::test
