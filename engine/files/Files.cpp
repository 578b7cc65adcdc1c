#include "files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "base/Log.h"

namespace kavo::files {
namespace {

std::string g_writableFolder;

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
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

std::optional<std::string> read(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rbe");
    if (!file) return std::nullopt;
    std::string bytes;
    char chunk[16384];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file)) bytes.append(chunk, count);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

bool replace(const std::string& path, std::string_view bytes, Access access) {
    const std::string temporary = path + ".new";
    ::unlink(temporary.c_str());
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0644;
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    bool done = descriptor >= 0 && writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    if (descriptor >= 0) done = ::close(descriptor) == 0 && done;
    if (done && std::rename(temporary.c_str(), path.c_str()) == 0) return true;

    logLine("cannot write ", path, ": ", std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
}

bool makeFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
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
