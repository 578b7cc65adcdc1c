#include "core/net/HttpDownload.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

#include "core/Owned.h"

namespace kavo {
namespace {

constexpr long kConnectTimeoutSeconds = 30;
constexpr long kTotalTimeoutSeconds = 3600;
constexpr long kMaxRedirects = 30;
constexpr long kHttpOk = 200;
constexpr const char* kTemporarySuffix = ".kavo";

using HeaderList = Owned<curl_slist, curl_slist_free_all>;

HeaderList makeHeaderList(const std::vector<std::string>& headers) {
    curl_slist* list = nullptr;
    for (const std::string& header : headers) {
        if (curl_slist* longer = curl_slist_append(list, header.c_str())) list = longer;
    }
    return HeaderList(list);
}

int reportProgress(void* progress, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    const auto& report = *static_cast<DownloadProgress*>(progress);
    return report(static_cast<std::uint32_t>(total), static_cast<std::uint32_t>(received)) ? 0 : 1;
}

void setPolicy(CURL* curl, const std::string& url) {
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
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
    const DownloadProgress bounded = [&progress, limit = unit.maxSize](std::uint32_t total, std::uint32_t received) {
        return (limit == 0 || received <= limit) && progress(total, received);
    };
    if (unit.maxSize != 0) curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t{unit.maxSize});
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_URL, unit.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &bounded);

    CURLcode outcome = curl_easy_perform(curl);
    long responseCode = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &responseCode);
    if (responseCode != 0) result.responseCode = static_cast<int>(responseCode);
    if (outcome == CURLE_OK && responseCode != kHttpOk) outcome = CURLE_HTTP_RETURNED_ERROR;
    if (outcome == CURLE_OK && (std::fflush(file) != 0 || fsync(fileno(file)) != 0)) outcome = CURLE_WRITE_ERROR;
    if (outcome != CURLE_OK) result.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(outcome);
}

}  // namespace

CHttpHandle processGetTask(std::shared_ptr<CHttpUnit> unit, DownloadProgress progress) {
    CHttpHandle result{std::move(unit)};
    const std::string& target = result.unit->sourceName();
    const std::string temporary = target + kTemporarySuffix;

    if (const Owned<std::FILE, std::fclose> file{std::fopen(temporary.c_str(), "wbe")}) {
        transfer(file.get(), progress, result);
    } else {
        result.error = CHttpHandle::kCreateFailed;
        return result;
    }

    if (result.error.empty() && std::rename(temporary.c_str(), target.c_str()) != 0) {
        result.error = CHttpHandle::kRenameFailed;
    }
    result.succeeded = result.error.empty();
    if (!result.succeeded) std::remove(temporary.c_str());
    return result;
}

}  // namespace kavo
