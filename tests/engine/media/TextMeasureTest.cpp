/*
 * Checks the measuring of text: where lines break, how large the block becomes and what happens
 * when a font cannot be used. Labels are created from TrueType, bitmap and atlas fonts, and their
 * lines and sizes are compared with sums of known advances. A missing or damaged font still gives
 * a label with a usable size. Damaged TrueType files are built byte by byte by a helper and
 * written to the writable directory.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/LabelAtlas.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "tests/engine/media/MediaTest.h"

namespace varn::test {
namespace {

class TextMeasureTest : public MediaTest {};

std::vector<std::string> linesOf(const engine::Label& label) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < label.getLineCount(); ++i) lines.push_back(label.getLine(i));
    return lines;
}

// The packaged TrueType font is a placeholder without glyphs: at size 20 every character (Latin or
// Cyrillic) advances 10 and a line is 24 high.
TEST_F(TextMeasureTest, TrueTypeTextWrapsAtSpacesInLatinAndCyrillic) {
    struct Case {
        const char* name;
        const char* text;
        float width;
        std::vector<std::string> lines;
        engine::Size textSize;
    };
    // Width 0 means no box. "Привет" is 6 characters, so its 60 just fits the box of 60; counting
    // UTF-8 bytes would give 12. A word wider than its box is cut at the box: 13 characters at 5 a
    // line give 5, 5 and 3, three lines of 24, so 72 high.
    const Case kCases[] = {
        {"latin, no box", "Hello world", 0, {"Hello world"}, {110, 24}},
        {"latin, wrapped", "Hello world", 60, {"Hello", "world"}, {50, 48}},
        {"cyrillic, wrapped", "Привет мир", 60, {"Привет", "мир"}, {60, 48}},
        {"cyrillic word longer than the box", "Превосходство", 50, {"Прево", "сходс", "тво"}, {50, 72}},
        {"line breaks kept", "Раунд\n7", 0, {"Раунд", "7"}, {50, 48}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto* label = engine::LabelTTF::create(c.text, "fonts/Play-Regular.ttf", 20, engine::Size(c.width, 0),
                                               engine::TextHAlignment::CENTER);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(linesOf(*label), c.lines);
        EXPECT_EQ(label->getTextSize(), c.textSize);
        // With a box the content is as wide as the box, even if the text is narrower; without one
        // it is as wide as the text.
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.width > 0 ? c.width : c.textSize.width);
    }
}

TEST_F(TextMeasureTest, BitmapFontsUseTheirOwnAdvances) {
    // "fonts/play_20_0.fnt": line 25, most glyphs 11, "%" 16, space 5, "Ш" 17.
    auto* percent = engine::LabelBMFont::create("0%", "fonts/play_20_0.fnt");
    ASSERT_NE(percent, nullptr);
    // "0" is 11 and "%" is 16, so 27 wide on one line of 25.
    EXPECT_EQ(percent->getContentSize(), engine::Size(27, 25));
    auto* wrapped = engine::LabelBMFont::create("Шаг вперёд", "fonts/play_20_0.fnt", 70);
    ASSERT_NE(wrapped, nullptr);
    // On one line the text would need 39 + 5 + 66 = 110, more than 70. After the break at the
    // space the wider line is "вперёд", 6 times 11 = 66, and two lines of 25 make 50.
    EXPECT_EQ(linesOf(*wrapped), (std::vector<std::string>{"Шаг", "вперёд"}));
    EXPECT_EQ(wrapped->getTextSize(), engine::Size(66, 50));
}

TEST_F(TextMeasureTest, AtlasLabelsAreAGridAndMissingFontsStillMeasure) {
    auto* atlas = engine::LabelAtlas::create("120", "fonts/play_100_atlas_bold.png", 70, 100, '0');
    ASSERT_NE(atlas, nullptr);
    // Three characters in cells of 70 x 100 make 210 x 100.
    EXPECT_EQ(atlas->getContentSize(), engine::Size(210, 100));

    auto* missing = engine::LabelBMFont::create("abc", "fonts/none.fnt");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(logContains("fonts/none.fnt"));
    EXPECT_GT(missing->getContentSize().width, 0);
}

// Big-endian bytes of a font file: a table directory of `count` records, then the records given.
std::string fontDirectory(uint16_t count,
                          const std::vector<std::pair<std::string, std::pair<uint32_t, uint32_t>>>& tables) {
    std::string bytes;
    // Appends the lowest width bytes of value, the most significant first: put(1, 2) gives 00 01.
    auto put = [&bytes](uint32_t value, int width) {
        for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
            bytes += static_cast<char>((value >> shift) & 0xff);
    };
    put(0x00010000, 4);
    put(count, 2);
    bytes.append(6, '\0');  // search range, entry selector, range shift
    for (const auto& [tag, extent] : tables) {
        // A record is a tag of exactly four characters, a checksum left at 0, then the table's
        // offset and length, 16 bytes in all.
        bytes += tag;
        put(0, 4);
        put(extent.first, 4);
        put(extent.second, 4);
    }
    // Pads the file to at least 128 bytes and never shortens it. The cases below rely on that size
    // to place tables inside or beyond the end.
    bytes.resize(std::max<size_t>(bytes.size(), 128), '\0');
    return bytes;
}

// A damaged font file is no font: its labels are measured with the fixed metrics (advance 10 at
// size 20), and nothing is read past its bytes.
TEST_F(TextMeasureTest, ADamagedFontFileIsMeasuredWithFixedMetrics) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // 65535 records of 16 bytes cannot fit in 128. An offset of 0x7ffffff0 plus 64 exceeds a
    // signed 32-bit number, so the sum must not be formed in one. 100 + 1000 starts inside the
    // file and ends outside it. The 8-byte "head" lies wholly inside the file but is shorter than
    // the table's fixed fields.
    const Case kCases[] = {
        {"directory longer than the file", fontDirectory(0xffff, {})},
        {"table past the end", fontDirectory(1, {{"cmap", {0x7ffffff0, 64}}})},
        {"table running over the end", fontDirectory(1, {{"cmap", {100, 1000}}})},
        {"head too short for its fields", fontDirectory(1, {{"head", {32, 8}}})},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own file name, so no label can be measured with a font remembered
        // from an earlier case.
        std::string path = writableDir().write(std::string("damaged-") + c.name + ".ttf", c.bytes);
        auto* label = engine::LabelTTF::create("Hello", path, 20);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getTextSize(), engine::Size(50, 24));
    }
}

}  // namespace
}  // namespace varn::test
