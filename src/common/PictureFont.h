#pragma once

#include "common/MappedFile.h"
#include "common/RgbaImage.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace torvane {

// A font for the texts of the pictures the program draws (stb_truetype): it measures and
// draws UTF-8 text, antialiased, into an RgbaImage, the same on every system for the same font
// file. Sizes are em sizes in pixels. Drawn glyphs are kept for the next text, so a font is
// used by one thread at a time.
class PictureFont {
public:
    // Reads a font file (TrueType or OpenType, one face or a collection, from which the face of
    // `family` is taken, else the first). Nothing when the file cannot be read or holds no font.
    static std::unique_ptr<PictureFont> load(const std::filesystem::path& path, std::string_view family);
    // The first font with Chinese characters that this system has (chineseFontCandidates), or
    // nothing when it has none.
    static std::unique_ptr<PictureFont> loadChinese();

    PictureFont(const PictureFont&) = delete;
    PictureFont& operator=(const PictureFont&) = delete;
    ~PictureFont();

    const std::filesystem::path& path() const { return path_; }

    int ascent(int size) const;      // from the top of a line to its baseline
    int lineHeight(int size) const;  // from one line's top to the next's
    int textWidth(std::string_view utf8, int size) const;
    // Draws the text with the top of its line at `top`, starting at `x`; returns where it ends.
    int draw(RgbaImage& image, int x, int top, std::string_view utf8, int size, Rgb colour) const;
    // Draws the text with the box of its ink (what it covers) centred in `box`.
    void drawCentred(RgbaImage& image, PixelRect box, std::string_view utf8, int size, Rgb colour) const;

private:
    struct Glyph {
        int left = 0;  // from the pen to the bitmap's left edge
        int top = 0;   // from the baseline to the bitmap's top edge (negative: above)
        int width = 0;
        int height = 0;
        float advance = 0;
        std::vector<std::uint8_t> coverage;
    };
    struct Face;

    PictureFont();
    void drawAt(RgbaImage& image, int x, int baseline, const std::u32string& text, int size, Rgb colour) const;
    const Glyph& glyph(char32_t codepoint, int size) const;
    float scale(int size) const;

    std::filesystem::path path_;
    MappedFile file_;  // read as glyphs are drawn
    std::unique_ptr<Face> face_;
    mutable std::unordered_map<std::uint64_t, Glyph> glyphs_;
};

// The code points of UTF-8 text; a byte that starts no valid sequence gives U+FFFD.
std::u32string decodeUtf8(std::string_view utf8);

}  // namespace torvane
