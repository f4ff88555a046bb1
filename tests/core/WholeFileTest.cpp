#include "TempFolder.h"

#include "common/FileFingerprint.h"
#include "common/WholeFile.h"
#include "maps/EdtImage.h"
#include "maps/MapFileLimits.h"
#include "settings/CfgImage.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

using test::TempFolder;
namespace fs = std::filesystem;

std::vector<std::uint8_t> bytesOf(std::size_t length, std::uint8_t fill = 7) {
    return std::vector<std::uint8_t>(length, fill);
}

TEST(WholeFile, EachToolsSizeLimits) {
    struct Case {
        const char* tool;
        SizeLimits limits;
        std::size_t length;
        FileError expected;
    };
    const Case cases[] = {
        {"building and unit editor", MapFileLimits::BuildingUnitEditor, 379, FileError::TooSmall},
        {"building and unit editor", MapFileLimits::BuildingUnitEditor, 380, FileError::None},
        {"map settings editor", MapFileLimits::MapSettingsEditor, 532, FileError::TooSmall},
        {"map settings editor", MapFileLimits::MapSettingsEditor, 533, FileError::None},
        {"side swap", MapFileLimits::SideSwap, 456, FileError::TooSmall},
        {"side swap", MapFileLimits::SideSwap, 457, FileError::None},
        {"side swap", MapFileLimits::SideSwap, 5'000'001, FileError::None},
        {"side swap", MapFileLimits::SideSwap, 5'000'002, FileError::TooLarge},
        {"settings file", CfgImage::Limits, 49, FileError::TooSmall},
        {"settings file", CfgImage::Limits, 50, FileError::None},
        {"empty file", MapFileLimits::BuildingUnitEditor, 0, FileError::TooSmall},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const auto path = folder.write("f.edt", bytesOf(c.length));
        const auto read = WholeFile::read(path, c.limits);
        EXPECT_EQ(read.status.error, c.expected) << c.tool << " " << c.length;
        EXPECT_EQ(read.value.size(), c.expected == FileError::None ? c.length : 0u) << c.tool << " " << c.length;
        EXPECT_EQ(read.status.message.empty(), read.ok());
    }
}

// A missing file and a folder are both unreadable, and the message says which.
TEST(WholeFile, MissingFileOrFolderIsUnreadable) {
    TempFolder folder;
    const auto missing = WholeFile::read(folder / "none.edt", {}).status;
    EXPECT_EQ(missing.error, FileError::Unreadable);
    EXPECT_EQ(missing.message, "文件不存在！");
    const auto inMissingFolder = WholeFile::read(folder / "gone" / "none.edt", {}).status;
    EXPECT_EQ(inMissingFolder.message, "文件不存在！");
    const auto aFolder = WholeFile::read(folder.path(), {}).status;
    EXPECT_EQ(aFolder.error, FileError::Unreadable);
    EXPECT_EQ(aFolder.message, "这是一个文件夹，不是文件！");
    EXPECT_EQ(EdtImage::load(folder / "none.edt", MapFileLimits::SideSwap).status.error, FileError::Unreadable);
}

// What a window remembers of its file tells a file changed on disk from one that is not.
TEST(FileFingerprint, TellsAChangedFileFromTheSameBytes) {
    TempFolder folder;
    const auto bytes = bytesOf(70000, 3);  // more than one piece of the reading
    const auto path = folder.write("m.edt", bytes);
    const FileFingerprint opened = FileFingerprint::of(bytes);
    EXPECT_TRUE(opened.present());
    EXPECT_EQ(FileFingerprint::onDisk(path), opened);
    folder.write("m.edt", bytes);  // written again with the same bytes: nothing to lose
    EXPECT_EQ(FileFingerprint::onDisk(path), opened);

    auto oneByte = bytes;
    oneByte[40000] ^= 1;
    folder.write("m.edt", oneByte);
    EXPECT_NE(FileFingerprint::onDisk(path), opened);
    auto shorter = bytes;
    shorter.pop_back();
    folder.write("m.edt", shorter);
    EXPECT_NE(FileFingerprint::onDisk(path), opened);
    EXPECT_EQ(FileFingerprint::onDisk(path).size(), bytes.size() - 1);

    EXPECT_FALSE(FileFingerprint::onDisk(folder / "none.edt").present());
    EXPECT_FALSE(FileFingerprint::onDisk(folder.path()).present());
    EXPECT_NE(FileFingerprint::onDisk(folder / "none.edt"), opened);
    EXPECT_NE(FileFingerprint::of({}), FileFingerprint());  // an empty file is still a file
}

TEST(WholeFile, SafeSaveReplacesTheFileAndLeavesNoTemporaryFile) {
    TempFolder folder;
    const auto path = folder.write("地图.edt", bytesOf(600, 1));
    const auto fresh = bytesOf(400, 2);
    ASSERT_TRUE(WholeFile::writeSafely(path, fresh).ok());
    EXPECT_EQ(TempFolder::read(path), fresh);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{path.filename().string()});

    // A new file is created the same way.
    ASSERT_TRUE(WholeFile::writeSafely(folder / "new.cfg", fresh).ok());
    EXPECT_EQ(TempFolder::read(folder / "new.cfg"), fresh);
}

TEST(WholeFile, FailedSaveLeavesTheOriginalByteForByte) {
    TempFolder folder;
    const auto original = bytesOf(600, 1);

    // Read-only file: refused before anything is written.
    const auto readOnly = folder.write("ro.edt", original);
    fs::permissions(readOnly, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const FileStatus ro = WholeFile::writeSafely(readOnly, bytesOf(10));
    EXPECT_EQ(ro.error, FileError::ReadOnly);
    EXPECT_FALSE(ro.message.empty());
    EXPECT_EQ(TempFolder::read(readOnly), original);

    // No such folder: nothing can be created.
    EXPECT_EQ(WholeFile::writeSafely(folder / "gone" / "m.edt", bytesOf(10)).error, FileError::CannotCreateTemp);

    // A folder where the file should be: it is not replaced.
    fs::create_directory(folder / "dir.edt");
    EXPECT_EQ(WholeFile::writeSafely(folder / "dir.edt", bytesOf(10)).error, FileError::ReplaceFailed);
    EXPECT_TRUE(fs::is_directory(folder / "dir.edt"));
    EXPECT_EQ(folder.entries().size(), 2u);  // no temporary file left behind
}

TEST(WholeFile, SafeSaveKeepsPermissions) {
    TempFolder folder;
    const auto path = folder.write("m.edt", bytesOf(500));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::perms perms = fs::status(path).permissions();  // as far as the system keeps them
    ASSERT_TRUE(WholeFile::writeSafely(path, bytesOf(10)).ok());
    EXPECT_EQ(fs::status(path).permissions(), perms);
}

#ifndef _WIN32
// Windows makes symbolic links only with a privilege or in developer mode (Wine not at all),
// so players there have none to follow; this case is built where every user can make one.
TEST(WholeFile, SafeSaveFollowsSymbolicLinks) {
    TempFolder folder;
    const auto path = folder.write("m.edt", bytesOf(500));
    std::error_code ec;
    fs::create_symlink(path, folder / "link.edt", ec);
    ASSERT_FALSE(ec) << "no symbolic link made: " << ec.message();
    ASSERT_TRUE(WholeFile::writeSafely(folder / "link.edt", bytesOf(20, 3)).ok());
    EXPECT_TRUE(fs::is_symlink(folder / "link.edt"));
    EXPECT_EQ(TempFolder::read(path), bytesOf(20, 3));
}
#endif

}  // namespace
}  // namespace torvane
