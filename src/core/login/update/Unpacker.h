// Unpacks the assets of the app's package and its expansion files on a thread of its own.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace kavo {

// Zip archives. A later one overwrites the files of an earlier one; one that cannot be opened is skipped.
struct PackageFiles {
    std::string package;
    std::string mainExpansion;
    std::string patchExpansion;  // counts only together with the main one
};

class Unpacker {
public:
    // In entries of the archives, whether they are written or not.
    struct Progress {
        std::uint64_t total = 0;
        std::uint64_t done = 0;
        bool finished = false;
    };

    // Starts at once. Destroying it breaks off after the entry at hand.
    Unpacker(PackageFiles sources, std::string targetFolder);

    Progress progress() const;

private:
    void unCompressFile(const PackageFiles& sources, const std::stop_token& stop);
    void doCompressFile(const std::string& archivePath, const std::stop_token& stop);

    const std::string m_targetFolder;
    mutable std::mutex m_mutex;
    Progress m_progress;
    // Last, so that the thread ends before anything that it uses.
    std::jthread m_thread;
};

}  // namespace kavo
