/*
 * Checks the MD5 of strings against known digests, then uses that function to check the digest of
 * files.
 */
#include "core/data/Md5.h"

#include <gtest/gtest.h>

#include "files/Files.h"
#include "support/TempFolder.h"

namespace kavo::test {
namespace {

TEST(Md5, GivesTheDigestsOfRfc1321) {
    EXPECT_EQ(md5Digest(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Digest("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(md5Digest("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(Md5, DigestsAWholeFileOrNothing) {
    const TempFolder folder;
    // MD5 works in blocks of 64 bytes: 1024 fills 16 of them, 2500 leaves 4 bytes over.
    for (const std::size_t size : {0, 1024, 2500}) {
        const std::string bytes(size, 'k');
        files::replace(folder / "file", bytes);
        EXPECT_EQ(FileDigest(folder / "file"), md5Digest(bytes)) << size;
    }
    // An empty result means failure, since even an empty file has a digest.
    EXPECT_EQ(FileDigest(folder / "absent"), "");
    EXPECT_EQ(FileDigest(folder.path()), "");
}

}  // namespace
}  // namespace kavo::test
