/*
 * Checks that a claim on a set of folders clears away temporaries left by ended processes, but
 * only while no other process has a claim through the same lock file. The fixture fills one folder
 * that is searched with its subfolders and one that is searched without them, mixing leftovers
 * with files that merely resemble them. The second test forks a child that holds the lock, and
 * compares the folder before and after the child ends.
 */
#include "files/FolderClaim.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "files/Files.h"
#include "support/OwnProcess.h"
#include "support/TempFolder.h"

namespace kavo::test {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

const std::vector<std::string> kSuffixes{".new", ".kavo"};

Names filesIn(const std::string& folder) {
    Names names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The entry's own status is used, so a link is listed as a file even if it points to a
        // folder.
        if (!fs::is_directory(entry.symlink_status())) names.insert(entry.path().lexically_relative(folder));
    }
    return names;
}

class FolderClaimTest : public testing::Test {
protected:
    FolderClaimTest() {
        files::makeFolders(m_data / "tree/deeper");
        files::makeFolders(m_data / "flat/inner");
        // A folder may bear a temporary's name; it must survive.
        files::makeFolders(m_data / ("tree/folder" + m_ended + ".new"));
        files::replace(m_outside / "target", "outside");
        for (const std::string& name : kept) files::replace(m_data / name, "kept");
        for (const std::string& name : left) files::replace(m_data / name, "left");
        // This leftover is a link. It is not in `left`, hence the "+ 1" in the counts below: 3 + 1
        // = 4. Its target must stay untouched.
        fs::create_symlink(m_outside / "target", m_data / ("tree/link" + m_ended + ".kavo"));
    }

    files::FolderClaim claim() const {
        // The flag says whether subfolders are searched too.
        return files::FolderClaim(m_outside / "lock", {{m_data / "tree", true}, {m_data / "flat", false}}, kSuffixes);
    }

    TempFolder m_data;
    TempFolder m_outside;
    // Must stay declared before `left` and `kept`, whose initializers use it.
    const std::string m_ended = "." + std::to_string(endedProcess());
    const Names left{"tree/a.txt" + m_ended + ".kavo", "tree/deeper/b.bin" + m_ended + ".new",
                     "flat/c.xml" + m_ended + ".new"};
    const Names kept{
        // Of a process that runs: this one, and the first of all.
        fs::path(files::temporaryPath(m_data / "tree/mine", ".new")).lexically_relative(m_data.path()),
        "tree/init.txt.1.new",
        // No temporary's name, or of another suffix, or too deep in a folder whose subfolders are not looked at.
        "tree/photo.2024.png", "tree/table.bin" + m_ended + ".pa", "tree/a" + m_ended + ".kavo.txt",
        "flat/inner/d.txt" + m_ended + ".new"};
};

TEST_F(FolderClaimTest, AloneItRemovesTheTemporariesOfEndedProcessesOnly) {
    {
        const files::FolderClaim alone = claim();
        EXPECT_TRUE(alone.holds());
        EXPECT_EQ(alone.removedTemporaries(), left.size() + 1);
    }
    EXPECT_EQ(filesIn(m_data.path()), kept);
    EXPECT_TRUE(fs::is_directory(m_data / ("tree/folder" + m_ended + ".new")));
    EXPECT_EQ(files::read(m_outside / "target"), "outside");
}

TEST_F(FolderClaimTest, WhileAnotherProcessHoldsOneNothingIsRemoved) {
    // The child reports over `ready` once it has its claim, then waits on `release`.
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        // Without folders the child just holds the lock and removes nothing itself.
        const files::FolderClaim held(m_outside / "lock", {}, {});
        char said = held.holds() ? 'y' : 'n';
        if (::write(ready[1], &said, 1) != 1 || ::read(release[0], &said, 1) < 0) _exit(1);
        // _exit skips destructors; a normal exit path could run the test's cleanup in the child
        // too and delete folders the parent still uses.
        _exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char said = 0;
    // Blocks until the child has tried to claim, so the next claim cannot come too early.
    ASSERT_EQ(::read(ready[0], &said, 1), 1);
    ASSERT_EQ(said, 'y');
    {
        const files::FolderClaim shared = claim();
        EXPECT_TRUE(shared.holds());
        EXPECT_EQ(shared.removedTemporaries(), 0u);
    }
    Names all = kept;
    all.insert(left.begin(), left.end());
    all.insert("tree/link" + m_ended + ".kavo");
    EXPECT_EQ(filesIn(m_data.path()), all);

    ::close(release[1]);
    ::waitpid(other, nullptr, 0);
    // Closing `release` ended the child's read, and waitpid made sure its lock was gone. Without
    // that wait this claim might still find itself sharing.
    EXPECT_EQ(claim().removedTemporaries(), left.size() + 1);
    EXPECT_EQ(filesIn(m_data.path()), kept);
}

}  // namespace
}  // namespace kavo::test
