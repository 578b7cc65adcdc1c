// A request to download one file, and its result.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavo {

struct CHttpHandle;

// Must not be changed between `CHttpMgr::send` and its completion. The callbacks run, and die, on the main thread.
class CHttpUnit {
public:
    // Any type but `Get` succeeds without a transfer.
    enum class Type { Get = 0, None = 1 };

    // A `Get` of `url` into the file `target`.
    static std::shared_ptr<CHttpUnit> download(std::string url, std::string target, std::string tag);

    // The file to write; its folder must exist.
    void setSourceName(std::string path);
    const std::string& sourceName() const { return m_sourceName; }

    Type type = Type::None;
    std::string url;
    // The requester's own name for the request.
    std::string tag;
    std::vector<std::string> headers;
    // A response that grows larger fails the download, so that no more of it is kept.
    std::uint64_t maxSize = std::numeric_limits<std::uint64_t>::max();
    // When set, only a file with this MD5 digest (lower-case hexadecimal) replaces the target.
    std::optional<std::string> digest;
    std::function<void(const CHttpHandle&)> onCompleted;
    std::function<void(const CHttpUnit&)> onProgress;

    std::atomic<std::uint32_t> totalSize = 0;
    std::atomic<std::uint32_t> receivedSize = 0;

private:
    std::string m_sourceName;
};

struct CHttpHandle {
    // The device's storage failed; the other texts are failures of the transfer.
    static constexpr std::string_view kCreateFailed = "create file fail";
    static constexpr std::string_view kWriteFailed = "write file fail";
    static constexpr std::string_view kRenameFailed = "rename file file";
    // A write failed because the storage is full; also a file error.
    static constexpr std::string_view kNoSpace = "no space left on the device";

    static constexpr std::string_view kTooLarge = "the file is larger than expected";
    static constexpr std::string_view kTooSlow = "the file comes too slowly for its size";
    static constexpr std::string_view kWrongDigest = "the file does not match its digest";

    // Whether the device, not the network or the server, is at fault.
    bool isFileError() const;

    std::shared_ptr<CHttpUnit> unit;
    bool succeeded = false;
    // -1 when no response was read.
    int responseCode = -1;
    // One of the texts above, or libcurl's.
    std::string error;
};

// What follows the last "/"; empty when there is none.
std::string getfilenamefromurl(std::string_view url);

}  // namespace kavo
