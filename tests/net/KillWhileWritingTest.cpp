// A process may be killed at any moment, also while it replaces a file. Each writer here runs over and over in a
// child process, which is killed at a random moment; the file must then be the old one or a new one, whole, and the
// library's own reader must take it.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <random>
#include <set>
#include <thread>

#include "core/CEngineSystem.h"
#include "core/Temporaries.h"
#include "core/data/File7zStream.h"
#include "core/data/Md5.h"
#include "core/data/PackedFile.h"
#include "core/login/DownFilePro.h"
#include "core/login/SavedAccount.h"
#include "core/login/update/FileList.h"
#include "core/login/update/Installing.h"
#include "core/net/CHttpUnit.h"
#include "core/net/HttpDownload.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "core/platform/AppShell.h"
#include "core/platform/InstalledLibrary.h"
#include "core/platform/ShellValues.h"
#include "core/platform/WorkAbsolutePath.h"
#include "files/Files.h"
#include "files/FolderClaim.h"
#include "shop/RechargeCache.h"
#include "support/LongRun.h"
#include "support/TempFolder.h"

namespace kavo::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Names = std::set<std::string>;

constexpr int kAbsent = -1;
constexpr int kUnknown = -2;
constexpr char kStarted = 's';
constexpr char kWritten = 'w';

std::string noise(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, [random = std::minstd_rand(seed)]() mutable { return static_cast<char>(random()); });
    return bytes;
}

std::string packed(std::string payload, std::int32_t version = 1) {
    return *PackedFile{version, std::move(payload)}.pack();
}

// The index of `bytes` among `versions`, or `kUnknown`.
int indexOf(const std::vector<std::string>& versions, const std::optional<std::string>& bytes) {
    if (!bytes) return kAbsent;
    const auto found = std::ranges::find(versions, *bytes);
    return found == versions.end() ? kUnknown : static_cast<int>(found - versions.begin());
}

Names entries(const std::string& folder) {
    Names names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// One of the library's writers. Its versions follow one another in a cycle, so that after k writes from version v
// the file must hold version v + k, or v + k + 1 if the kill came after a write but before the child said so.
struct Writer {
    std::string name;
    int versions = 3;
    // The folder of the file, and all that it holds once a write has ended normally.
    std::string folder;
    Names whole;
    // In the child, before it writes.
    std::function<void()> prepare = [] {};
    // Writes the version of that index; false when the writer reports a failure.
    std::function<bool(int)> write;
    // The version that the library's reader finds, `kAbsent` or `kUnknown`.
    std::function<int()> read;
};

// The child's side of a pipe, on which it says when it has started and when each write has ended.
[[noreturn]] void writeForever(const Writer& writer, int firstVersion, int writes, int pipe) {
    writer.prepare();
    const auto say = [pipe](char what) {
        if (::write(pipe, &what, 1) != 1) _exit(3);
    };
    say(kStarted);
    for (int count = 0; writes == 0 || count < writes; ++count) {
        if (!writer.write((firstVersion + count) % writer.versions)) _exit(2);
        say(kWritten);
    }
    _exit(0);
}

class Writing {
public:
    // Starts a child that writes from `firstVersion` on: `writes` times, or until it is killed when that is 0.
    Writing(const Writer& writer, int firstVersion, int writes) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        m_child = ::fork();
        if (m_child == 0) {
            ::close(ends[0]);
            writeForever(writer, firstVersion, writes, ends[1]);
        }
        ::close(ends[1]);
        m_pipe = ends[0];
        char said = 0;
        m_started = m_child > 0 && ::read(m_pipe, &said, 1) == 1 && said == kStarted;
    }
    ~Writing() {
        if (m_child > 0 && m_status == -1) stop(SIGKILL);
        ::close(m_pipe);
    }

    bool started() const { return m_started; }

    // Blocks until the child has said that it wrote `count` times in all.
    bool awaitWrites(int count) {
        char said = 0;
        while (m_written < count) {
            if (::read(m_pipe, &said, 1) != 1) return false;
            ++m_written;
        }
        return true;
    }

    // Sends the signal, if any, and reaps the child. Gives the number of writes that it said it made.
    int stop(int signal) {
        if (signal != 0) ::kill(m_child, signal);
        ::waitpid(m_child, &m_status, 0);
        char said = 0;
        while (::read(m_pipe, &said, 1) == 1) m_written += said == kWritten;
        return m_written;
    }

    bool exitedNormally() const { return WIFEXITED(m_status) && WEXITSTATUS(m_status) == 0; }

private:
    pid_t m_child = -1;
    int m_pipe = -1;
    bool m_started = false;
    int m_written = 0;
    int m_status = -1;
};

class KillWhileWriting : public testing::Test {
protected:
    void TearDown() override { setAppShell(nullptr); }

    // Kills writers again and again; the version on file at the start is `version`.
    void killRepeatedly(const Writer& writer, int version) {
        const int seeds = isLongRun() ? 20 : 1;
        const int killsPerSeed = isLongRun() ? 25 : 6;
        const auto window = calibrate(writer, version);
        int kills = 0;
        int leftTemporary = 0;
        for (int seed = 1; seed <= seeds && !HasFailure(); ++seed) {
            std::mt19937 random(seed);
            for (int kill = 0; kill < killsPerSeed && !HasFailure(); ++kill, ++kills) {
                SCOPED_TRACE(writer.name + ", seed " + std::to_string(seed) + ", kill " + std::to_string(kill));
                const std::chrono::microseconds delay{std::uniform_int_distribution<long>(0, window.count())(random)};
                Writing writing(writer, (version + 1) % writer.versions, 0);
                ASSERT_TRUE(writing.started());
                std::this_thread::sleep_for(delay);
                version = expectOneWhole(writer, version, writing.stop(SIGKILL));
                leftTemporary += entries(writer.folder) != writer.whole;
            }
        }
        std::cout << writer.name << ": " << kills << " kills, " << leftTemporary << " of them left a temporary\n";
        if (HasFailure()) return;

        // The next start clears away what the killed ones left, and a later write is not misled by it.
        const TempFolder lockFolder;
        const files::FolderClaim claim(lockFolder / "lock", {{writer.folder, true}}, temporarySuffixes());
        Writing writing(writer, (version + 1) % writer.versions, 1);
        ASSERT_TRUE(writing.started());
        EXPECT_EQ(expectOneWhole(writer, version, writing.stop(0)), (version + 1) % writer.versions);
        EXPECT_TRUE(writing.exitedNormally());
        EXPECT_EQ(entries(writer.folder), writer.whole);
    }

    // Lets a child write three times, so that one version is on file, and gives a window in which the kills fall that
    // is three writes long.
    std::chrono::microseconds calibrate(const Writer& writer, int& version) {
        Writing writing(writer, (version + 1) % writer.versions, 0);
        EXPECT_TRUE(writing.started());
        const auto start = Clock::now();
        EXPECT_TRUE(writing.awaitWrites(3));
        const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
        version = expectOneWhole(writer, version, writing.stop(SIGKILL));
        return took;
    }

    // Checks that the file is the version that `writes` writes from `version` lead to, and gives it.
    static int expectOneWhole(const Writer& writer, int version, int writes) {
        const int found = writer.read();
        const int reached = (version + writes) % writer.versions;
        const int next = (reached + 1) % writer.versions;
        if (writes == 0) {
            EXPECT_THAT(found, testing::AnyOf(version, next)) << writes << " writes";
        } else {
            EXPECT_THAT(found, testing::AnyOf(reached, next)) << writes << " writes from version " << version;
        }
        return found;
    }

    TempFolder m_folder;
};

Packet chunk(int sequence, std::string_view bytes) {
    return Packet(msg::TableChunk).writeU8(sequence).addBuffer(bytes.data(), bytes.size()).rewind();
}

TEST_F(KillWhileWriting, ADownloadedTable) {
    const std::string path = m_folder / "unitcfg.bin";
    std::vector<std::string> tables;
    for (const std::size_t size : {150'000, 400'000, 900'000}) tables.push_back(packed(noise(size, size)));

    const Writer writer{
        .name = "downloaded table",
        .folder = m_folder.path(),
        .whole = {"unitcfg.bin"},
        .write =
            [&](int version) {
                const std::string& table = tables[version];
                DownFilePro transfer(path);
                Packet start = Packet(msg::TableChunk).writeU8(0).writeU32(table.size()).rewind();
                DownFilePro::Result result = transfer.addbuff(start);
                for (std::size_t at = 0, sequence = 1; at < table.size(); at += DownFilePro::kChunkSize, ++sequence) {
                    Packet next = chunk(sequence, std::string_view(table).substr(at, DownFilePro::kChunkSize));
                    result = transfer.addbuff(next);
                }
                return result == DownFilePro::Result::Complete;
            },
        .read =
            [&] {
                const int found = indexOf(tables, files::read(path));
                return found < 0 || File7zStream(File7zStream::Mode::ReadPath, path).good() ? found : kUnknown;
            },
    };
    killRepeatedly(writer, kAbsent);
}

TEST_F(KillWhileWriting, TheSavedAccount) {
    WorkAbsolutePath::g_DownLoadPath = m_folder.path();
    files::setWritableFolder(m_folder.path());
    std::vector<std::pair<std::string, std::string>> accounts;
    for (const int length : {20'000, 60'000, 120'000}) {
        accounts.emplace_back("player" + std::string(length, 'a' + length % 7), "password" + std::to_string(length));
    }

    const Writer writer{
        .name = "saved account",
        .folder = m_folder.path(),
        .whole = {"login.key", "recorduser_android.bin"},
        .write =
            [&](int version) {
                saveLoginCfgFileSD(accounts[version].first, accounts[version].second);
                return true;
            },
        .read =
            [&] {
                std::pair<std::string, std::string> saved;
                readLoginCfgFileSD(saved.first, saved.second);
                if (saved.first.empty()) return fs::exists(m_folder / "recorduser_android.bin") ? kUnknown : kAbsent;
                const auto found = std::ranges::find(accounts, saved);
                return found == accounts.end() ? kUnknown : static_cast<int>(found - accounts.begin());
            },
    };
    killRepeatedly(writer, kAbsent);
}

TEST_F(KillWhileWriting, TheRechargeCache) {
    const std::string path = m_folder / "money";
    std::string lines;
    for (int number = 0; number < 30'000; ++number) lines += "player" + std::to_string(number) + "\r\n";
    const std::vector<std::string> versions{lines, lines + "paying\r\n"};
    files::replace(path, versions[0]);

    const Writer writer{
        .name = "recharge cache",
        .versions = 2,
        .folder = m_folder.path(),
        .whole = {"money"},
        .write =
            [&](int version) {
                if (version == 1) {
                    writeContentToFile(path, "paying");
                } else {
                    removeContentFromFile(path, "paying");
                }
                return true;
            },
        .read =
            [&] {
                const int found = indexOf(versions, files::read(path));
                if (found < 0 || !checkContentFromFile(path, "player29999")) return kUnknown;
                return checkContentFromFile(path, "paying") == (found == 1) ? found : kUnknown;
            },
    };
    killRepeatedly(writer, 0);
}

TEST_F(KillWhileWriting, AnUpdateDownload) {
    const std::string path = m_folder / "runcore.bin";
    std::vector<std::string> versions;
    for (const std::size_t size : {300'000, 700'000, 1'500'000}) versions.push_back(packed(noise(size, size)));

    // The child serves the version that it is about to fetch.
    std::atomic<int> serving = 0;
    std::string url;
    httplib::Server site;
    site.Get("/runcore.bin", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(versions[serving], "application/octet-stream");
    });

    const Writer writer{
        .name = "update download",
        .folder = m_folder.path(),
        .whole = {"runcore.bin"},
        .prepare =
            [&] {
                url = "http://127.0.0.1:" + std::to_string(site.bind_to_any_port("127.0.0.1")) + "/runcore.bin";
                std::thread([&] { site.listen_after_bind(); }).detach();
                while (!site.is_running()) std::this_thread::sleep_for(std::chrono::microseconds(200));
            },
        .write =
            [&](int version) {
                serving = version;
                const auto always = [](std::uint32_t, std::uint32_t) { return true; };
                return processGetTask(CHttpUnit::download(url, path, "clientso"), always).succeeded;
            },
        .read =
            [&] {
                const auto bytes = files::read(path);
                const int found = indexOf(versions, bytes);
                return found < 0 || PackedFile::unpack(*bytes) ? found : kUnknown;
            },
    };
    killRepeatedly(writer, kAbsent);
}

// A shell that makes every file that it is asked to accessible.
class Shell : public AppShell {
    int chmodFile(const std::string&) override { return 0; }
};

TEST_F(KillWhileWriting, TheLibraryInstall) {
    Shell shell;
    setAppShell(&shell);
    g_myAppInstalledPath = m_folder.path();
    files::makeFolders(m_folder / "cache");
    files::makeFolders(m_folder / "download");

    std::vector<std::string> libraries;
    std::vector<std::string> downloads;
    for (const std::size_t size : {400'000, 800'000, 1'200'000}) {
        libraries.push_back(noise(size, size));
        downloads.push_back(m_folder / "download/" + std::to_string(size));
        files::replace(downloads.back(), packed(libraries.back()));
    }

    const Writer writer{
        .name = "library install",
        .folder = m_folder / "cache",
        .whole = {"client.txt", "runcore0.so", "runcore1.so"},
        .write =
            [&](int version) {
                return installLibrary(downloads[version], md5Digest(libraries[version])) == InstallResult::Installed;
            },
        .read =
            [&] {
                // What the loader would start.
                const auto started = files::read(libraryPointerPath());
                if (!started) return kAbsent;
                if (*started != libraryCopyPath(0) && *started != libraryCopyPath(1)) return kUnknown;
                const int found = indexOf(libraries, files::read(*started));
                return found < 0 || FileDigest(*started) == md5Digest(libraries[found]) ? found : kUnknown;
            },
    };
    killRepeatedly(writer, kAbsent);
}

std::string fileList(int files) {
    std::string payload(sizeof(std::uint32_t), '\0');
    const auto count = static_cast<std::uint32_t>(files);
    std::memcpy(payload.data(), &count, sizeof count);
    for (int number = 0; number < files; ++number) {
        const auto size = static_cast<std::uint32_t>(number);
        payload += "pictures/picture" + std::to_string(number) + ".png" + '\0' + '\0' +
                   md5Digest(std::to_string(number)) + '\0';
        payload.append(reinterpret_cast<const char*>(&size), sizeof size);
    }
    return packed(payload);
}

TEST_F(KillWhileWriting, TheUpdatersFileList) {
    const std::string path = m_folder / "local/vercheck.bin";
    files::makeFolders(m_folder / "local");
    files::makeFolders(m_folder / "download");
    const std::vector<int> sizes{1'500, 3'000, 6'000};
    std::vector<std::string> downloads;
    for (const int size : sizes) {
        downloads.push_back(m_folder / "download/" + std::to_string(size));
        files::replace(downloads.back(), fileList(size));
    }

    const Writer writer{
        .name = "updater's file list",
        .folder = m_folder / "local",
        .whole = {"vercheck.bin"},
        .write = [&](int version) { return mycopyfile(downloads[version], path); },
        .read =
            [&] {
                if (!files::exists(path)) return kAbsent;
                const FileList list = Loadmymd5version(path);
                const auto found = std::ranges::find(sizes, static_cast<int>(list.size()));
                const bool whole = found != sizes.end() && list.back().size == list.size() - 1;
                return whole && files::read(path) == files::read(downloads[found - sizes.begin()])
                           ? static_cast<int>(found - sizes.begin())
                           : kUnknown;
            },
    };
    killRepeatedly(writer, kAbsent);
}

}  // namespace
}  // namespace kavo::test
