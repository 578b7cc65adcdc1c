#include "files/FolderClaim.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>

#include "base/Log.h"
#include "files/Files.h"

namespace kavo::files {
namespace {

namespace fs = std::filesystem;

// A process that clears temporaries holds the others off for the few milliseconds that it takes. Waiting for one
// that never lets go would stop the start, so after five seconds the start goes on without a claim.
constexpr auto kWaitStep = std::chrono::milliseconds(10);
constexpr int kMostWaitSteps = 500;

bool setLock(int descriptor, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return ::fcntl(descriptor, F_SETLK, &lock) == 0;
}

bool heldByAnother() {
    return errno == EAGAIN || errno == EACCES;
}

// The lock file, opened; what else stands at its name (a link, a pipe, a folder) is replaced by one.
int openLock(const std::string& path) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int descriptor =
            ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
        struct stat status {};
        if (descriptor >= 0 && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) return descriptor;
        if (descriptor >= 0) ::close(descriptor);
        if (std::FILE* fresh = createFresh(path)) std::fclose(fresh);
    }
    return -1;
}

// A process may write before it claims the folder, so only the temporaries of processes that are gone are taken.
bool hasEnded(long process) {
    return process != ::getpid() && ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

bool isLeftBehind(const fs::directory_entry& entry, const std::vector<std::string>& suffixes) {
    std::error_code error;
    // A folder of that name is no temporary; a link is, since a temporary is only ever a file.
    if (fs::is_directory(entry.symlink_status(error))) return false;
    const std::string name = entry.path().filename().string();
    for (const std::string& suffix : suffixes) {
        if (const std::optional<long> owner = temporaryOwner(name, suffix)) return hasEnded(*owner);
    }
    return false;
}

// Links to folders are not followed: what lies behind them may be anyone's.
template <typename Iterator>
std::size_t removeTemporaries(const std::string& folder, const std::vector<std::string>& suffixes) {
    std::size_t removed = 0;
    std::error_code error;
    for (Iterator entry(folder, fs::directory_options::skip_permission_denied, error), end; !error && entry != end;
         entry.increment(error)) {
        if (isLeftBehind(*entry, suffixes) && ::unlink(entry->path().c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace

FolderClaim::FolderClaim(const std::string& lockPath, const std::vector<TemporaryFolder>& folders,
                         const std::vector<std::string>& suffixes)
    : m_descriptor(openLock(lockPath)) {
    if (m_descriptor < 0) {
        logLine("cannot claim the game's folder through ", lockPath, ": ", std::strerror(errno));
        return;
    }
    if (setLock(m_descriptor, F_WRLCK)) {
        for (const TemporaryFolder& folder : folders) {
            m_removed += folder.withSubfolders
                             ? removeTemporaries<fs::recursive_directory_iterator>(folder.path, suffixes)
                             : removeTemporaries<fs::directory_iterator>(folder.path, suffixes);
        }
        if (m_removed > 0) logLine("removed ", m_removed, " temporary files that ended processes left behind");
    }
    // Turning the lock into a shared one keeps it throughout.
    for (int step = 0; step < kMostWaitSteps; ++step) {
        if (setLock(m_descriptor, F_RDLCK)) return;
        if (!heldByAnother()) break;
        std::this_thread::sleep_for(kWaitStep);
    }
    logLine("the game starts without a claim on its folder: ", std::strerror(errno));
    ::close(std::exchange(m_descriptor, -1));
}

FolderClaim::~FolderClaim() {
    if (m_descriptor >= 0) ::close(m_descriptor);
}

}  // namespace kavo::files
