#include "TempFolder.h"
#include "TestUsers.h"

#include "common/WholeFile.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace torvane {
namespace {

constexpr int kNotThePlayer = 255;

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

// The error of a write as an ordinary user, in a child process that has become the player
// for good: the permission bits do not bind root.
FileError errorOfWriteAsPlayer(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(test::becomeForGood(test::kPlayer) ? static_cast<int>(WholeFile::writeSafely(path, bytes).error) : kNotThePlayer);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : kNotThePlayer;
    EXPECT_NE(code, kNotThePlayer) << "could not become the player";
    return static_cast<FileError>(code);
}

// A folder that does not let its user write; root runs the write as an ordinary user.
TEST(WholeFilePosix, UnwritableFolderLeavesTheOriginal) {
    test::TempFolder folder;
    const std::vector<std::uint8_t> original(500, 1);
    const auto path = folder.write("m.edt", original);
    const bool root = test::runningAsRoot();
    if (root) {
        ASSERT_TRUE(test::handTo(folder.path().string(), test::kPlayer, 0755));
        ASSERT_TRUE(test::handTo(path.string(), test::kPlayer, 0644));
    }
    namespace fs = std::filesystem;
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const std::vector<std::uint8_t> replacement(10, 2);
    if (root) {
        EXPECT_EQ(errorOfWriteAsPlayer(path, replacement), FileError::CannotCreateTemp);
    } else {
        ASSERT_NE(::access(folder.path().c_str(), W_OK), 0) << "the permission bits do not bind this user";
        EXPECT_EQ(WholeFile::writeSafely(path, replacement).error, FileError::CannotCreateTemp);
    }
    EXPECT_EQ(test::TempFolder::read(path), original);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"m.edt"});
}

}  // namespace
}  // namespace torvane
