#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "swf/movie_definition_sub.h"
#include "swf/shape/ShapeBytes.h"
#include "swf/shape/shape_character_def.h"
#include "swf/tag_loader.h"
#include "swf/text/font.h"
#include "swf/text/font_tag_loaders.h"
#include "SwfWriter/SwfFontOutlines.h"

namespace font_test {

using gameswf::character_def;
using gameswf::font;
using gameswf::smart_ptr;
using shape_test::BitWriter;
using shape_test::TagStream;

namespace {

// What the font tags need of a movie: its fonts and characters, its version
// and whether glyph outlines are loaded.
class FontTestMovie : public gameswf::movie_definition_sub {
public:
    FontTestMovie(int version, int shape_mode)
        : gameswf::movie_definition_sub(gameswf::weak_ptr<gameswf::player>())
        , version_(version)
        , shape_mode_(shape_mode)
    {
    }
    int swf_version() const override { return version_; }
    int get_font_shape_mode() const override { return shape_mode_; }
    void define_font(int id, character_def* f) override { fonts[id] = f; }
    character_def* lookup_font(int id) override
    {
        auto it = fonts.find(id);
        return it == fonts.end() ? nullptr : it->second.get();
    }
    character_def* lookup_character(int id) override
    {
        auto it = characters.find(id);
        return it == characters.end() ? nullptr : it->second.get();
    }
    font* fontAt(int id)
    {
        character_def* c = lookup_font(id);
        return c != nullptr && c->is_instance_of(character_def::FONT) ? static_cast<font*>(c) : nullptr;
    }

    std::map<int, smart_ptr<character_def>> fonts;
    std::map<int, smart_ptr<character_def>> characters;

private:
    int version_;
    int shape_mode_;
};

class SettingsRecorder : public character_def {
public:
    SettingsRecorder()
        : character_def(gameswf::weak_ptr<gameswf::player>())
    {
    }
    void read_text_settings(gameswf::swf_stream* in, int tag_code) override
    {
        code = tag_code;
        first_byte = in->read_u8();
    }
    int code = 0;
    int first_byte = -1;
};

// A glyph outline (no style arrays): a size x size square filled with fill 1.
std::vector<uint8_t> glyphSquare(int size)
{
    BitWriter w;
    w.bits(1, 4).bits(0, 4);
    w.bits(0, 1).bits(0x03, 5).bits(20, 5).sbits(0, 20).sbits(0, 20).bits(1, 1);
    w.hLineBy(size).vLineBy(size).hLineBy(-size).vLineBy(-size).endShape();
    return w.bytes();
}

void runFontTag(FontTestMovie* movie, int code, const std::vector<uint8_t>& payload)
{
    TagStream tag(code, payload);
    gameswf::tag_loader loader = nullptr;
    switch (code) {
    case 10:
    case 48:
    case 75:
        loader = gameswf::define_font_loader;
        break;
    case 13:
    case 62:
        loader = gameswf::define_font_info_loader;
        break;
    case 73:
        loader = gameswf::define_font_align_zones_loader;
        break;
    case 74:
        loader = gameswf::csm_text_settings_loader;
        break;
    default:
        loader = gameswf::define_font_name_loader;
        break;
    }
    loader(tag.in(), code, movie);
}

struct Font2Options {
    int flags = 0x80; // has layout
    bool wide_offsets = false;
    bool wide_codes = false;
    int glyphs = 2;
    int code_table_shift = 0; // moves the code table offset off the glyphs' end
    std::vector<std::pair<std::pair<int, int>, int>> kerning;
};

// DefineFont2 payload of squares of 100, 200, ... units for codes 'A', 'B', ...
std::vector<uint8_t> defineFont2(int id, const Font2Options& o)
{
    const int flags = o.flags | (o.wide_offsets ? 0x08 : 0) | (o.wide_codes ? 0x04 : 0);
    std::vector<std::vector<uint8_t>> shapes;
    for (int i = 0; i < o.glyphs; ++i) {
        shapes.push_back(glyphSquare(100 * (i + 1)));
    }
    const int offset_bytes = o.wide_offsets ? 4 : 2;
    std::vector<uint32_t> offsets;
    uint32_t at = uint32_t((o.glyphs + 1) * offset_bytes);
    for (const auto& s : shapes) {
        offsets.push_back(at);
        at += uint32_t(s.size());
    }
    BitWriter w;
    w.u16(uint32_t(id)).u8(uint32_t(flags)).u8(0).u8(4);
    for (char c : std::string("Mono")) {
        w.u8(uint32_t(c));
    }
    w.u16(uint32_t(o.glyphs));
    for (uint32_t off : offsets) {
        o.wide_offsets ? w.u32(off) : w.u16(off);
    }
    const uint32_t code_table = uint32_t(int(at) + o.code_table_shift);
    o.wide_offsets ? w.u32(code_table) : w.u16(code_table);
    for (const auto& s : shapes) {
        w.append(s);
    }
    for (int i = 0; i < o.glyphs; ++i) {
        o.wide_codes ? w.u16(uint32_t(0x100 + 'A' + i)) : w.u8(uint32_t('A' + i));
    }
    if (flags & 0x80) {
        w.u16(900).u16(uint32_t(-200) & 0xFFFF).u16(50);
        for (int i = 0; i < o.glyphs; ++i) {
            w.u16(uint32_t(300 + i));
        }
        for (int i = 0; i < o.glyphs; ++i) {
            w.rect(0, 100, 0, 100);
        }
        w.u16(uint32_t(o.kerning.size()));
        for (const auto& k : o.kerning) {
            if (o.wide_codes) {
                w.u16(uint32_t(k.first.first)).u16(uint32_t(k.first.second));
            } else {
                w.u8(uint32_t(k.first.first)).u8(uint32_t(k.first.second));
            }
            w.u16(uint32_t(k.second) & 0xFFFF);
        }
    }
    return w.bytes();
}

} // namespace

TEST(FontTags, DefineFontReadsGlyphOutlines)
{
    // Offsets: 4 (two entries), then the two glyphs.
    const std::vector<uint8_t> g1 = glyphSquare(100);
    const std::vector<uint8_t> g2 = glyphSquare(300);
    BitWriter w;
    w.u16(7).u16(4).u16(uint32_t(4 + g1.size())).append(g1).append(g2);
    smart_ptr<FontTestMovie> movie = new FontTestMovie(6, 0);
    runFontTag(movie.get(), 10, w.bytes());
    font* f = movie->fontAt(7);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->is_instance_of(9));
    EXPECT_TRUE(f->is_instance_of(18));
    EXPECT_FALSE(f->is_instance_of(7));
    EXPECT_EQ(f->name.str(), "Times New Roman");
    EXPECT_EQ(f->units_per_em(), 1024);
    ASSERT_EQ(f->glyphs.size(), 2u);
    ASSERT_NE(f->glyph_shape(1), nullptr);
    EXPECT_EQ(f->glyph_shape(1)->paths.size(), 1u);
    EXPECT_EQ(f->glyph_shape(1)->paths[0].edges.size(), 4u);
    EXPECT_FLOAT_EQ(gameswf::compute_path_bounds(f->glyph_shape(1)->paths).m_x_max, 300);
    EXPECT_FLOAT_EQ(gameswf::compute_path_bounds(f->glyph_shape(0)->paths).m_x_max, 100);
    EXPECT_EQ(f->glyph_shape(2), nullptr);
    EXPECT_TRUE(f->code_table.empty());

    // A first offset of 0: a font without glyphs.
    BitWriter empty;
    empty.u16(8).u16(0);
    runFontTag(movie.get(), 10, empty.bytes());
    ASSERT_NE(movie->fontAt(8), nullptr);
    EXPECT_TRUE(movie->fontAt(8)->glyphs.empty());
}

TEST(FontTags, DefineFont2TablesAndLayout)
{
    for (bool wide : {false, true}) {
        Font2Options o;
        o.flags = 0x80 | 0x02 | 0x01 | 0x40;
        o.wide_offsets = wide;
        o.wide_codes = wide;
        const int a = wide ? 0x141 : 'A';
        const int b = wide ? 0x142 : 'B';
        o.kerning = {{{a, b}, 10}, {{b, a}, 7}, {{a, b}, -5}};
        smart_ptr<FontTestMovie> movie = new FontTestMovie(8, 0);
        runFontTag(movie.get(), wide ? 75 : 48, defineFont2(3, o));
        font* f = movie->fontAt(3);
        ASSERT_NE(f, nullptr) << wide;
        EXPECT_EQ(f->name.str(), "Mono");
        EXPECT_TRUE(f->bold && f->italic && f->shift_jis);
        EXPECT_FALSE(f->small_text || f->ansi);
        EXPECT_EQ(f->wide_codes, wide);
        EXPECT_EQ(f->units_per_em(), 20480);
        ASSERT_EQ(f->glyphs.size(), 2u);
        EXPECT_NE(f->glyph_shape(0), nullptr);
        EXPECT_NE(f->glyph_shape(1), nullptr);
        EXPECT_EQ(f->glyph_index(uint16_t(a)), 0);
        EXPECT_EQ(f->glyph_index(uint16_t(b)), 1);
        EXPECT_EQ(f->glyph_index('Z'), -1);
        EXPECT_FLOAT_EQ(f->ascent, 900);
        EXPECT_FLOAT_EQ(f->descent, -200);
        EXPECT_FLOAT_EQ(f->leading, 50);
        ASSERT_EQ(f->advance_table.size(), 2u);
        EXPECT_FLOAT_EQ(f->advance_table[1], 301);
        // A pair given twice keeps its last adjustment.
        EXPECT_FLOAT_EQ(f->kerning_adjustment(uint16_t(a), uint16_t(b)), -5);
        EXPECT_FLOAT_EQ(f->kerning_adjustment(uint16_t(b), uint16_t(a)), 7);
        EXPECT_FLOAT_EQ(f->kerning_adjustment(uint16_t(a), uint16_t(a)), 0);
    }
}

TEST(FontTags, DefineFont2WithoutOutlinesOrOutOfStep)
{
    // Outlines not loaded: empty glyph entries, codes and layout still read.
    {
        smart_ptr<FontTestMovie> movie = new FontTestMovie(6, 1);
        runFontTag(movie.get(), 48, defineFont2(4, Font2Options()));
        font* f = movie->fontAt(4);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->glyphs.size(), 2u);
        EXPECT_EQ(f->glyph_shape(0), nullptr);
        EXPECT_EQ(f->glyph_index('B'), 1);
        EXPECT_EQ(f->advance_table.size(), 2u);
    }
    // Glyph data that do not end at the code table: no codes, no layout.
    {
        Font2Options o;
        o.code_table_shift = 1;
        smart_ptr<FontTestMovie> movie = new FontTestMovie(6, 0);
        runFontTag(movie.get(), 48, defineFont2(5, o));
        font* f = movie->fontAt(5);
        ASSERT_NE(f, nullptr);
        EXPECT_NE(f->glyph_shape(1), nullptr);
        EXPECT_TRUE(f->code_table.empty());
        EXPECT_TRUE(f->advance_table.empty());
    }
    // With outlines not loaded, a code table offset past the tag's end.
    {
        Font2Options o;
        o.code_table_shift = 5000;
        smart_ptr<FontTestMovie> movie = new FontTestMovie(6, 1);
        runFontTag(movie.get(), 48, defineFont2(6, o));
        ASSERT_NE(movie->fontAt(6), nullptr);
        EXPECT_TRUE(movie->fontAt(6)->code_table.empty());
    }
}

TEST(FontTags, InfoZonesAndNameChangeRegisteredFonts)
{
    smart_ptr<FontTestMovie> movie = new FontTestMovie(8, 0);
    Font2Options o;
    o.flags = 0x80 | 0x01 | 0x02; // bold italic
    runFontTag(movie.get(), 48, defineFont2(9, o));
    font* f = movie->fontAt(9);
    ASSERT_NE(f, nullptr);

    // DefineFontInfo2 with flags 0x05: italic and wide codes only; 16-bit codes.
    BitWriter info;
    info.u16(9).u8(5);
    for (char c : std::string("Serif")) {
        info.u8(uint32_t(c));
    }
    info.u8(0x05).u8(1).u16(0x4E2D).u16(0x6587);
    runFontTag(movie.get(), 62, info.bytes());
    EXPECT_EQ(f->name.str(), "Serif");
    EXPECT_TRUE(f->italic && f->wide_codes);
    EXPECT_FALSE(f->bold || f->ansi || f->small_text || f->shift_jis);
    EXPECT_EQ(f->glyph_index(0x4E2D), 0);
    EXPECT_EQ(f->glyph_index(0x6587), 1);

    // Alignment zones: 0x3C00 is 1.0, 0xBC00 is -1.0; the masks follow.
    BitWriter zones;
    zones.u16(9).u8(0x80);
    zones.u8(2).u16(0x3C00).u16(0xBC00).u16(0x4000).u16(0).u8(0x01);
    zones.u8(0).u8(0x02);
    runFontTag(movie.get(), 73, zones.bytes());
    EXPECT_EQ(f->csm_table_hint, 2);
    ASSERT_EQ(f->zone_table.size(), 2u);
    ASSERT_EQ(f->zone_table[0].zones.size(), 2u);
    EXPECT_FLOAT_EQ(f->zone_table[0].zones[0].coordinate, 1.0f);
    EXPECT_FLOAT_EQ(f->zone_table[0].zones[0].range, -1.0f);
    EXPECT_FLOAT_EQ(f->zone_table[0].zones[1].coordinate, 2.0f);
    EXPECT_FLOAT_EQ(f->zone_table[0].zones[1].range, 0.0f);
    EXPECT_TRUE(f->zone_table[0].mask_x);
    EXPECT_FALSE(f->zone_table[0].mask_y);
    EXPECT_TRUE(f->zone_table[1].mask_y);
    EXPECT_TRUE(f->zone_table[1].zones.empty());

    // DefineFontName: the name, and neither bold nor italic.
    f->bold = true;
    BitWriter name;
    name.u16(9);
    name.append({'S', 'a', 'n', 's', 0, '(', 'c', ')', 0});
    runFontTag(movie.get(), 88, name.bytes());
    EXPECT_EQ(f->name.str(), "Sans");
    EXPECT_FALSE(f->bold || f->italic);

    // Tags naming fonts or texts that do not exist are skipped.
    BitWriter other;
    other.u16(77).u8(0).u8(0);
    for (int code : {13, 62, 73, 74, 88}) {
        runFontTag(movie.get(), code, other.bytes());
    }
    EXPECT_EQ(movie->fonts.size(), 1u);
    EXPECT_EQ(f->name.str(), "Sans");
}

TEST(FontTags, TextSettingsGoToTheTextDefinition)
{
    smart_ptr<FontTestMovie> movie = new FontTestMovie(8, 0);
    smart_ptr<SettingsRecorder> text = new SettingsRecorder();
    movie->characters[12] = text.get();
    BitWriter w;
    w.u16(12).u8(0x48);
    runFontTag(movie.get(), 74, w.bytes());
    EXPECT_EQ(text->code, 74);
    EXPECT_EQ(text->first_byte, 0x48);
}

TEST(FontTags, ZoneFloats)
{
    const std::pair<uint16_t, float> cases[] = {
        {0x3C00, 1.0f}, {0xBC00, -1.0f}, {0x4000, 2.0f}, {0x3800, 0.5f}, {0x0000, 0.0f}, {0x3E00, 1.5f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(gameswf::font_zone_float(c.first), c.second) << c.first;
    }
    // Exponent 31 stays finite (no infinities from a damaged tag).
    EXPECT_TRUE(std::isfinite(gameswf::font_zone_float(0x7C00)));
}

TEST(FontTags, DamagedTagsKeepWhatWasRead)
{
    // Truncations of a good DefineFont2 at every length: each still
    // registers a font whose tables never claim more than was there.
    const std::vector<uint8_t> good = defineFont2(2, Font2Options());
    for (size_t n = 2; n <= good.size(); ++n) {
        smart_ptr<FontTestMovie> movie = new FontTestMovie(6, 0);
        runFontTag(movie.get(), 48, std::vector<uint8_t>(good.begin(), good.begin() + std::ptrdiff_t(n)));
        font* f = movie->fontAt(2);
        ASSERT_NE(f, nullptr) << n;
        EXPECT_LE(f->glyphs.size(), 2u);
        EXPECT_LE(f->advance_table.size(), f->glyphs.size());
    }
    // A DefineFont whose offsets all point at one glyph shares it; offsets
    // that run backwards or past the tag end the glyphs there.
    {
        const std::vector<uint8_t> g = glyphSquare(50);
        BitWriter w;
        w.u16(1).u16(2000);
        for (int i = 1; i < 1000; ++i) {
            w.u16(2000);
        }
        w.append(g);
        smart_ptr<FontTestMovie> movie = new FontTestMovie(6, 0);
        runFontTag(movie.get(), 10, w.bytes());
        font* f = movie->fontAt(1);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->glyphs.size(), 1000u);
        EXPECT_NE(f->glyph_shape(0), nullptr);
        EXPECT_EQ(f->glyph_shape(999), f->glyph_shape(0));
    }
    {
        const std::vector<uint8_t> g = glyphSquare(50);
        BitWriter w;
        w.u16(1).u16(6).u16(uint32_t(6 + g.size())).u16(6).append(g).append(g);
        smart_ptr<FontTestMovie> movie = new FontTestMovie(6, 0);
        runFontTag(movie.get(), 10, w.bytes());
        font* f = movie->fontAt(1);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->glyphs.size(), 3u);
        EXPECT_NE(f->glyph_shape(1), nullptr);
        EXPECT_EQ(f->glyph_shape(2), nullptr) << "an offset running backwards ends the glyphs";
    }
    {
        BitWriter w;
        w.u16(1).u16(0xFFFE); // 32767 glyphs claimed, two bytes given
        smart_ptr<FontTestMovie> movie = new FontTestMovie(6, 0);
        runFontTag(movie.get(), 10, w.bytes());
        ASSERT_NE(movie->fontAt(1), nullptr);
        EXPECT_TRUE(movie->fontAt(1)->glyphs.empty());
    }
    // Zones for more glyphs than the tag holds.
    {
        smart_ptr<FontTestMovie> movie = new FontTestMovie(6, 0);
        runFontTag(movie.get(), 48, defineFont2(2, Font2Options()));
        BitWriter zones;
        zones.u16(2).u8(0).u8(200).u16(0x3C00);
        runFontTag(movie.get(), 73, zones.bytes());
        EXPECT_TRUE(movie->fontAt(2)->zone_table.empty());
    }
}

TEST(FontTags, SeededMutationsStayInsideTheirTags)
{
    // Byte flips, truncations and appended garbage on every font tag: each
    // loader ends, every glyph outline it keeps is a finished shape, and the
    // tables stay within the glyph count.
    Font2Options wide;
    wide.wide_offsets = true;
    wide.wide_codes = true;
    wide.kerning = {{{0x141, 0x142}, 3}};
    BitWriter font1;
    {
        const std::vector<uint8_t> g = glyphSquare(70);
        font1.u16(1).u16(4).u16(uint32_t(4 + g.size())).append(g).append(g);
    }
    BitWriter info;
    info.u16(1).u8(2).u8('A').u8('B').u8(0x01).u8(0).u16('A').u16('B');
    BitWriter zones;
    zones.u16(1).u8(0x40).u8(1).u16(0x3C00).u16(0x3C00).u8(3).u8(0).u8(0);
    BitWriter name;
    name.u16(1).append({'N', 0, 'C', 0});
    const std::vector<std::pair<int, std::vector<uint8_t>>> seeds = {
        {48, defineFont2(1, Font2Options())}, {75, defineFont2(1, wide)}, {10, font1.bytes()},
        {62, info.bytes()},                   {73, zones.bytes()},        {88, name.bytes()},
    };
    std::mt19937 random(20261217);
    for (int round = 0; round < 3000; ++round) {
        const auto& seed = seeds[size_t(round) % seeds.size()];
        std::vector<uint8_t> bytes = seed.second;
        std::uniform_int_distribution<int> flips(1, 8);
        for (int f = flips(random); f > 0 && !bytes.empty(); --f) {
            std::uniform_int_distribution<size_t> at(0, bytes.size() - 1);
            bytes[at(random)] = uint8_t(random());
        }
        if (random() % 4 == 0) {
            bytes.resize(size_t(random()) % (bytes.size() + 1));
        } else if (random() % 4 == 0) {
            for (int k = 0; k < 64; ++k) {
                bytes.push_back(uint8_t(random()));
            }
        }
        smart_ptr<FontTestMovie> movie = new FontTestMovie(8, int(random() % 2));
        // The info, zone and name tags need a font to change.
        runFontTag(movie.get(), 48, defineFont2(1, Font2Options()));
        runFontTag(movie.get(), seed.first, bytes);
        for (const auto& entry : movie->fonts) {
            const font* f = static_cast<const font*>(entry.second.get());
            EXPECT_LE(f->advance_table.size(), f->glyphs.size()) << round;
            EXPECT_LE(f->zone_table.size(), f->glyphs.size()) << round;
            for (const auto& code : f->code_table) {
                EXPECT_LT(size_t(code.second), f->glyphs.size()) << round;
            }
        }
    }
}

TEST(FontTags, WriterFontsWithDejaVuOutlinesReadBack)
{
    // DefineFont, DefineFont2 (narrow and wide forms) and DefineFont3 of
    // DejaVu Sans glyphs; each read back in a movie whose units per em match.
    struct Case {
        swfwriter::FontTagKind kind;
        bool wide;
        int movieVersion;
    };
    const Case cases[] = {
        {swfwriter::FontTagKind::DefineFont, false, 6},
        {swfwriter::FontTagKind::DefineFont2, false, 6},
        {swfwriter::FontTagKind::DefineFont2, true, 6},
        {swfwriter::FontTagKind::DefineFont3, true, 8},
    };
    for (const Case& c : cases) {
        const int em = c.movieVersion < 8 ? 1024 : 20480;
        const swfwriter::FontOutlines dejavu = swfwriter::readFontOutlines(swfwriter::dejaVuSansPath(), "AVOgi ", em);
        ASSERT_EQ(dejavu.glyphs.size(), 6u) << "DejaVu Sans from fonts-dejavu-core";
        swfwriter::FontFlags flags;
        flags.bold = true;
        flags.wideCodes = c.wide;
        flags.wideOffsets = c.wide;
        smart_ptr<FontTestMovie> movie = new FontTestMovie(c.movieVersion, 0);
        runFontTag(movie.get(), int(c.kind), swfwriter::fontPayload(21, dejavu, c.kind, flags));
        font* f = movie->fontAt(21);
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(testing::Message() << "tag " << int(c.kind) << (c.wide ? " wide" : ""));
        ASSERT_EQ(f->glyphs.size(), dejavu.glyphs.size());
        EXPECT_EQ(f->units_per_em(), em);
        for (size_t i = 0; i < dejavu.glyphs.size(); ++i) {
            const swfwriter::GlyphOutline& g = dejavu.glyphs[i];
            SCOPED_TRACE(char(g.code));
            const gameswf::shape_character_def* shape = f->glyph_shape(int(i));
            ASSERT_NE(shape, nullptr);
            if (g.code == ' ') {
                EXPECT_TRUE(shape->paths.empty());
                continue;
            }
            const gameswf::rect b = gameswf::compute_path_bounds(shape->paths);
            EXPECT_NEAR(b.m_x_min, g.bounds.xMin, 1.0f);
            EXPECT_NEAR(b.m_x_max, g.bounds.xMax, 1.0f);
            EXPECT_NEAR(b.m_y_min, g.bounds.yMin, 1.0f);
            EXPECT_NEAR(b.m_y_max, g.bounds.yMax, 1.0f);
            // Glyphs sit on the baseline, y down: the capitals above it.
            if (g.code == 'A' || g.code == 'V' || g.code == 'O') {
                EXPECT_LT(b.m_y_min, -0.6f * float(em));
                EXPECT_NEAR(b.m_y_max, 0.0f, 0.02f * float(em));
            }
            if (c.kind != swfwriter::FontTagKind::DefineFont) {
                EXPECT_EQ(f->glyph_index(g.code), int(i));
                ASSERT_EQ(f->advance_table.size(), dejavu.glyphs.size());
                EXPECT_FLOAT_EQ(f->advance_table[i], g.advance);
            }
        }
        // Contours: 'O' and 'g' have a hole, 'i' a dot, 'V' is one stroke.
        auto contours = [&](char code) { return f->glyph_shape(dejavu.glyphIndex(uint16_t(code)))->paths.size(); };
        EXPECT_EQ(contours('V'), 1u);
        EXPECT_EQ(contours('O'), 2u);
        EXPECT_EQ(contours('i'), 2u);
        EXPECT_GE(contours('g'), 2u);
        if (c.kind == swfwriter::FontTagKind::DefineFont) {
            EXPECT_TRUE(f->code_table.empty());
            continue;
        }
        EXPECT_EQ(f->wide_codes, c.wide || c.kind == swfwriter::FontTagKind::DefineFont3);
        EXPECT_TRUE(f->bold);
        EXPECT_FALSE(f->italic);
        EXPECT_EQ(f->name.str(), "DejaVu Sans");
        EXPECT_FLOAT_EQ(f->ascent, dejavu.ascent);
        EXPECT_FLOAT_EQ(f->descent, dejavu.descent);
        EXPECT_GT(f->ascent, 0.9f * float(em));
        for (const swfwriter::KerningPair& k : dejavu.kerning) {
            EXPECT_FLOAT_EQ(f->kerning_adjustment(k.left, k.right), k.adjustment) << k.left << " " << k.right;
        }
        EXPECT_EQ(f->kerning.size(), dejavu.kerning.size());
        // DejaVu Sans tucks the V under the A.
        EXPECT_LT(f->kerning_adjustment('A', 'V'), -0.03f * float(em));

        // Alignment zones: the glyph boxes as 16-bit floats, both masks.
        runFontTag(movie.get(), 73, swfwriter::fontAlignZonesPayload(21, dejavu, 2));
        EXPECT_EQ(f->csm_table_hint, 2);
        ASSERT_EQ(f->zone_table.size(), dejavu.glyphs.size());
        const swfwriter::GlyphOutline& a = dejavu.glyphs[0];
        ASSERT_EQ(f->zone_table[0].zones.size(), 2u);
        EXPECT_NEAR(f->zone_table[0].zones[0].coordinate, a.bounds.xMin, std::abs(a.bounds.xMin) / 1000.0f);
        EXPECT_NEAR(f->zone_table[0].zones[1].range, a.bounds.yMax - a.bounds.yMin,
                    (a.bounds.yMax - a.bounds.yMin) / 1000.0f);
        EXPECT_TRUE(f->zone_table[5].mask_x && f->zone_table[5].mask_y);

        runFontTag(movie.get(), 88, swfwriter::fontNamePayload(21, "DejaVu Sans Book", "(c) Bitstream"));
        EXPECT_EQ(f->name.str(), "DejaVu Sans Book");
        EXPECT_FALSE(f->bold);
    }
}

TEST(FontTags, WriterHalfFloatsReadAsZoneFloats)
{
    const float cases[] = {0.0f, 1.0f, -1.0f, 0.5f, 1.5f, 1024.0f, -2047.0f, 20480.0f, 0.0001f, 65504.0f};
    for (float v : cases) {
        const float back = gameswf::font_zone_float(swfwriter::halfFloat(v));
        EXPECT_NEAR(back, v, std::abs(v) / 1024.0f + 0.0001f) << v;
    }
    // Beyond the 16-bit range: the largest finite value, never an infinity.
    EXPECT_FLOAT_EQ(gameswf::font_zone_float(swfwriter::halfFloat(1e9f)), 65504.0f);
}

TEST(FontTags, LoadersAreRegistered)
{
    gameswf::register_font_tag_loaders();
    EXPECT_EQ(gameswf::find_tag_loader(10), &gameswf::define_font_loader);
    EXPECT_EQ(gameswf::find_tag_loader(75), &gameswf::define_font_loader);
    EXPECT_EQ(gameswf::find_tag_loader(62), &gameswf::define_font_info_loader);
    EXPECT_EQ(gameswf::find_tag_loader(73), &gameswf::define_font_align_zones_loader);
    EXPECT_EQ(gameswf::find_tag_loader(74), &gameswf::csm_text_settings_loader);
    EXPECT_EQ(gameswf::find_tag_loader(88), &gameswf::define_font_name_loader);
}

} // namespace font_test
