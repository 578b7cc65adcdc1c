#include "core/net/HttpDownload.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <limits>
#include <utility>

#include "core/Owned.h"
#include "core/data/Md5.h"
#include "core/platform/ClientSettings.h"
#include "files/Files.h"

namespace kavo {
namespace {

constexpr long kConnectTimeoutSeconds = 30;
constexpr long kTotalTimeoutSeconds = 3600;
constexpr long kMaxRedirects = 30;
constexpr long kHttpOk = 200;
// Less than this many bytes a second, for the stall time of the settings, is no progress at all.
constexpr long kStallBytesPerSecond = 1;
// Once the stall time of the settings has passed since its request went out, a body must keep up with this pace on
// average, so that a file of any size ends within that time plus its size at this pace: a server that drips bytes
// without ever stalling cannot hold a small file for the hour of the total limit. Half of what the slowest mobile
// data link carries; the total limit asks as much of any file over 7 MiB already.
constexpr double kSlowestBytesPerSecond = 2048;
constexpr double kMicroseconds = 1e6;

int lastError() {
    return errno != 0 ? errno : EIO;
}

// Where the body goes, and why it stopped going there.
struct Body {
    std::FILE* file = nullptr;
    std::uint64_t limit = 0;
    std::uint64_t written = 0;
    bool tooLarge = false;
    // The `errno` of a failed write.
    int writeError = 0;
};

std::size_t writeBody(char* data, std::size_t one, std::size_t count, void* target) {
    Body& body = *static_cast<Body*>(target);
    const std::size_t size = one * count;
    if (size > body.limit - body.written) {
        body.tooLarge = true;
        return 0;
    }
    if (std::fwrite(data, 1, size, body.file) != size) {
        body.writeError = lastError();
        return 0;
    }
    body.written += size;
    return size;
}

std::string_view fileError(int error, std::string_view otherwise) {
    return error == ENOSPC || error == EDQUOT ? CHttpHandle::kNoSpace : otherwise;
}

using HeaderList = Owned<curl_slist, curl_slist_free_all>;

HeaderList makeHeaderList(const std::vector<std::string>& headers) {
    curl_slist* list = nullptr;
    for (const std::string& header : headers) {
        if (curl_slist* longer = curl_slist_append(list, header.c_str())) list = longer;
    }
    return HeaderList(list);
}

// What the progress callback needs to judge the pace, and what it found.
struct Pace {
    CURL* curl = nullptr;
    DownloadProgress* report = nullptr;
    bool tooSlow = false;
};

bool fallsBehind(CURL* curl, curl_off_t received) {
    curl_off_t requested = 0;
    curl_off_t now = 0;
    // Both in microseconds since the transfer began; the first is 0 while it still connects.
    if (curl_easy_getinfo(curl, CURLINFO_PRETRANSFER_TIME_T, &requested) != CURLE_OK || requested == 0) return false;
    if (curl_easy_getinfo(curl, CURLINFO_TOTAL_TIME_T, &now) != CURLE_OK) return false;
    const double paced = static_cast<double>(now - requested) / kMicroseconds - g_clientSettings.downloadStallSeconds;
    return paced > 0 && static_cast<double>(received) < kSlowestBytesPerSecond * paced;
}

int reportProgress(void* data, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    Pace& pace = *static_cast<Pace*>(data);
    if (!(*pace.report)(static_cast<std::uint32_t>(total), static_cast<std::uint32_t>(received))) return 1;
    pace.tooSlow = fallsBehind(pace.curl, received);
    return pace.tooSlow ? 1 : 0;
}

void setPolicy(CURL* curl, const std::string& url) {
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kStallBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(g_clientSettings.downloadStallSeconds));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A proxy named in the environment cannot reach this device's own servers.
    if (url.find("://127.0.0.1:") != std::string::npos) curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1");
}

// Fills in the response code and, on failure, the error.
void transfer(std::FILE* file, DownloadProgress& progress, CHttpHandle& result) {
    const CHttpUnit& unit = *result.unit;
    char errorText[CURL_ERROR_SIZE]{};
    const HeaderList headers = makeHeaderList(unit.headers);
    const Owned<CURL, curl_easy_cleanup> handle(curl_easy_init());
    CURL* curl = handle.get();
    if (!curl) {
        result.error = curl_easy_strerror(CURLE_FAILED_INIT);
        return;
    }
    setPolicy(curl, unit.url);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_URL, unit.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    Body body{.file = file, .limit = unit.maxSize};
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    if (unit.maxSize <= std::uint64_t{std::numeric_limits<curl_off_t>::max()}) {
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(unit.maxSize));
    }
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, reportProgress);
    Pace pace{.curl = curl, .report = &progress};
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &pace);

    CURLcode outcome = curl_easy_perform(curl);
    long responseCode = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &responseCode);
    if (responseCode != 0) result.responseCode = static_cast<int>(responseCode);
    if (outcome == CURLE_OK && responseCode != kHttpOk) outcome = CURLE_HTTP_RETURNED_ERROR;
    if (outcome == CURLE_OK && (std::fflush(file) != 0 || fsync(fileno(file)) != 0)) body.writeError = lastError();
    if (body.writeError != 0) {
        result.error = fileError(body.writeError, CHttpHandle::kWriteFailed);
    } else if (body.tooLarge || outcome == CURLE_FILESIZE_EXCEEDED) {
        result.error = CHttpHandle::kTooLarge;
    } else if (pace.tooSlow) {
        result.error = CHttpHandle::kTooSlow;
    } else if (outcome != CURLE_OK) {
        result.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(outcome);
    }
}

}  // namespace

CHttpHandle processGetTask(std::shared_ptr<CHttpUnit> unit, DownloadProgress progress) {
    CHttpHandle result{std::move(unit)};
    const std::string& target = result.unit->sourceName();
    const std::string temporary = files::temporaryPath(target, kDownloadSuffix);

    // Made new: a link planted at its name would have the download written wherever it leads.
    if (const Owned<std::FILE, std::fclose> file{files::createFresh(temporary)}) {
        transfer(file.get(), progress, result);
    } else {
        result.error = fileError(errno, CHttpHandle::kCreateFailed);
        return result;
    }

    const auto& digest = result.unit->digest;
    if (result.error.empty() && digest && FileDigest(temporary) != *digest) result.error = CHttpHandle::kWrongDigest;
    if (result.error.empty() && !files::moveIntoPlace(temporary, target)) {
        result.error = CHttpHandle::kRenameFailed;
    }
    result.succeeded = result.error.empty();
    if (!result.succeeded) std::remove(temporary.c_str());
    return result;
}

}  // namespace kavo
