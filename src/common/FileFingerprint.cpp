/*
 * Boils a file down to presence, length and FNV-1a hash; bytes in memory and a file on disk both
 * start at kOffsetBasis and run through hashOn, so equal contents compare equal.
 */
#include "common/FileFingerprint.h"

#include <array>
#include <fstream>

namespace torvane {
namespace {

// FNV-1a, 64 bits.
constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kPrime = 0x100000001b3ULL;

std::uint64_t hashOn(std::uint64_t hash, std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t b : bytes) hash = (hash ^ b) * kPrime;
    return hash;
}

}  // namespace

FileFingerprint FileFingerprint::of(std::span<const std::uint8_t> bytes) {
    FileFingerprint f;
    f.present_ = true;
    f.size_ = bytes.size();
    f.hash_ = hashOn(kOffsetBasis, bytes);
    return f;
}

FileFingerprint FileFingerprint::onDisk(const std::filesystem::path& path) {
    try {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) return {};
        std::ifstream in(path, std::ios::binary);
        if (!in) return {};
        FileFingerprint f;
        f.present_ = true;
        f.hash_ = kOffsetBasis;
        std::array<char, 1 << 16> piece{};
        while (in) {
            in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
            const auto got = static_cast<std::size_t>(in.gcount());
            // The last read falls short and fails the stream, yet gcount still counts its bytes:
            // 70000 bytes come as 65536 and 4464.
            f.hash_ = hashOn(f.hash_, std::span(reinterpret_cast<const std::uint8_t*>(piece.data()), got));
            f.size_ += got;
        }
        // Reaching the end sets eofbit and failbit, not badbit; after a real read error the hash
        // of a part must not pass for the whole.
        if (in.bad()) return {};
        return f;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace torvane
