/*
 * Reads whole files, and saves them by writing a neighbour file and renaming it over the target.
 * read() passes through checkLength() first, and unreadable() chooses the words for a file that
 * cannot be inspected or opened. In writeSafely() the order of the steps protects the old file: it
 * is untouched until the rename. Both read() and writeSafely() turn standard exceptions into a
 * failure status.
 */
#include "common/WholeFile.h"
#include "common/TranslatableText.h"

#include "common/DurableWrite.h"

#include <cerrno>
#include <fstream>
#include <new>
#include <random>
#include <string>

namespace torvane::WholeFile {
namespace fs = std::filesystem;
namespace {

using Bytes = std::vector<std::uint8_t>;

LoadResult<Bytes> failed(FileError error) { return {{}, FileStatus::failure(error)}; }

// Why a file could not be read, in words the user can act on; the system's own words for
// the rarer causes.
std::string unreadableReason(const std::error_code& ec) {
    // Comparing with std::errc matches by meaning, so the system's own codes are recognised as
    // well as errno values.
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) return TORVANE_TEXT("Core", "文件不存在！");
    if (ec == std::errc::is_a_directory) return TORVANE_TEXT("Core", "这是一个文件夹，不是文件！");
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted)
        return TORVANE_TEXT("Core", "没有权限读取这个文件！");
    // A failed open may leave no code behind; ec.message() would then describe success.
    if (!ec) return std::string(fileErrorMessage(FileError::Unreadable));
    return TORVANE_TEXT("Core", "无法读取文件：") + ec.message();
}

LoadResult<Bytes> unreadable(const std::error_code& ec) {
    return {{}, FileStatus::failure(FileError::Unreadable, unreadableReason(ec))};
}
LoadResult<Bytes> unreadable(std::errc why) { return unreadable(std::make_error_code(why)); }

// A name for the temporary file next to `target`: ".<name>.<random>.tmp".
fs::path temporaryName(const fs::path& target, std::mt19937_64& random) {
    static const char digits[] = "0123456789abcdef";
    std::string tail = ".";
    std::uint64_t r = random();
    // Twelve hex digits of four bits each use the low 48 bits of r.
    for (int i = 0; i < 12; ++i, r >>= 4) tail += digits[r & 15];
    tail += ".tmp";
    fs::path leaf(".");
    leaf += target.filename();
    leaf += tail;
    // In the target's own folder, because a rename cannot cross file systems.
    return target.parent_path() / leaf;
}

std::mt19937_64 seededRandom() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return std::mt19937_64(seed);
}

}  // namespace

FileStatus checkLength(const fs::path& path, SizeLimits limits, std::uintmax_t& length) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Tested before ec, which may be set for a missing file too and would lead to a less exact
    // branch.
    if (status.type() == fs::file_type::not_found) return unreadable(std::errc::no_such_file_or_directory).status;
    if (ec) return unreadable(ec).status;
    if (fs::is_directory(status)) return unreadable(std::errc::is_a_directory).status;
    if (!fs::is_regular_file(status)) return FileStatus::failure(FileError::Unreadable);
    length = fs::file_size(path, ec);
    // On an error file_size() gives the largest possible number, which must not reach the limits
    // below and pass for TooLarge.
    if (ec) return unreadable(ec).status;
    if (length < limits.minimum) return FileStatus::failure(FileError::TooSmall);
    if (length > limits.maximum) return FileStatus::failure(FileError::TooLarge);
    return FileStatus::success();
}

LoadResult<Bytes> read(const fs::path& path, SizeLimits limits) {
    try {
        std::uintmax_t length = 0;
        if (FileStatus checked = checkLength(path, limits, length); !checked.ok()) return {{}, std::move(checked)};

        // Cleared so that a failed open does not report an error left over from an earlier call.
        errno = 0;
        std::ifstream in(path, std::ios::binary);
        if (!in) return unreadable(std::error_code(errno, std::generic_category()));
        LoadResult<Bytes> result;
        // A length that memory cannot hold throws here, and the handlers below turn it into
        // Unreadable.
        result.value.resize(static_cast<std::size_t>(length));
        // A file that shrank gives a gcount() below length, and one that grew leaves a byte for
        // peek() to find.
        in.read(reinterpret_cast<char*>(result.value.data()), static_cast<std::streamsize>(length));
        // The file must not have changed its length between the check and the read.
        if (in.gcount() != static_cast<std::streamsize>(length) || in.peek() != std::ifstream::traits_type::eof())
            return failed(FileError::Unreadable);
        return result;
    } catch (const std::bad_alloc&) {
        return failed(FileError::Unreadable);
    } catch (const std::exception&) {
        return failed(FileError::Unreadable);
    }
}

FileStatus writeSafely(const fs::path& path, std::span<const std::uint8_t> bytes) {
    try {
        std::error_code ec;
        fs::path target = path;
        // Renaming over a symbolic link would replace the link and leave the file behind it
        // unchanged.
        if (fs::is_symlink(fs::symlink_status(path, ec))) {
            const fs::path resolved = fs::weakly_canonical(path, ec);
            if (!ec) target = resolved;
        }
        const fs::file_status status = fs::status(target, ec);
        const bool exists = fs::exists(status);
        if (exists) {
            if (!fs::is_regular_file(status)) return FileStatus::failure(FileError::ReplaceFailed);
            // On POSIX systems a rename needs write permission on the folder, not on the file, so
            // without this test a read-only file would be replaced.
            if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
                return FileStatus::failure(FileError::ReadOnly);
        }
        fs::path folder = target.parent_path();
        if (folder.empty()) folder = ".";
        // A bare name such as a.txt becomes ./a.txt, so the temporary file gets an explicit folder
        // as well.
        if (target.parent_path().empty()) target = fs::path(".") / target;

        std::mt19937_64 random = seededRandom();
        fs::path temporary;
        durable::NewFileResult written = durable::NewFileResult::AlreadyExists;
        // Only a name already taken is worth another try. After sixteen of them `written` is still
        // AlreadyExists, and the save ends as CannotCreateTemp.
        for (int attempt = 0; attempt < 16 && written == durable::NewFileResult::AlreadyExists; ++attempt) {
            temporary = temporaryName(target, random);
            written = durable::writeNewFile(temporary, bytes);
        }
        if (written == durable::NewFileResult::WriteFailed) return FileStatus::failure(FileError::WriteFailed);
        if (written != durable::NewFileResult::Written) return FileStatus::failure(FileError::CannotCreateTemp);

        // Done before the rename, so the new file already has the old permissions when it appears
        // under the final name.
        if (exists) fs::permissions(temporary, status.permissions(), ec);  // best effort
        fs::rename(temporary, target, ec);
        if (ec) {
            fs::remove(temporary, ec);
            return FileStatus::failure(FileError::ReplaceFailed);
        }
        // The rename is a change to the folder, so the folder is flushed after it.
        durable::flushFolder(folder);
        return FileStatus::success();
    } catch (const std::exception&) {
        return FileStatus::failure(FileError::WriteFailed);
    }
}

}  // namespace torvane::WholeFile
