// A small file system of its own over one folder, so that a test can fill up the device. It is seen by the test's
// thread and the threads that the game starts from then on (restart the device after making it), and it goes with
// the test's process. Making it takes the right to mount: a test skips without it, and fails where it runs as root
// and the mount is refused all the same, so that a machine that can try it always does.
#pragma once

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempFolder.h"

namespace kavo::test {

class SmallDisk {
public:
    // Holds what the folder held, with room for `bytes` more and `files` more files.
    SmallDisk(std::string folder, std::size_t bytes, std::size_t files = 1000) : m_folder(std::move(folder)) {
        namespace fs = std::filesystem;
        const TempFolder kept;
        std::error_code error;
        fs::create_directories(m_folder, error);
        fs::copy(m_folder, kept.path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
        std::size_t held = 0;
        std::size_t count = 0;
        for (const auto& entry : fs::recursive_directory_iterator(kept.path(), error)) {
            ++count;
            if (entry.is_regular_file(error)) held += entry.file_size(error);
        }
        // Some room, always: a size of 0 would be no limit at all.
        const std::string options = "size=" + std::to_string(held + (count + 1) * kPage + bytes) +
                                    ",nr_inodes=" + std::to_string(count + files + 1);
        static const bool ownNamespace =
            ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        m_mounted =
            ownNamespace && ::mount("kavo", m_folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
        if (m_mounted) fs::copy(kept.path(), m_folder, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        if (!m_mounted && ::geteuid() == 0) ADD_FAILURE() << "root could not mount a small disk over " << m_folder;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
    }

    bool mounted() const { return m_mounted; }

    // Takes up the room that is left, and with `inodesToo` every file that could still be made.
    void fill(bool inodesToo = false) {
        std::FILE* filler = std::fopen(fillerPath(0).c_str(), "wb");
        const std::string block(kPage, 'f');
        while (filler && std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        if (filler) std::fclose(filler);
        for (m_fillers = 1; inodesToo && std::ofstream(fillerPath(m_fillers)); ++m_fillers) {
        }
    }

    // Gives back what `fill` took.
    void empty() {
        for (std::size_t number = 0; number <= m_fillers; ++number) std::remove(fillerPath(number).c_str());
        m_fillers = 0;
    }

    std::uintmax_t available() const { return std::filesystem::space(m_folder).available; }

private:
    static constexpr std::size_t kPage = 4096;

    std::string fillerPath(std::size_t number) const { return m_folder + "/filler" + std::to_string(number); }

    std::string m_folder;
    bool m_mounted = false;
    std::size_t m_fillers = 0;
};

}  // namespace kavo::test
