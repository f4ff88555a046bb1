/*
 * Checks the settings image, a byte buffer whose fields lie at fixed offsets and are read and set
 * as numbers. The tests set fields and compare the raw bytes, shorten the buffer until a field
 * lies past its end, and send an image through a file and back.
 */
#include "TempFolder.h"

#include "settings/CfgImage.h"

#include <gtest/gtest.h>

#include <memory>

namespace torvane {
namespace {

// Byte i holds i + 1, so neighbouring bytes differ and a misplaced write shows. Byte 48, for
// example, reads as 49.
std::vector<std::uint8_t> cfgBytes(std::size_t length) {
    std::vector<std::uint8_t> b(length);
    for (std::size_t i = 0; i < length; ++i) b[i] = static_cast<std::uint8_t>(i + 1);
    return b;
}

TEST(CfgImage, WidthsVolumesAndSwitchesAtTheirBytes) {
    CfgImage cfg(cfgBytes(56));
    const auto before = cfg.bytes();
    struct Case {
        CfgField field;
        std::uint32_t value;
        std::vector<std::uint8_t> stored;
    };
    // Width and height take two bytes, low byte first: 1920 = 7 * 256 + 128. A volume takes one
    // byte and keeps the low eight bits, so 256 is stored as 0 and 300 as 44, and setValue still
    // returns true.
    const Case cases[] = {
        {CfgFields::Width, 1024, {0, 4}},  {CfgFields::Width, 1920, {128, 7}}, {CfgFields::Height, 768, {0, 3}},
        {CfgFields::MusicVolume, 255, {255}}, {CfgFields::MusicVolume, 256, {0}}, {CfgFields::FxVolume, 300, {44}},
        {CfgFields::Music, 1, {1}},         {CfgFields::Shadow, 5, {5}},          {CfgFields::VBlank, 0, {0}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(cfg.setValue(c.field, c.value));
        const std::vector<std::uint8_t> got(cfg.bytes().begin() + static_cast<std::ptrdiff_t>(c.field.offset),
                                            cfg.bytes().begin() + static_cast<std::ptrdiff_t>(c.field.end()));
        EXPECT_EQ(got, c.stored) << c.field.key << " " << c.value;
    }
    EXPECT_EQ(cfg.value(CfgFields::Width), 1920);
    // Nothing outside the fields moved, byte 28 included.
    for (std::size_t i = 0; i < before.size(); ++i) {
        // The bytes of the fields set above are exempt; whatever lies between or after them must
        // be as it was.
        const bool inField = std::any_of(cases, std::end(cases), [&](const Case& c) {
            return i >= c.field.offset && i < c.field.end();
        });
        if (!inField) {
            EXPECT_EQ(cfg.bytes()[i], before[i]) << "byte " << i;
        }
    }
}

TEST(CfgImage, ShortFilesHaveNoFieldsPastTheirEnd) {
    // 50 to 52 bytes lack the music switch at 52; 53 bytes hold it. Each image lives in a
    // buffer of exactly its length only through the vector, so check the size never grows.
    for (const std::size_t length : {50u, 51u, 52u, 53u}) {
        CfgImage cfg(cfgBytes(length));
        const bool hasMusic = length > 52;
        EXPECT_EQ(cfg.has(CfgFields::Music), hasMusic) << length;
        EXPECT_EQ(cfg.value(CfgFields::Music).has_value(), hasMusic) << length;
        // Setting a field past the end returns false instead of lengthening the buffer, and the
        // bytes stay as they were.
        EXPECT_EQ(cfg.setValue(CfgFields::Music, 1), hasMusic) << length;
        EXPECT_EQ(cfg.value(CfgFields::Sound), 49) << length;  // byte 48 is there in all of them
        EXPECT_EQ(cfg.size(), length);
        if (!hasMusic) {
            EXPECT_EQ(cfg.bytes(), cfgBytes(length)) << length;
        }
    }
}

TEST(CfgImage, LoadAndSaveRoundTrip) {
    test::TempFolder folder;
    const auto path = folder.write("State of War.cfg", cfgBytes(51));
    auto loaded = CfgImage::load(path);
    ASSERT_TRUE(loaded.ok());
    loaded.value.setValue(CfgFields::Mouse, 10);
    ASSERT_TRUE(loaded.value.save(path).ok());
    const auto once = test::TempFolder::read(path);
    ASSERT_TRUE(loaded.value.save(path).ok());
    EXPECT_EQ(test::TempFolder::read(path), once);  // saving twice writes the same file
    EXPECT_EQ(once.size(), 51u);
    EXPECT_EQ(once[8], 10);

    // One byte more is the shortest image used above; at 49 bytes load reports TooSmall.
    EXPECT_EQ(CfgImage::load(folder.write("short.cfg", cfgBytes(49))).status.error, FileError::TooSmall);
}

}  // namespace
}  // namespace torvane
