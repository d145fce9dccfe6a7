// The SWF writer read back by the tests' own tag walker: the builder's
// tags and records, its deliberate damage, and every stand-in movie with
// the symbols, labels and colours its users name.
#include "support/SwfTagWalker.h"
#include "support/TestSupport.h"

#include "SwfWriter/SwfMovie.h"
#include "SwfWriter/SwfStandIns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <jpeglib.h>
#include <map>
#include <set>
#include <string>
#include <sys/wait.h>

namespace swfwriter_test {

using namespace swfwriter;
using testsupport::SwfWalk;
using testsupport::walkSwf;

std::string asText(const std::vector<uint8_t>& b)
{
    return std::string(b.begin(), b.end());
}

uint32_t argbOf(const Rgba& c)
{
    return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

// Decodes a JPEG stream with libjpeg; the tables stream (when given) goes
// first, as a DefineBits picture needs its movie's JPEGTables.
std::vector<Rgba> decodeJpeg(std::vector<uint8_t> stream, const std::vector<uint8_t>& tables, int* w, int* h)
{
    if (!tables.empty()) {
        // Tables without their EOI, then the image without its SOI.
        std::vector<uint8_t> joined(tables.begin(), tables.end() - 2);
        joined.insert(joined.end(), stream.begin() + 2, stream.end());
        stream.swap(joined);
    }
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, stream.data(), static_cast<unsigned long>(stream.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    *w = int(cinfo.output_width);
    *h = int(cinfo.output_height);
    std::vector<Rgba> out;
    std::vector<uint8_t> row(size_t(*w) * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&cinfo, rows, 1);
        for (int x = 0; x < *w; ++x)
            out.push_back(Rgba{row[size_t(x) * 3], row[size_t(x) * 3 + 1], row[size_t(x) * 3 + 2], 255});
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return out;
}

bool near(const Rgba& a, const Rgba& b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The one colour a symbol shows: a sprite's lowest child, a shape's solid
// fill or the first pixel of its bitmap fill (JPEG decoded). 0 when none.
uint32_t symbolColour(const SwfWalk& w, uint16_t id)
{
    for (int guard = 0; guard < 8; ++guard) {
        const auto sprite = w.sprites.find(id);
        if (sprite == w.sprites.end())
            break;
        if (sprite->second.frames.empty() || sprite->second.frames[0].displayList.empty())
            return 0;
        id = sprite->second.frames[0].displayList.begin()->second.characterId;
    }
    const auto shape = w.shapes.find(id);
    if (shape == w.shapes.end())
        return 0;
    if (!shape->second.solidFills.empty())
        return shape->second.solidFills[0];
    if (shape->second.bitmapFills.empty())
        return 0;
    const auto bitmap = w.bitmaps.find(shape->second.bitmapFills[0]);
    if (bitmap == w.bitmaps.end())
        return 0;
    if (!bitmap->second.pixels.empty())
        return bitmap->second.pixels[0];
    int bw = 0, bh = 0;
    const std::vector<Rgba> px = decodeJpeg(bitmap->second.jpeg, {}, &bw, &bh);
    return px.empty() ? 0 : argbOf(px[0]);
}

Rgba colourFor(const std::string& key)
{
    for (const auto& c : standInColours())
        if (c.first == key)
            return c.second;
    ADD_FAILURE() << "no colour for " << key;
    return Rgba{};
}

// Lossless2 stores premultiplied colour.
uint32_t stored(const Rgba& c, bool premultiplied)
{
    if (!premultiplied)
        return argbOf(Rgba{c.r, c.g, c.b, 255});
    const auto pm = [&](uint8_t v) { return uint8_t((uint32_t(v) * c.a + 127) / 255); };
    return argbOf(Rgba{pm(c.r), pm(c.g), pm(c.b), c.a});
}

void expectColour(const SwfWalk& w, uint16_t id, const std::string& key, bool premultiplied = false)
{
    const Rgba want = colourFor(key);
    const uint32_t got = symbolColour(w, id);
    if (got == 0) {
        ADD_FAILURE() << key << ": no colour";
        return;
    }
    const Rgba g{uint8_t(got >> 16), uint8_t(got >> 8), uint8_t(got), uint8_t(got >> 24)};
    const uint32_t expected = stored(want, premultiplied);
    const Rgba e{uint8_t(expected >> 16), uint8_t(expected >> 8), uint8_t(expected), uint8_t(expected >> 24)};
    EXPECT_TRUE(near(g, e, 6)) << key << " " << std::hex << got << " vs " << expected;
}

// --- Stand-in movies ------------------------------------------------------------

TEST(SwfStandIns, SameInputSameBytes)
{
    for (const std::string& kind : standInKinds()) {
        const std::vector<uint8_t> a = standInMovie(kind);
        ASSERT_FALSE(a.empty()) << kind;
        EXPECT_EQ(a, standInMovie(kind)) << kind;
    }
    EXPECT_EQ(panelMovie("bank"), panelMovie("bank"));
    EXPECT_NE(panelMovie("bank"), panelMovie("store"));
    EXPECT_TRUE(standInMovie("no such kind").empty());

    // The command-line tool twice into two folders.
    const std::string tool = testsupport::binaryDir() + "/tools/SwfWriter/SwfWriter";
    testsupport::TempDir a, b;
    ASSERT_EQ(std::system((tool + " --world " + a.path()).c_str()), 0);
    ASSERT_EQ(std::system((tool + " --world " + b.path()).c_str()), 0);
    for (const WorldMovie& m : worldMovies()) {
        const std::string bytes = testsupport::readFile(a.file(m.path));
        EXPECT_EQ(bytes, testsupport::readFile(b.file(m.path))) << m.path;
        EXPECT_EQ(bytes, asText(standInMovie(m.kind))) << m.path;
    }
}

TEST(SwfStandIns, EveryColourIsItsOwn)
{
    std::set<uint32_t> seen;
    for (const auto& c : standInColours())
        EXPECT_TRUE(seen.insert(argbOf(Rgba{c.second.r, c.second.g, c.second.b, 255})).second) << c.first;
}

TEST(SwfStandIns, EveryMovieWalksBackWithItsSymbols)
{
    struct Case {
        std::string kind;
        std::string signature;
        std::string className;
        std::vector<std::string> paths; // below the class, through instance names
    };
    std::vector<std::string> front;
    for (const std::string& p : areaFrontParts()) {
        front.push_back("Loc.maps." + p + ".back");
        front.push_back("Loc.maps." + p + ".flag");
    }
    for (int k = 1; k <= areaFrontObjectCount(); ++k)
        front.push_back("Loc.objects.object" + std::to_string(k));
    const std::vector<Case> cases = {
        {"area_back", "CWS", "Loc", {"Loc.back"}},
        {"sub_area", "FWS", "Loc", {"Loc.back"}},
        {"area_front", "CWS", "Loc", front},
        {"area_object", "FWS", "object", {"object.obj", "object.selector"}},
        {"bot", "CWS", "Bot", {"Bot.selector", "Bot.idledown", "Bot.idleup", "Bot.moveup", "Bot.movedown"}},
        {"area_preloader", "FWS", "object", {"object"}},
        {"dice", "FWS", "object", {"object.bg", "object.d1", "object.d2", "object.d3", "object.d4", "object.d5",
                                   "object.d6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const SwfWalk w = walkSwf(asText(standInMovie(c.kind)));
        ASSERT_TRUE(w.ok) << w.error;
        EXPECT_EQ(w.signature, c.signature);
        EXPECT_EQ(w.version, 10);
        EXPECT_EQ(w.frameCount, 1);
        ASSERT_FALSE(w.rootTagCodes.empty());
        EXPECT_EQ(w.rootTagCodes.front(), 69); // FileAttributes first
        EXPECT_EQ(w.rootTagCodes.back(), 0);
        ASSERT_EQ(w.symbolClasses.count(c.className), 1u);
        EXPECT_EQ(w.exports, w.symbolClasses);
        for (const std::string& path : c.paths) {
            const auto id = testsupport::swfPath(w, path);
            ASSERT_TRUE(id.has_value()) << path;
            // The dice's children share one die sprite; the others have a colour each.
            if (c.kind == "dice" && path != "object.bg")
                continue;
            if (c.kind == "area_object")
                continue;
            const bool premultiplied = c.kind == "area_front" && path.find(".back") != std::string::npos;
            expectColour(w, *id, c.kind + "/" + path, premultiplied);
        }
    }
}

TEST(SwfStandIns, LocationPicturesAreBitmapFilledSprites)
{
    // "back" is a sprite whose first entry is a shape filled with a bitmap,
    // in the background, sub-location and front movies alike.
    const std::vector<std::pair<std::string, std::string>> pictures = {
        {"area_back", "Loc.back"}, {"sub_area", "Loc.back"}, {"area_front", "Loc.maps.part2.back"}};
    for (const auto& p : pictures) {
        const SwfWalk w = walkSwf(asText(standInMovie(p.first)));
        ASSERT_TRUE(w.ok) << w.error;
        const auto back = testsupport::swfPath(w, p.second);
        ASSERT_TRUE(back && w.sprites.count(*back)) << p.first;
        const auto& entry = w.sprites.at(*back).frames.at(0).displayList.begin()->second;
        ASSERT_EQ(w.shapes.count(entry.characterId), 1u) << p.first;
        const auto& shape = w.shapes.at(entry.characterId);
        ASSERT_EQ(shape.bitmapFills.size(), 1u) << p.first;
        EXPECT_EQ(w.bitmaps.count(shape.bitmapFills[0]), 1u) << p.first;
        EXPECT_EQ(shape.edges, 4) << p.first;
    }
    // The front movie's first part overlays with blend mode 13.
    const SwfWalk front = walkSwf(asText(standInMovie("area_front")));
    const auto part1 = testsupport::swfPath(front, "Loc.maps.part1");
    const auto part2 = testsupport::swfPath(front, "Loc.maps.part2");
    ASSERT_TRUE(part1 && part2);
    EXPECT_EQ(front.sprites.at(*part1).frames[0].displayList.at(1).blendMode, 13);
    EXPECT_EQ(front.sprites.at(*part2).frames[0].displayList.at(1).blendMode, 0);
}

TEST(SwfStandIns, AreaObjectHasEveryStateLabelWithObjAndSelector)
{
    const SwfWalk w = walkSwf(asText(standInMovie("area_object")));
    ASSERT_TRUE(w.ok) << w.error;
    const uint16_t object = w.symbolClasses.at("object");
    const std::vector<std::string> labels = testsupport::swfLabels(w, object);
    EXPECT_EQ(labels, areaObjectLabels());
    for (const char* needed : {"empty", "net", "grow", "grow1", "ready", "dead", "fight", "oppGrow", "ready_dead",
                               "ready_oppGrow"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), needed), labels.end()) << needed;
    std::set<uint16_t> objs;
    for (const std::string& label : labels) {
        const auto obj = testsupport::swfChild(w, object, "obj", label);
        const auto selector = testsupport::swfChild(w, object, "selector", label);
        ASSERT_TRUE(obj && selector) << label;
        objs.insert(*obj);
        EXPECT_GE(w.sprites.at(*obj).frames.size(), 3u) << label;
        expectColour(w, *obj, "area_object/object." + label + ".obj");
        expectColour(w, *selector, "area_object/object.selector");
    }
    EXPECT_EQ(objs.size(), labels.size());
    // The farm group beds are children in every frame.
    for (int k = 1; k <= areaObjectRidgeCount(); ++k) {
        const std::string ridge = "ridge" + std::to_string(k);
        for (const std::string& label : labels)
            EXPECT_TRUE(testsupport::swfChild(w, object, ridge, label)) << ridge << " " << label;
        expectColour(w, *testsupport::swfChild(w, object, ridge), "area_object/object." + ridge);
    }
}

TEST(SwfStandIns, BotDirectionsAnimateAndPreloaderAndDiceHaveTheirLabels)
{
    const SwfWalk bot = walkSwf(asText(standInMovie("bot")));
    ASSERT_TRUE(bot.ok) << bot.error;
    for (const char* d : {"idledown", "idleup", "moveup", "movedown"}) {
        const auto id = testsupport::swfPath(bot, std::string("Bot.") + d);
        ASSERT_TRUE(id) << d;
        const auto& frames = bot.sprites.at(*id).frames;
        ASSERT_GE(frames.size(), 4u) << d;
        EXPECT_NE(frames[0].displayList.at(1).y, frames[1].displayList.at(1).y) << d;
    }

    const SwfWalk pre = walkSwf(asText(standInMovie("area_preloader")));
    ASSERT_TRUE(pre.ok) << pre.error;
    ASSERT_EQ(pre.root.frames.size(), 1u);
    EXPECT_EQ(pre.root.frames[0].label, "object");
    const auto& placed = pre.root.frames[0].displayList;
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed.begin()->second.name, "object");
    const auto& picture = pre.sprites.at(placed.begin()->second.characterId).frames[0].displayList.begin()->second;
    const auto& shape = pre.shapes.at(picture.characterId);
    ASSERT_EQ(shape.bitmapFills.size(), 1u);
    EXPECT_EQ(pre.bitmaps.at(shape.bitmapFills[0]).code, 21); // DefineBitsJPEG2

    const SwfWalk dice = walkSwf(asText(bundleMovie("modules/graphics/dice_graphics.swf")));
    ASSERT_TRUE(dice.ok) << dice.error;
    const auto die = testsupport::swfPath(dice, "object.d1");
    ASSERT_TRUE(die);
    EXPECT_EQ(testsupport::swfLabels(dice, *die), (std::vector<std::string>{"v1", "v2", "v3", "v4", "v5", "v6"}));
    for (int v = 1; v <= 6; ++v) {
        const std::string label = "v" + std::to_string(v);
        const auto face = testsupport::swfChild(dice, *die, "obj", label);
        ASSERT_TRUE(face) << label;
        expectColour(dice, *face, "dice/object.d." + label + ".obj");
    }
    for (int n = 2; n <= 6; ++n)
        EXPECT_EQ(testsupport::swfPath(dice, "object.d" + std::to_string(n)), die);
    // Other bundle paths get a panel named after the file.
    const SwfWalk panel = walkSwf(asText(bundleMovie("modules/graphics/minigames_graphics.swf")));
    ASSERT_TRUE(panel.ok) << panel.error;
    EXPECT_EQ(panel.symbolClasses.count("minigames_graphics"), 1u);
}

// --- Builder ----------------------------------------------------------------------

TEST(SwfMovieBuilder, HeaderFields)
{
    Movie m(8);
    m.setFrameSize(Rect{-200, 12000, 40, 8000});
    m.setFrameRate(12.5);
    m.showFrame();
    m.showFrame();
    for (bool compressed : {false, true}) {
        m.setCompressed(compressed);
        const SwfWalk w = walkSwf(asText(m.bytes()));
        ASSERT_TRUE(w.ok) << w.error;
        EXPECT_EQ(w.signature, compressed ? "CWS" : "FWS");
        EXPECT_EQ(w.version, 8);
        EXPECT_EQ(w.frameRect[0], -200);
        EXPECT_EQ(w.frameRect[1], 12000);
        EXPECT_EQ(w.frameRect[2], 40);
        EXPECT_EQ(w.frameRect[3], 8000);
        EXPECT_DOUBLE_EQ(w.frameRate, 12.5);
        EXPECT_EQ(w.frameCount, 2);
        EXPECT_EQ(w.rootTagCodes, (std::vector<uint16_t>{1, 1, 0}));
    }
}

TEST(SwfMovieBuilder, LosslessFormatsGiveTheirPixels)
{
    Image img;
    img.width = 3;
    img.height = 2;
    img.pixels = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {16, 32, 64, 255}, {255, 255, 255, 255},
                  {255, 0, 0, 255}};
    struct Case {
        bool alpha;
        LosslessFormat format;
    };
    const Case cases[] = {{false, LosslessFormat::ColorMapped8}, {false, LosslessFormat::Rgb15},
                          {false, LosslessFormat::Rgb32},        {true, LosslessFormat::ColorMapped8},
                          {true, LosslessFormat::Rgb15},         {true, LosslessFormat::Rgb32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.format) + (c.alpha ? 100 : 0));
        Movie m;
        const uint16_t id =
            c.alpha ? m.defineBitsLossless2(img, c.format) : m.defineBitsLossless(img, c.format);
        m.showFrame();
        const SwfWalk w = walkSwf(asText(m.bytes()));
        ASSERT_TRUE(w.ok) << w.error;
        const auto& b = w.bitmaps.at(id);
        EXPECT_EQ(b.code, c.alpha ? 36 : 20);
        EXPECT_EQ(b.format, int(c.format));
        ASSERT_EQ(b.width, 3);
        ASSERT_EQ(b.height, 2);
        ASSERT_EQ(b.pixels.size(), 6u);
        for (size_t i = 0; i < 6; ++i) {
            Rgba want = img.pixels[i];
            uint32_t expected = stored(want, c.alpha && c.format != LosslessFormat::Rgb15);
            if (c.format == LosslessFormat::Rgb15) // five bits a channel, no alpha
                expected = argbOf(Rgba{uint8_t(want.r & 0xF8), uint8_t(want.g & 0xF8), uint8_t(want.b & 0xF8), 255});
            EXPECT_EQ(b.pixels[i], expected) << i;
        }
    }
    // More than 256 colours cannot be colour-mapped.
    Image many = Image::filled(300, 1, Rgba{});
    for (int x = 0; x < 300; ++x)
        many.pixels[size_t(x)] = Rgba{uint8_t(x), uint8_t(x >> 8), 0, 255};
    Movie m;
    EXPECT_THROW(m.defineBitsLossless(many, LosslessFormat::ColorMapped8), std::runtime_error);
}

TEST(SwfMovieBuilder, JpegKindsDecodeToTheirImage)
{
    const Rgba colour{40, 120, 200, 255};
    Image img = Image::filled(24, 16, colour);
    for (size_t i = 0; i < img.pixels.size(); ++i)
        img.pixels[i].a = uint8_t(i % 256);
    Movie m;
    const uint16_t bits = m.defineBits(img);
    const uint16_t bits2 = m.defineBits(img, 40); // shares the first tables
    const uint16_t jpeg2 = m.defineBitsJpeg2(img, 85, true);
    const uint16_t jpeg3 = m.defineBitsJpeg3(img);
    m.showFrame();
    const SwfWalk w = walkSwf(asText(m.bytes()));
    ASSERT_TRUE(w.ok) << w.error;
    EXPECT_EQ(std::count(w.rootTagCodes.begin(), w.rootTagCodes.end(), 8), 1); // one JPEGTables
    ASSERT_FALSE(w.jpegTables.empty());
    struct Case {
        uint16_t id;
        uint16_t code;
        bool tables;
    };
    for (const Case& c : {Case{bits, 6, true}, Case{bits2, 6, true}, Case{jpeg2, 21, false}, Case{jpeg3, 35, false}}) {
        const auto& b = w.bitmaps.at(c.id);
        EXPECT_EQ(b.code, c.code);
        std::vector<uint8_t> stream = b.jpeg;
        if (c.code == 21) { // the erroneous header before the stream
            ASSERT_GE(stream.size(), 4u);
            EXPECT_EQ(std::vector<uint8_t>(stream.begin(), stream.begin() + 4),
                      (std::vector<uint8_t>{0xFF, 0xD9, 0xFF, 0xD8}));
            stream.erase(stream.begin(), stream.begin() + 4);
        }
        // Without tables an abbreviated stream has no DQT marker.
        bool hasDqt = false;
        for (size_t i = 0; i + 1 < stream.size(); ++i)
            hasDqt = hasDqt || (stream[i] == 0xFF && stream[i + 1] == 0xDB);
        EXPECT_EQ(hasDqt, !c.tables) << c.id;
        int bw = 0, bh = 0;
        const std::vector<Rgba> px = decodeJpeg(stream, c.tables ? w.jpegTables : std::vector<uint8_t>{}, &bw, &bh);
        EXPECT_EQ(bw, 24);
        EXPECT_EQ(bh, 16);
        ASSERT_FALSE(px.empty());
        EXPECT_TRUE(near(px[0], colour, 4)) << int(px[0].r) << "," << int(px[0].g) << "," << int(px[0].b);
    }
    const auto& alpha = w.bitmaps.at(jpeg3).alpha;
    ASSERT_EQ(alpha.size(), img.pixels.size());
    for (size_t i = 0; i < alpha.size(); ++i)
        EXPECT_EQ(alpha[i], img.pixels[i].a);
}

TEST(SwfMovieBuilder, ShapeVersionsWriteStylesAndEdges)
{
    for (int version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        Movie m;
        const uint16_t bitmap = m.defineBitsLossless(Image::filled(2, 2, Rgba{1, 2, 3, 255}), LosslessFormat::Rgb32);
        Shape s;
        const uint16_t solid = s.addFill(FillStyle::solid(Rgba{10, 20, 30, 40}));
        const uint16_t bitmapFill = s.addFill(FillStyle::bitmap(bitmap, Matrix::scale(20.0, 20.0), false));
        const uint16_t line = s.addLine(LineStyle{40, Rgba{200, 0, 0, 255}});
        s.rectangle(Rect{-100, 300, -50, 250}, solid, line);
        s.moveTo(0, 0);
        s.setFill1(bitmapFill);
        s.lineTo(100, 100); // general line
        s.curveTo(150, 0, 100, -40);
        s.lineTo(0, 0);
        const uint16_t id = m.defineShape(s, version);
        m.showFrame();
        const SwfWalk w = walkSwf(asText(m.bytes()));
        ASSERT_TRUE(w.ok) << w.error;
        const auto& info = w.shapes.at(id);
        EXPECT_EQ(info.code, version == 1 ? 2 : version == 2 ? 22 : 32);
        EXPECT_EQ(info.bounds[0], -120); // widened by half the line
        EXPECT_EQ(info.bounds[1], 320);
        EXPECT_EQ(info.bounds[2], -70);
        EXPECT_EQ(info.bounds[3], 270);
        ASSERT_EQ(info.solidFills.size(), 1u);
        EXPECT_EQ(info.solidFills[0], version == 3 ? 0x280A141Eu : 0xFF0A141Eu);
        EXPECT_EQ(info.bitmapFills, std::vector<uint16_t>{bitmap});
        EXPECT_EQ(info.edges, 7);
    }
    // 300 fill styles need the extended count of DefineShape2.
    Movie m;
    Shape s;
    for (int i = 0; i < 300; ++i)
        s.addFill(FillStyle::solid(Rgba{uint8_t(i), 0, 0, 255}));
    s.rectangle(Rect{0, 20, 0, 20}, 300);
    const uint16_t id = m.defineShape(s, 2);
    m.showFrame();
    const SwfWalk w = walkSwf(asText(m.bytes()));
    ASSERT_TRUE(w.ok) << w.error;
    EXPECT_EQ(w.shapes.at(id).solidFills.size(), 300u);
}

TEST(SwfMovieBuilder, NewStyleArraysInsideAShape)
{
    // A square in the shape's own styles, then new arrays (300 fills: the
    // selections after them are 9 bits wide) and a square in those.
    for (int version : {2, 3, 4}) {
        SCOPED_TRACE(version);
        Movie m;
        Shape s;
        s.rectangle(Rect{0, 200, 0, 200}, s.addFill(FillStyle::solid(Rgba{1, 2, 3, 4})),
                    s.addLine(LineStyle{20, Rgba{5, 6, 7, 8}}));
        s.newStyles();
        uint16_t last = 0;
        for (int i = 0; i < 300; ++i)
            last = s.addFill(FillStyle::solid(Rgba{uint8_t(i), 9, 9, 255}));
        LineStyle wide;
        wide.width = 100;
        wide.color = Rgba{50, 60, 70, 80};
        const uint16_t line = s.addLine(wide);
        s.rectangle(Rect{400, 600, 0, 200}, last, line);
        const uint16_t id = m.defineShape(s, version);
        m.showFrame();
        const SwfWalk w = walkSwf(asText(m.bytes()));
        ASSERT_TRUE(w.ok) << w.error;
        const auto& info = w.shapes.at(id);
        EXPECT_EQ(info.code, version == 2 ? 22 : version == 3 ? 32 : 83);
        EXPECT_EQ(info.newStyleArrays, 1);
        ASSERT_EQ(info.solidFills.size(), 301u);
        EXPECT_EQ(info.solidFills[0], version == 2 ? 0xFF010203u : 0x04010203u);
        EXPECT_EQ(info.solidFills[300], 0xFF2B0909u);
        ASSERT_EQ(info.lines.size(), 2u);
        EXPECT_EQ(info.lines[1].width, 100);
        EXPECT_EQ(info.lines[1].color, version == 2 ? 0xFF323C46u : 0x50323C46u);
        EXPECT_EQ(info.edges, 8);
        EXPECT_EQ(info.bounds[0], -50); // the widest line of either array
        EXPECT_EQ(info.bounds[1], 650);
    }
}

TEST(SwfMovieBuilder, DefineShape4WritesEdgeBoundsFlagsAndLineStyle2)
{
    struct Case {
        bool winding;
        bool noHScale;
        bool secondLine; // a scaling line besides
        uint8_t flags;
    };
    const Case cases[] = {
        {false, false, false, 0x01},
        {true, true, false, 0x06},
        {false, true, true, 0x03},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.flags));
        Movie m;
        Shape s;
        s.setFillWindingRule(c.winding);
        LineStyle a;
        a.width = 40;
        a.startCap = LineCap::None;
        a.endCap = LineCap::Square;
        a.join = LineJoin::Miter;
        a.miterLimit = 0x0280;
        a.noHScale = c.noHScale;
        a.pixelHinting = true;
        a.noClose = true;
        a.hasFill = true;
        a.fill = FillStyle::solid(Rgba{11, 22, 33, 44});
        const uint16_t first = s.addLine(a);
        if (c.secondLine) {
            LineStyle b;
            b.width = 10;
            b.join = LineJoin::Bevel;
            b.color = Rgba{1, 2, 3, 4};
            s.addLine(b);
        }
        s.moveTo(100, 100);
        s.setLine(first);
        s.lineTo(500, 100);
        s.curveTo(600, 300, 300, 400);
        const uint16_t id = m.defineShape(s, 4);
        m.showFrame();
        const SwfWalk w = walkSwf(asText(m.bytes()));
        ASSERT_TRUE(w.ok) << w.error;
        const auto& info = w.shapes.at(id);
        EXPECT_EQ(info.code, 83);
        EXPECT_EQ(info.shape4Flags, c.flags);
        // Edge bounds hold the points (the control point too), bounds the
        // strokes' half width more.
        EXPECT_EQ(std::vector<int32_t>(info.edgeBounds, info.edgeBounds + 4), (std::vector<int32_t>{100, 600, 100, 400}));
        EXPECT_EQ(std::vector<int32_t>(info.bounds, info.bounds + 4), (std::vector<int32_t>{80, 620, 80, 420}));
        ASSERT_EQ(info.lines.size(), c.secondLine ? 2u : 1u);
        // Start cap none (01), miter (10), has fill, no h-scale, no
        // v-scale (0), hinting, reserved, no close, end cap square (10).
        const uint16_t expected = uint16_t(0x6000 | 0x0800 | (c.noHScale ? 0x0400 : 0) | 0x0100 | 0x0004 | 0x0002);
        EXPECT_EQ(info.lines[0].flags, expected);
        EXPECT_EQ(info.lines[0].miterLimit, 0x0280);
        EXPECT_TRUE(info.lines[0].filled);
        EXPECT_EQ(info.lines[0].color, 0x2C0B1621u);
        if (c.secondLine) {
            EXPECT_EQ(info.lines[1].flags, 0x1000); // bevel, no miter limit
            EXPECT_EQ(info.lines[1].miterLimit, 0);
            EXPECT_FALSE(info.lines[1].filled);
            EXPECT_EQ(info.lines[1].color, 0x04010203u);
        }
        EXPECT_EQ(info.edges, 2);
    }
}

TEST(SwfMovieBuilder, TimelineAndDefinitionTags)
{
    Movie m;
    m.fileAttributes(kActionScript3 | kUseNetwork);
    m.setBackgroundColor(Rgba{1, 2, 3, 255});
    const uint16_t box = m.defineRectangle(Rect::pixels(0, 0, 10, 10), Rgba{9, 9, 9, 255});
    Timeline sprite;
    sprite.frameLabel("first");
    Placement p;
    p.characterId = box;
    p.depth = 3;
    p.name = "inner";
    p.matrix = Matrix{2.0, 0.5, 0.25, -0.25, -40, 60};
    ColorTransform ct;
    ct.mul = {{128, 256, 512, 256}};
    ct.add = {{-10, 0, 10, -255}};
    p.colorTransform = ct;
    p.ratio = 7;
    p.clipDepth = 9;
    sprite.placeObject2(p);
    sprite.showFrame();
    sprite.frameLabel("second");
    sprite.removeObject2(3);
    Placement p3;
    p3.characterId = box;
    p3.depth = 4;
    p3.name = "again";
    p3.className = "flash.display.Sprite";
    p3.blendMode = 13;
    p3.bitmapCache = 1;
    p3.visible = 1;
    p3.backgroundColor = Rgba{5, 6, 7, 8};
    sprite.placeObject3(p3);
    sprite.showFrame();
    const uint16_t spriteId = m.defineSprite(sprite);
    Sound sound;
    sound.sampleCount = 4;
    sound.data = {1, 2, 3, 4, 5, 6, 7, 8};
    const uint16_t soundId = m.defineSound(sound);
    m.exportAssets({{spriteId, "Thing"}, {soundId, "beep"}});
    m.importAssets("library.swf", {{100, "Shared"}});
    m.symbolClass({{spriteId, "Thing"}});
    m.doAbc({0x10, 0x00, 0x2E, 0x00}, 1, "frame1");
    m.placeObject2([&] {
        Placement r;
        r.characterId = spriteId;
        r.name = "thing";
        return r;
    }());
    m.showFrame();
    const SwfWalk w = walkSwf(asText(m.bytes()));
    ASSERT_TRUE(w.ok) << w.error;
    EXPECT_EQ(w.rootTagCodes, (std::vector<uint16_t>{69, 9, 32, 39, 14, 56, 57, 76, 82, 26, 1, 0}));
    const auto& frames = w.sprites.at(spriteId).frames;
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].label, "first");
    EXPECT_EQ(frames[0].displayList.at(3).name, "inner");
    EXPECT_EQ(frames[0].displayList.at(3).x, -40);
    EXPECT_EQ(frames[0].displayList.at(3).y, 60);
    EXPECT_EQ(frames[1].label, "second");
    EXPECT_EQ(frames[1].displayList.count(3), 0u);
    EXPECT_EQ(frames[1].displayList.at(4).name, "again");
    EXPECT_EQ(frames[1].displayList.at(4).blendMode, 13);
    EXPECT_EQ(w.exports.at("beep"), soundId);
    EXPECT_EQ(w.symbolClasses.at("Thing"), spriteId);
    EXPECT_EQ(w.sounds.at(soundId), (std::vector<uint8_t>{0x3E, 4, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(w.abcBlocks.size(), 1u);
    EXPECT_EQ(w.abcBlocks[0], (std::vector<uint8_t>{1, 0, 0, 0, 'f', 'r', 'a', 'm', 'e', '1', 0, 0x10, 0x00, 0x2E, 0x00}));
    EXPECT_EQ(w.root.frames[0].displayList.at(1).name, "thing");

    // Raw payloads of the fixed-layout tags.
    const std::vector<uint8_t> bytes = m.bytes();
    const std::string text = asText(bytes);
    EXPECT_NE(text.find(std::string("\x44\x11\x09\x00\x00\x00", 6)), std::string::npos); // FileAttributes
    EXPECT_NE(text.find(std::string("\x43\x02\x01\x02\x03", 5)), std::string::npos);     // SetBackgroundColor
    EXPECT_NE(text.find(std::string("library.swf\0\x01\x00\x64\x00Shared\0", 22)), std::string::npos);
}

TEST(SwfMovieBuilder, LongHeadersAreReadLikeShortOnes)
{
    Movie m;
    m.setBackgroundColor(Rgba{1, 2, 3, 255});
    m.longHeaderOnLastTag();
    m.tag(77, std::vector<uint8_t>(100, 'x')); // Metadata of 100 bytes: the long form by size
    m.showFrame();
    const std::vector<uint8_t> bytes = m.bytes();
    const SwfWalk w = walkSwf(asText(bytes));
    ASSERT_TRUE(w.ok) << w.error;
    EXPECT_EQ(w.rootTagCodes, (std::vector<uint16_t>{9, 77, 1, 0}));
    // SetBackgroundColor: code 9, length field 63, then 3 as 32 bits.
    EXPECT_NE(asText(bytes).find(std::string("\x7F\x02\x03\x00\x00\x00\x01\x02\x03", 9)), std::string::npos);
}

TEST(SwfMovieBuilder, DamageOptionsBreakWhatTheySay)
{
    const auto build = [](bool compressed, const std::function<void(Movie&)>& hurt) {
        Movie m;
        m.setCompressed(compressed);
        const uint16_t box = m.defineRectangle(Rect::pixels(0, 0, 4, 4), Rgba{1, 1, 1, 255});
        Timeline t;
        t.placeObject2([&] {
            Placement p;
            p.characterId = box;
            return p;
        }());
        t.showFrame();
        m.defineSprite(t);
        m.exportAssets({{box, "box"}});
        hurt(m);
        m.showFrame();
        return m;
    };
    const auto none = [](Movie&) {};
    struct Case {
        std::string what;
        bool compressed;
        std::function<void(Movie&)> hurt;
        Damage damage;
        std::string error; // part of the walker's error
    };
    const auto cut = [](size_t n) {
        Damage d;
        d.cutAfter = n;
        return d;
    };
    const auto cutMovie = [](size_t n) {
        Damage d;
        d.cutMovieAfter = n;
        return d;
    };
    Damage length;
    length.fileLength = 4000;
    Damage frames;
    frames.frameCount = 3;
    Damage signature;
    signature.signature = "ZWS";
    Damage noEnd;
    noEnd.omitEnd = true;
    const std::vector<Case> cases = {
        {"cut plain", false, none, cut(40), "but 40 bytes"},
        {"cut compressed", true, none, cut(30), "zlib stream ends early"},
        {"movie cut before compression", true, none, cutMovie(40), "but 40 bytes"},
        {"file length", false, none, length, "file length 4000"},
        {"frame count", false, none, frames, "header frame count 3 but 1"},
        {"signature", false, none, signature, "signature ZWS"},
        {"no End", false, none, noEnd, "without End"},
        {"tag longer than its payload", false, [](Movie& m) { m.damageLastTag(+200); }, Damage(), "runs past"},
        {"named entries counted wrong", false,
         [](Movie& m) { m.symbolClass({{1, "a"}}, CountOverride{std::optional<uint32_t>(2)}); }, Damage(),
         "read past the end"},
        {"sprite frames counted wrong", false,
         [](Movie& m) {
             Timeline t;
             t.showFrame();
             m.defineSprite(t, CountOverride{std::optional<uint32_t>(5)});
         },
         Damage(), "declares 5 frames but has 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Movie whole = build(c.compressed, none);
        ASSERT_TRUE(walkSwf(asText(whole.bytes())).ok);
        const Movie m = build(c.compressed, c.hurt);
        const std::vector<uint8_t> bytes = m.bytes(c.damage);
        if (c.damage.cutAfter) {
            EXPECT_EQ(bytes.size(), *c.damage.cutAfter);
        }
        const SwfWalk w = walkSwf(asText(bytes));
        EXPECT_FALSE(w.ok);
        EXPECT_NE(w.error.find(c.error), std::string::npos) << w.error;
    }
    // A colour table declared shorter than used puts indexes outside it.
    Image two = Image::filled(4, 1, Rgba{1, 1, 1, 255});
    two.pixels[3] = Rgba{2, 2, 2, 255};
    Movie m;
    m.defineBitsLossless(two, LosslessFormat::ColorMapped8, CountOverride{std::optional<uint32_t>(0)});
    m.showFrame();
    const SwfWalk w = walkSwf(asText(m.bytes()));
    EXPECT_FALSE(w.ok);
    EXPECT_NE(w.error.find("colour index outside the table"), std::string::npos) << w.error;
}

TEST(SwfWriterTool, WritesKindsRecompressesAndCuts)
{
    const std::string tool = testsupport::binaryDir() + "/tools/SwfWriter/SwfWriter";
    testsupport::TempDir dir;
    ASSERT_EQ(std::system((tool + " bot " + dir.file("bot.swf") + " --fws").c_str()), 0);
    const SwfWalk plain = walkSwf(testsupport::readFile(dir.file("bot.swf")));
    ASSERT_TRUE(plain.ok) << plain.error;
    EXPECT_EQ(plain.signature, "FWS");
    EXPECT_EQ(plain.symbolClasses.count("Bot"), 1u);
    ASSERT_EQ(std::system((tool + " panel:hud " + dir.file("hud.swf") + " --cws --cut 20").c_str()), 0);
    const std::string cut = testsupport::readFile(dir.file("hud.swf"));
    EXPECT_EQ(cut.size(), 20u);
    EXPECT_EQ(cut.substr(0, 3), "CWS");
    EXPECT_FALSE(walkSwf(cut).ok);
    const int status = std::system((tool + " nothing " + dir.file("x.swf") + " 2>/dev/null").c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
}

} // namespace swfwriter_test
