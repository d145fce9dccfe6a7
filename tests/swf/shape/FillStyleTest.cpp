#include <gtest/gtest.h>

#include <vector>

#include "swf/bitmap_info.h"
#include "swf/image/rgba.h"
#include "swf/movie_definition_sub.h"
#include "swf/render_handler.h"
#include "swf/shape/fill_style.h"
#include "swf/shape/line_style.h"
#include "ShapeBytes.h"

using gameswf::fill_style;
using gameswf::rgba;
using shape_test::BitWriter;
using shape_test::TagStream;

namespace {

// Keeps what the styles hand to the render handler.
class RecordingHandler : public gameswf::render_handler {
public:
    struct FillCall {
        int side;
        bool bitmap;
        rgba color;
        gameswf::bitmap_info* bi;
        gameswf::matrix m;
        bool clamp;
        int blend;
    };

    gameswf::bitmap_info* create_bitmap_empty() override { return new gameswf::bitmap_info(); }
    gameswf::bitmap_info* create_bitmap_rgba(const gameswf::image::rgba* im) override
    {
        ramps.emplace_back();
        for (int y = 0; y < im->m_height; ++y) {
            const uint8_t* row = im->scanline(y);
            ramps.back().insert(ramps.back().end(), row, row + im->m_width * 4);
        }
        rampWidths.push_back(im->m_width);
        return new gameswf::bitmap_info();
    }
    void set_fill_color(int side, const rgba& color) override
    {
        fills.push_back({side, false, color, nullptr, gameswf::matrix(), false, 0});
    }
    void set_fill_bitmap(int side, gameswf::bitmap_info* bi, const gameswf::matrix& m, bool clamp, int blend) override
    {
        fills.push_back({side, true, rgba(), bi, m, clamp, blend});
    }
    void set_line_color(uint32_t color) override { lineColors.push_back(color); }
    void set_line_width(float width) override { lineWidths.push_back(width); }

    std::vector<std::vector<uint8_t>> ramps;
    std::vector<int> rampWidths;
    std::vector<FillCall> fills;
    std::vector<uint32_t> lineColors;
    std::vector<float> lineWidths;
};

// Installs a recording handler for one test.
class HandlerScope {
public:
    HandlerScope() : saved_(gameswf::s_render_handler) { gameswf::s_render_handler = &handler; }
    ~HandlerScope() { gameswf::s_render_handler = saved_; }
    RecordingHandler handler;

private:
    gameswf::render_handler* saved_;
};

class BitmapCharacter : public gameswf::character_def {
public:
    BitmapCharacter() : character_def(gameswf::weak_ptr<gameswf::player>()), bitmap(new gameswf::bitmap_info()) {}
    gameswf::bitmap_info* get_bitmap_info() override { return bitmap.get(); }
    gameswf::smart_ptr<gameswf::bitmap_info> bitmap;
};

// A movie being loaded: one bitmap character (id 7) and the bitmaps it keeps.
class LoadingDefinition : public gameswf::movie_definition_sub {
public:
    explicit LoadingDefinition(int mode = 0)
        : movie_definition_sub(gameswf::weak_ptr<gameswf::player>()), bitmapMode(mode), bitmapCharacter(new BitmapCharacter())
    {
    }
    gameswf::character_def* lookup_bitmap_character(int id) override
    {
        return id == 7 ? bitmapCharacter.get() : nullptr;
    }
    void append_bitmap(gameswf::bitmap_info* bi) override { kept.push_back(bi); }
    int get_bitmap_mode() const override { return bitmapMode; }

    int bitmapMode;
    gameswf::smart_ptr<BitmapCharacter> bitmapCharacter;
    std::vector<gameswf::smart_ptr<gameswf::bitmap_info>> kept;
};

fill_style readFill(int code, const std::vector<uint8_t>& record, gameswf::movie_definition_sub* def = nullptr)
{
    TagStream t(code, record);
    fill_style f;
    f.read_fill_record(t.in(), code, def);
    return f;
}

fill_style gradient(std::vector<gameswf::gradient_entry> entries, int type = fill_style::LINEAR_GRADIENT)
{
    fill_style f;
    f.type = type;
    f.gradients = std::move(entries);
    return f;
}

}  // namespace

TEST(FillStyle, ReadsEachKindOfRecord)
{
    // Solid: RGB below DefineShape3, RGBA from it on.
    EXPECT_EQ(readFill(2, BitWriter().u8(0).rgb(1, 2, 3).u8(99).bytes()).color, rgba(1, 2, 3, 255));
    EXPECT_EQ(readFill(32, BitWriter().u8(0).rgba(1, 2, 3, 4).bytes()).color, rgba(1, 2, 3, 4));

    // A count byte of 0xF3: three stops (spread and interpolation ignored).
    BitWriter linear;
    linear.u8(0x10).identity().u8(0xF3);
    linear.u8(0).rgba(10, 0, 0, 255).u8(128).rgba(0, 20, 0, 255).u8(255).rgba(0, 0, 30, 255);
    const fill_style g = readFill(32, linear.bytes());
    EXPECT_EQ(g.type, 0x10);
    ASSERT_EQ(g.gradients.size(), 3u);
    EXPECT_EQ(g.gradients[1].ratio, 128);
    EXPECT_EQ(g.color, rgba(10, 0, 0, 255));
    // The gradient square (+-16384 twips) maps onto texels 0..256.
    EXPECT_FLOAT_EQ(g.gradient_matrix.m_[0][0], 1.0f / 128.0f);
    EXPECT_FLOAT_EQ(g.gradient_matrix.m_[0][2], 128.0f);

    // A focal gradient is read through (five-byte stops and the focal
    // point) so the next record starts in the right place.
    BitWriter focal;
    focal.u8(0x13).identity().u8(2).u8(0).rgba(1, 1, 1, 1).u8(255).rgba(2, 2, 2, 2).u16(0x100);
    focal.u8(0).rgb(7, 8, 9);
    TagStream t(22, focal.bytes());
    fill_style first;
    first.read_fill_record(t.in(), 22, nullptr);
    fill_style second;
    second.read_fill_record(t.in(), 22, nullptr);
    EXPECT_EQ(first.type, 0x13);
    EXPECT_TRUE(first.gradients.empty());
    EXPECT_EQ(second.color, rgba(7, 8, 9, 255));

    // Bitmap fills: the character by id, the inverse of the matrix.
    LoadingDefinition def;
    const fill_style bitmap = readFill(32, BitWriter().u8(0x41).u16(7).scaleTranslate(2 << 16, 100, 0).bytes(), &def);
    EXPECT_EQ(bitmap.bitmap_character.get(), def.bitmapCharacter.get());
    EXPECT_FLOAT_EQ(bitmap.bitmap_matrix.m_[0][0], 0.5f);
    EXPECT_FLOAT_EQ(bitmap.bitmap_matrix.m_[0][2], -50.0f);
    const fill_style unknown = readFill(32, BitWriter().u8(0x40).u16(8).identity().bytes(), &def);
    EXPECT_EQ(unknown.bitmap_character.get(), nullptr);
}

TEST(FillStyle, GradientSamplesAndRampImages)
{
    const rgba red(255, 0, 0, 255);
    const rgba blue(0, 0, 255, 255);
    struct Case {
        const char* what;
        fill_style style;
        int ratio;
        rgba expected;
    };
    const Case cases[] = {
        {"one stop", gradient({{100, red}}), 0, red},
        {"below the first stop", gradient({{100, red}, {200, blue}}), 50, red},
        {"above the last stop", gradient({{100, red}, {200, blue}}), 250, blue},
        {"half way", gradient({{0, red}, {255, blue}}), 128, rgba(127, 0, 128, 255)},
        {"two stops at one ratio: the first", gradient({{100, red}, {100, blue}}), 100, red},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.style.sample_gradient(c.ratio), c.expected) << c.what;
    }

    HandlerScope scope;
    // A linear ramp is 256 x 1 of colours premultiplied by their alpha.
    gameswf::smart_ptr<gameswf::bitmap_info> bi = gradient({{0, rgba(255, 100, 0, 128)}}).make_gradient_image();
    ASSERT_TRUE(bi);
    ASSERT_EQ(scope.handler.ramps.size(), 1u);
    EXPECT_EQ(scope.handler.rampWidths[0], 256);
    EXPECT_EQ(scope.handler.ramps[0][0], 128);
    EXPECT_EQ(scope.handler.ramps[0][1], 50);
    EXPECT_EQ(scope.handler.ramps[0][2], 0);
    EXPECT_EQ(scope.handler.ramps[0][3], 128);
    // A radial ramp is 64 x 64: its centre takes the first stop, its corners the last.
    bi = gradient({{0, red}, {255, blue}}, fill_style::RADIAL_GRADIENT).make_gradient_image();
    ASSERT_EQ(scope.handler.ramps.size(), 2u);
    EXPECT_EQ(scope.handler.rampWidths[1], 64);
    const std::vector<uint8_t>& radial = scope.handler.ramps[1];
    EXPECT_EQ(radial.size(), 64u * 64u * 4u);
    EXPECT_EQ(radial[0 + 2], 255);      // corner: blue
    EXPECT_GT(radial[(32 * 64 + 32) * 4], 240);  // centre: red
    // No stops, no image.
    EXPECT_EQ(gradient({}).make_gradient_image(), nullptr);
}

TEST(FillStyle, SelectHandsTheFillToTheRenderHandler)
{
    HandlerScope scope;
    auto& calls = scope.handler.fills;

    fill_style solid;
    solid.color = rgba(1, 2, 3, 4);
    solid.select_fill(1, 5);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].bitmap);
    EXPECT_EQ(calls[0].side, 1);
    EXPECT_EQ(calls[0].color, rgba(1, 2, 3, 4));

    // A gradient builds its ramp once and draws it clamped.
    fill_style linear = gradient({{0, rgba(1, 1, 1, 255)}});
    linear.select_fill(0, 3);
    linear.select_fill(0, 3);
    EXPECT_EQ(scope.handler.ramps.size(), 1u);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(calls[1].bitmap);
    EXPECT_TRUE(calls[1].clamp);
    EXPECT_EQ(calls[1].blend, 3);
    EXPECT_EQ(calls[1].bi, linear.gradient_bitmap.get());

    // Clipped kinds clamp, repeating kinds repeat.
    LoadingDefinition def;
    for (int type : {0x40, 0x41, 0x42, 0x43}) {
        fill_style bitmap;
        bitmap.type = type;
        bitmap.bitmap_character = def.bitmapCharacter.get();
        calls.clear();
        bitmap.select_fill(0, 0);
        ASSERT_EQ(calls.size(), 1u) << type;
        EXPECT_EQ(calls[0].clamp, type == 0x41 || type == 0x43) << type;
        EXPECT_EQ(calls[0].bi, def.bitmapCharacter->bitmap.get());
    }

    // Nothing to draw: no stops, a focal gradient, a bitmap without character.
    calls.clear();
    gradient({}).select_fill(0, 0);
    gradient({{0, rgba()}}, fill_style::FOCAL_GRADIENT).select_fill(0, 0);
    fill_style missing;
    missing.type = 0x40;
    missing.select_fill(0, 0);
    EXPECT_TRUE(calls.empty());

    gameswf::line_style line;
    line.width = 40;
    line.color = rgba(1, 2, 3, 4);
    line.select_line();
    EXPECT_EQ(scope.handler.lineColors, std::vector<uint32_t>{0x04030201u});
    EXPECT_EQ(scope.handler.lineWidths, std::vector<float>{40.0f});
}

TEST(FillStyle, GradientsReadWhileLoadingAreKeptByTheDefinition)
{
    HandlerScope scope;
    BitWriter record;
    record.u8(0x12).identity().u8(1).u8(0).rgba(9, 9, 9, 255);
    {
        LoadingDefinition def;
        const fill_style f = readFill(32, record.bytes(), &def);
        ASSERT_EQ(def.kept.size(), 1u);
        EXPECT_EQ(def.kept[0].get(), f.gradient_bitmap.get());
        EXPECT_EQ(scope.handler.ramps.size(), 1u);  // built now, pixels only
    }
    {
        // Bitmaps not built while loading: an empty bitmap stands in.
        LoadingDefinition def(1);
        const fill_style f = readFill(32, record.bytes(), &def);
        ASSERT_EQ(def.kept.size(), 1u);
        EXPECT_EQ(scope.handler.ramps.size(), 1u);
        EXPECT_EQ(f.gradient_bitmap.get(), def.kept[0].get());
    }
    // Without a render handler no image is made, and selecting does nothing.
    gameswf::s_render_handler = nullptr;
    fill_style f = gradient({{0, rgba()}});
    f.select_fill(0, 0);
    EXPECT_TRUE(f.gradient_bitmap);
}
