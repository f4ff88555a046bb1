/*
 * Loads a font face from a mapped file and draws text with it, one glyph at a time. Text is
 * decoded to code points, each glyph is rasterised at its first use for a size and kept, and a pen
 * moves on by the glyph's advance. Measuring, drawing and centring share these kept glyphs, so
 * even the const methods change the object. stb_truetype reads the mapped bytes whenever a new
 * glyph is needed, so the mapping lives as long as the font.
 */
#include "common/PictureFont.h"

#include "common/SystemFonts.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>

namespace torvane {

// The chosen face and its vertical metrics in font units, which become pixels only through
// scale(). The info points into the mapped file and owns none of it.
struct PictureFont::Face {
    stbtt_fontinfo info{};
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
};

namespace {

// Whether the face's family name (name 1, Windows platform, UTF-16 big-endian) is `family`.
bool hasFamily(const stbtt_fontinfo& info, std::string_view family) {
    int length = 0;
    const char* name = stbtt_GetFontNameString(&info, &length, STBTT_PLATFORM_ID_MICROSOFT, STBTT_MS_EID_UNICODE_BMP,
                                               STBTT_MS_LANG_ENGLISH, 1);
    // The name's length is in bytes, two for each UTF-16 unit: a family of 5 letters must give 10.
    if (name == nullptr || static_cast<std::size_t>(length) != family.size() * 2) return false;
    for (std::size_t i = 0; i < family.size(); ++i)
        if (name[2 * i] != 0 || name[2 * i + 1] != family[i]) return false;
    return true;
}

}  // namespace

PictureFont::PictureFont() : face_(std::make_unique<Face>()) {}
// Defined here because unique_ptr needs the complete Face to delete it.
PictureFont::~PictureFont() = default;

std::unique_ptr<PictureFont> PictureFont::load(const std::filesystem::path& path, std::string_view family) {
    // Font files of some tens of megabytes are usual for Chinese; more is no font of ours.
    LoadResult<MappedFile> mapped = MappedFile::open(path, {12, 256u * 1024 * 1024});
    if (!mapped.ok()) return nullptr;
    std::unique_ptr<PictureFont> font(new PictureFont());
    font->path_ = path;
    font->file_ = std::move(mapped.value);
    // Taken after the move, from the member that keeps the mapping, since info holds on to this
    // pointer.
    const unsigned char* data = font->file_.bytes().data();
    const int faces = stbtt_GetNumberOfFonts(data);
    bool any = false;
    for (int i = 0; i < faces; ++i) {
        const int offset = stbtt_GetFontOffsetForIndex(data, i);
        stbtt_fontinfo info{};
        if (offset < 0 || !stbtt_InitFont(&info, data, offset)) continue;
        const bool wanted = hasFamily(info, family);
        // With usable faces 0, 1 and 2 and the family at 2, face 0 is stored first, 1 is passed
        // over and 2 replaces it.
        if (!any || wanted) font->face_->info = info;  // the first face unless the family comes
        any = true;
        if (wanted) break;
    }
    if (!any) return nullptr;
    stbtt_GetFontVMetrics(&font->face_->info, &font->face_->ascent, &font->face_->descent, &font->face_->lineGap);
    return font;
}

std::unique_ptr<PictureFont> PictureFont::loadChinese() {
    for (const FontFileCandidate& candidate : chineseFontCandidates()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(candidate.path, ec)) continue;
        // A candidate that exists but does not load is skipped, and the next one is tried.
        if (auto font = load(candidate.path, candidate.family)) return font;
    }
    return nullptr;
}

float PictureFont::scale(int size) const { return stbtt_ScaleForMappingEmToPixels(&face_->info, static_cast<float>(size)); }

int PictureFont::ascent(int size) const { return static_cast<int>(std::lround(static_cast<float>(face_->ascent) * scale(size))); }

int PictureFont::lineHeight(int size) const {
    // The descent is normally negative, so subtracting it adds the part below the baseline: 880 -
    // (-120) + 0 is 1000 units, or 20 pixels at a scale of 0.02.
    return static_cast<int>(std::lround(static_cast<float>(face_->ascent - face_->descent + face_->lineGap) * scale(size)));
}

const PictureFont::Glyph& PictureFont::glyph(char32_t codepoint, int size) const {
    // The code point sits above the low 16 bits, which hold the size: 'A' at size 16 gives
    // 0x410010. Sizes from 0 to 65535 therefore get separate entries.
    const std::uint64_t key = (static_cast<std::uint64_t>(codepoint) << 16) | static_cast<std::uint16_t>(size);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    Glyph g;
    const float s = scale(size);
    // A character the font lacks gives index 0, the font's glyph for missing characters, so it
    // still draws and advances.
    const int index = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face_->info, index, &advance, &bearing);
    g.advance = static_cast<float>(advance) * s;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* bitmap = stbtt_GetGlyphBitmap(&face_->info, s, s, index, &w, &h, &xoff, &yoff);
    // A glyph without ink, such as a space, has no bitmap; it is kept with a zero size and its
    // advance.
    if (bitmap != nullptr) {
        g.left = xoff;
        g.top = yoff;
        g.width = w;
        g.height = h;
        g.coverage.assign(bitmap, bitmap + static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        stbtt_FreeBitmap(bitmap, nullptr);
    }
    // References to the elements of an unordered_map survive later insertions, so the caller's
    // glyph stays valid as others are added.
    return glyphs_.emplace(key, std::move(g)).first->second;
}

int PictureFont::textWidth(std::string_view utf8, int size) const {
    float pen = 0;
    for (const char32_t c : decodeUtf8(utf8)) pen += glyph(c, size).advance;
    return static_cast<int>(std::ceil(pen));
}

void PictureFont::drawAt(RgbaImage& image, int x, int baseline, const std::u32string& text, int size, Rgb colour) const {
    // The pen keeps its fraction and only each glyph's position is rounded, so errors do not add
    // up: advances of 7.4 put glyphs at 0, 7 and 15, not 14.
    float pen = static_cast<float>(x);
    for (const char32_t c : text) {
        const Glyph& g = glyph(c, size);
        const int left = static_cast<int>(std::lround(pen)) + g.left;
        for (int row = 0; row < g.height; ++row)
            for (int column = 0; column < g.width; ++column)
                image.blendPixel(left + column, baseline + g.top + row, colour,
                                 g.coverage[static_cast<std::size_t>(row * g.width + column)]);
        pen += g.advance;
    }
}

int PictureFont::draw(RgbaImage& image, int x, int top, std::string_view utf8, int size, Rgb colour) const {
    drawAt(image, x, top + ascent(size), decodeUtf8(utf8), size, colour);
    return x + textWidth(utf8, size);
}

void PictureFont::drawCentred(RgbaImage& image, PixelRect box, std::string_view utf8, int size, Rgb colour) const {
    const std::u32string text = decodeUtf8(utf8);
    int inkLeft = 0, inkRight = 0, inkTop = 0, inkBottom = 0;
    bool any = false;
    float pen = 0;
    for (const char32_t c : text) {
        const Glyph& g = glyph(c, size);
        // Glyphs without ink move the pen but do not widen the box, so spaces at the ends do not
        // shift the centring.
        if (g.width > 0 && g.height > 0) {
            const int left = static_cast<int>(std::lround(pen)) + g.left;
            inkLeft = any ? std::min(inkLeft, left) : left;
            inkRight = any ? std::max(inkRight, left + g.width) : left + g.width;
            inkTop = any ? std::min(inkTop, g.top) : g.top;
            inkBottom = any ? std::max(inkBottom, g.top + g.height) : g.top + g.height;
            any = true;
        }
        pen += g.advance;
    }
    if (!any) return;
    // Subtracting inkLeft makes the ink, not the pen, start at the centred place: in a box at 0 of
    // width 40, ink from 2 to 12 gives x = 15 - 2 = 13 and covers 15 to 25.
    const int x = box.x + (box.width - (inkRight - inkLeft)) / 2 - inkLeft;
    const int baseline = box.y + (box.height - (inkBottom - inkTop)) / 2 - inkTop;
    drawAt(image, x, baseline, text, size, colour);
}

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = byte(i);
        // The number of continuation bytes, read from the lead byte's high bits; -1 marks a byte
        // that cannot lead. 0xC3 0xA9 has one, and 3 << 6 | 0x29 gives U+00E9.
        const int more = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        char32_t c = more == 0 ? lead : more == 1 ? lead & 0x1Fu : more == 2 ? lead & 0x0Fu : lead & 0x07u;
        // The last continuation byte must lie inside the text, so a sequence cut off at the end is
        // never read past it.
        bool valid = more >= 0 && i + static_cast<std::size_t>(more) < utf8.size();
        for (int k = 1; valid && k <= more; ++k) {
            const unsigned char next = byte(i + static_cast<std::size_t>(k));
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3Fu);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            // Only one byte is skipped, so a good character right after a broken lead is kept:
            // 0xC3 0x41 gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(more) + 1;
    }
    return out;
}

}  // namespace torvane
