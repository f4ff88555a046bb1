#include "TempFolder.h"

#include "common/WholeFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace torvane {
namespace {

// A write that fails halfway (the file size limit stands in for a full disk; unlike folder
// permissions it also holds for root): the original stays byte for byte, no temporary file
// is left behind, and the error says the write failed.
TEST(WholeFilePosix, WriteFailingHalfwayLeavesTheOriginal) {
    test::TempFolder folder;
    const std::vector<std::uint8_t> original(1000, 1);
    const auto path = folder.write("m.edt", original);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileStatus status = WholeFile::writeSafely(path, std::vector<std::uint8_t>(100'000, 2));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(status.error, FileError::WriteFailed);
    EXPECT_FALSE(status.message.empty());
    EXPECT_EQ(test::TempFolder::read(path), original);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"m.edt"});
}

// A folder that does not let us write (skipped where the permission bits do not hold, as for root).
TEST(WholeFilePosix, UnwritableFolderLeavesTheOriginal) {
    test::TempFolder folder;
    const std::vector<std::uint8_t> original(500, 1);
    const auto path = folder.write("m.edt", original);
    namespace fs = std::filesystem;
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(folder.path().c_str(), W_OK) == 0)
        GTEST_SKIP() << "permission bits do not bind this user";
    EXPECT_EQ(WholeFile::writeSafely(path, std::vector<std::uint8_t>(10, 2)).error, FileError::CannotCreateTemp);
    EXPECT_EQ(test::TempFolder::read(path), original);
}

}  // namespace
}  // namespace torvane
