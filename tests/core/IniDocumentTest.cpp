/*
 * Checks the settings document from both sides: what text the parser accepts or refuses, and what
 * text comes out after parsing or editing. Parsing yields an optional document, empty for text
 * that is refused as a whole, and the written form must parse back to an equal document.
 */
#include "common/IniDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace torvane {
namespace {

TEST(IniDocument, ReadsWhatPeopleWriteAndWritesKeysAsTheyAre) {
    // The input mixes a byte order mark, both line endings, both comment signs and spaces around
    // "=". The literal is split before "2.Check1" because a hex escape takes in every hex digit
    // that follows, and would swallow the 2.
    const auto document = IniDocument::parse(
        "\xEF\xBB\xBF; written by hand\n[hotkeys]\r\nCheck1 = Ctrl+F1\n\n# comment\n"
        "\xE8\xBF\x9B\xE9\x98\xB6" "2.Check1=Ctrl+Shift+PgUp\n[trainer]\nText1=\n[hotkeys]\nCheck2=F5\n");
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(document->value("hotkeys", "Check1"), "Ctrl+F1");
    EXPECT_EQ(document->value("hotkeys", "进阶2.Check1"), "Ctrl+Shift+PgUp");
    EXPECT_EQ(document->value("hotkeys", "Check2"), "F5");  // a section written twice is one
    // A key with nothing after "=" has an empty value, which is distinct from a key that is
    // absent.
    EXPECT_EQ(document->value("trainer", "Text1"), "");
    EXPECT_EQ(document->value("trainer", "Text2"), std::nullopt);
    EXPECT_EQ(document->text(),
              "[hotkeys]\nCheck1=Ctrl+F1\n进阶2.Check1=Ctrl+Shift+PgUp\nCheck2=F5\n\n[trainer]\nText1=\n");
    EXPECT_EQ(IniDocument::parse(document->text()), document);
}

TEST(IniDocument, SetReplacesInPlaceAndRemoveAndClearLeaveTheRest) {
    IniDocument document;
    document.set("a", "x", "1");
    document.set("b", "y", "2");
    document.set("a", "z", "3");
    // Setting x again keeps its place before z; only the value changes from 1 to 4.
    document.set("a", "x", "4");
    EXPECT_EQ(document.text(), "[a]\nx=4\nz=3\n\n[b]\ny=2\n");
    document.remove("a", "x");
    // A section left without entries loses its header in the written text too.
    document.clearSection("b");
    EXPECT_EQ(document.text(), "[a]\nz=3\n");
    EXPECT_TRUE(document.entries("b").empty());
}

class IniDocumentRefuses : public testing::TestWithParam<std::string> {};

TEST_P(IniDocumentRefuses, TextThatIsNoSettingsFile) { EXPECT_FALSE(IniDocument::parse(GetParam()).has_value()); }

// The NUL case passes its length, 8 characters of text and 4 NULs, because a string built from the
// bare literal would stop at the first NUL and be a valid file.
INSTANTIATE_TEST_SUITE_P(Corrupt, IniDocumentRefuses,
                         testing::Values(std::string("[hotkeys]\nCheck1 Ctrl+F1\n"),      // no "="
                                         std::string("Check1=Ctrl+F1\n"),                 // outside every section
                                         std::string("[hotkeys\nCheck1=Ctrl+F1\n"),       // unclosed section
                                         std::string("[hotkeys]\n=Ctrl+F1\n"),            // no key
                                         std::string("[a]\nx=\xFF\xFE\n"),                // not UTF-8
                                         std::string("[a]\nx=1\n\0\0\0\0", 12),           // NUL bytes
                                         std::string("[a]\nx=\xE8\xBF\n")));              // cut-off character

}  // namespace
}  // namespace torvane
