// Several processes may share the game's folder: each holds a claim on it while it runs. One that finds no other
// process holding it clears the temporary files (`temporaryPath`) that ended processes left behind; the temporaries of
// a process that still runs stay.
#pragma once

#include <string>
#include <vector>

namespace kavo::files {

struct TemporaryFolder {
    std::string path;
    bool withSubfolders = false;
};

class FolderClaim {
public:
    // `lockPath` is the file that the claims lock. Alone, the claim removes the temporaries of ended processes that
    // end in one of `suffixes` and lie in `folders`, and counts them.
    FolderClaim(const std::string& lockPath, const std::vector<TemporaryFolder>& folders,
                const std::vector<std::string>& suffixes);
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;
    ~FolderClaim();

    bool holds() const { return m_descriptor >= 0; }
    std::size_t removedTemporaries() const { return m_removed; }

private:
    int m_descriptor = -1;
    std::size_t m_removed = 0;
};

}  // namespace kavo::files
