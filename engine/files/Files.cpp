#include "files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <utility>

#include "base/Log.h"

namespace kavo::files {
namespace {

// The kernel's largest process number, 4,194,304, has seven digits.
constexpr std::size_t kMaxProcessDigits = 7;

std::string g_writableFolder;
std::mutex g_ownFolderMutex;
std::string g_ownFolder;

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_descriptor >= 0) ::close(m_descriptor);
    }
    int get() const { return m_descriptor; }
    int release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor;
};

enum class Extent { Start, Whole };

// Up to `limit` bytes from the start of a regular file or, for the whole of it, none when it holds more. The size
// that the file states is only a first guess, since the file may change while it is read.
std::optional<std::string> readAtMost(const std::string& path, std::size_t limit, Extent extent) {
    constexpr std::size_t kGrowth = 1 << 16;

    // Not blocking, so that opening a pipe does not wait for its writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (file.get() < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        logLine("ignoring ", path, ": it is not a regular file");
        return std::nullopt;
    }
    const auto tooLarge = [&] {
        logLine("ignoring ", path, ": it holds more than ", limit, " bytes");
        return std::nullopt;
    };
    if (extent == Extent::Whole && static_cast<std::uintmax_t>(status.st_size) > limit) return tooLarge();
    // One byte more than a whole file may hold tells one that grew past the limit.
    const std::size_t cap = extent == Extent::Whole && limit < SIZE_MAX ? limit + 1 : limit;
    std::string bytes(std::min<std::uintmax_t>(status.st_size, cap), '\0');
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (filled == cap) break;
            bytes.resize(filled + std::min(kGrowth, cap - filled));
        }
        const ssize_t count = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) {
            logLine("cannot read ", path, ": ", std::strerror(errno));
            return std::nullopt;
        }
        if (count > 0) filled += count;
    }
    if (extent == Extent::Whole && filled > limit) return tooLarge();
    bytes.resize(filled);
    return bytes;
}

// Whether the folder at `path` lies inside the own folder, wherever the links on the way lead.
bool liesInOwnFolder(const std::string& path) {
    namespace fs = std::filesystem;
    std::string own;
    {
        const std::lock_guard lock(g_ownFolderMutex);
        own = g_ownFolder;
    }
    std::error_code error;
    const fs::path ownPath = own.empty() ? fs::path() : fs::canonical(own, error);
    if (own.empty() || error) return false;
    const fs::path parent = fs::canonical(fs::path(path).parent_path(), error);
    if (error) return false;
    return std::mismatch(ownPath.begin(), ownPath.end(), parent.begin(), parent.end()).first == ownPath.end();
}

// Takes away a folder that stands where a file belongs, if it may go.
bool clearFolderAway(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return true;
    if (!liesInOwnFolder(path)) {
        errno = EISDIR;
        return false;
    }
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error) {
        logLine("cannot remove the folder that stands where the file ", path, " belongs: ", error.message());
        errno = error.value();
        return false;
    }
    logLine("removed the folder that stood where the file ", path, " belongs");
    return true;
}

// Takes away what stands where a folder belongs and is none, if it may go. A link that leads to a folder serves.
bool clearWayForFolder(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || S_ISDIR(status.st_mode)) return false;
    if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return false;
    if (!liesInOwnFolder(path) || ::unlink(path.c_str()) != 0) return false;
    logLine("removed what stood where the folder ", path, " belongs");
    return true;
}

// A descriptor of a new, empty regular file at `path`, or -1 with `errno` set.
int openFresh(const std::string& path, mode_t mode) {
    if (!clearFolderAway(path) || (::unlink(path.c_str()) != 0 && errno != ENOENT)) return -1;
    // Exclusive, so that a link or a pipe put there since is not opened either.
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

}  // namespace

const std::string& writableFolder() {
    return g_writableFolder;
}

void setWritableFolder(std::string folder) {
    g_writableFolder = withSlash(std::move(folder));
}

bool exists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> read(const std::string& path, std::size_t limit) {
    return readAtMost(path, limit, Extent::Whole);
}

std::optional<std::string> readStart(const std::string& path, std::size_t size) {
    return readAtMost(path, size, Extent::Start);
}

void setOwnFolder(std::string folder) {
    const std::lock_guard lock(g_ownFolderMutex);
    g_ownFolder = std::move(folder);
}

std::string temporaryPath(const std::string& path, std::string_view suffix) {
    return path + '.' + std::to_string(::getpid()) + std::string(suffix);
}

std::size_t temporaryExtraLength(std::string_view suffix) {
    return 1 + kMaxProcessDigits + suffix.size();
}

std::optional<long> temporaryOwner(std::string_view name, std::string_view suffix) {
    if (!name.ends_with(suffix)) return std::nullopt;
    name.remove_suffix(suffix.size());
    const std::size_t dot = name.rfind('.');
    if (dot == name.npos || dot == 0) return std::nullopt;
    const std::string_view digits = name.substr(dot + 1);
    const bool isNumber = !digits.empty() && digits.size() <= kMaxProcessDigits && digits.front() != '0' &&
                          std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    return isNumber ? std::optional(std::stol(std::string(digits))) : std::nullopt;
}

bool replace(const std::string& path, std::string_view bytes, Access access) {
    const std::string temporary = temporaryPath(path, kReplacingSuffix);
    const int descriptor = openFresh(temporary, access == Access::OwnerOnly ? 0600 : 0644);
    bool done = descriptor >= 0 && writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    if (descriptor >= 0) done = ::close(descriptor) == 0 && done;
    if (done && moveIntoPlace(temporary, path)) return true;

    logLine("cannot write ", path, ": ", std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
}

std::FILE* createFresh(const std::string& path) {
    const int descriptor = openFresh(path, 0644);
    std::FILE* file = descriptor >= 0 ? ::fdopen(descriptor, "wb") : nullptr;
    if (descriptor >= 0 && !file) ::close(descriptor);
    return file;
}

bool moveIntoPlace(const std::string& temporary, const std::string& path) {
    return clearFolderAway(path) && std::rename(temporary.c_str(), path.c_str()) == 0;
}

std::FILE* openForAppending(const std::string& path) {
    // Not blocking, so that a pipe without a reader fails at once instead of waiting for one.
    Descriptor opened(
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW, 0644));
    struct stat status {};
    if (opened.get() < 0 || ::fstat(opened.get(), &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
    std::FILE* file = ::fdopen(opened.get(), "a");
    if (file) opened.release();
    return file;
}

bool makeFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
}

bool makeOwnFolders(const std::string& path, std::vector<std::string>& removed) {
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        std::string folder = path.substr(0, end);
        if (clearWayForFolder(folder)) removed.push_back(std::move(folder));
        if (end == path.npos) break;
    }
    return makeFolders(path);
}

bool staysInside(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find('\0') != name.npos) return false;
    while (true) {
        const std::size_t end = name.find_first_of("/\\");
        if (name.substr(0, end) == "..") return false;
        if (end == name.npos) return true;
        name.remove_prefix(end + 1);
    }
}

std::string withSlash(std::string folder) {
    if (folder.empty()) return folder;
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder + '/';
}

}  // namespace kavo::files
