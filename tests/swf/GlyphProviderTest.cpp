#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include "swf/bitmap_info.h"
#include "swf/draw_into_software_buffer.h"
#include "swf/glyph_provider_tu.h"
#include "swf/render_handler.h"
#include "swf/shape/shape_character_def.h"

namespace glyph_test {

using gameswf::glyph_provider_tu;
using gameswf::shape_character_def;
using gameswf::shape_edge;
using gameswf::shape_path;
using gameswf::smart_ptr;
using gameswf::swf_string;

namespace {

class CoverageBitmap : public gameswf::bitmap_info {
public:
    CoverageBitmap(int w, int h, const uint8_t* bytes)
        : width(w)
        , height(h)
        , coverage(bytes, bytes + w * h)
    {
    }
    int get_width() const override { return width; }
    int get_height() const override { return height; }
    int width;
    int height;
    std::vector<uint8_t> coverage;
};

// Keeps the coverage of every alpha bitmap it is asked for.
class CoverageHandler : public gameswf::render_handler {
public:
    gameswf::bitmap_info* create_bitmap_alpha(int width, int height, const uint8_t* coverage) override
    {
        ++made;
        return new CoverageBitmap(width, height, coverage);
    }
    int made = 0;
};

// Installs a handler for one test and restores the previous one.
class HandlerScope {
public:
    explicit HandlerScope(gameswf::render_handler* handler)
        : previous_(gameswf::s_render_handler)
    {
        gameswf::s_render_handler = handler;
    }
    ~HandlerScope() { gameswf::s_render_handler = previous_; }

private:
    gameswf::render_handler* previous_;
};

// A glyph outline through the points, filled on its left (fill 1).
smart_ptr<shape_character_def> outlineOf(const std::vector<std::pair<float, float>>& pts)
{
    smart_ptr<shape_character_def> shape = new shape_character_def();
    shape_path path;
    path.fill0 = 1;
    path.ax = pts[0].first;
    path.ay = pts[0].second;
    for (size_t i = 1; i <= pts.size(); ++i) {
        const auto& p = pts[i % pts.size()];
        shape_edge e;
        e.cx = e.ax = p.first;
        e.cy = e.ay = p.second;
        path.edges.push_back(e);
    }
    shape->paths.push_back(path);
    return shape;
}

CoverageBitmap* coverageOf(gameswf::bitmap_info* b)
{
    return dynamic_cast<CoverageBitmap*>(b);
}

} // namespace

TEST(GlyphProvider, SquareGlyphCoverageAndOrigin)
{
    CoverageHandler handler;
    HandlerScope scope(&handler);
    smart_ptr<glyph_provider_tu> provider = new glyph_provider_tu();
    // Half an em square, at size 48 with 1024 units per em: 48 render pixels,
    // 24 texture pixels, all fully covered.
    smart_ptr<shape_character_def> glyph = outlineOf({{100, -612}, {612, -612}, {612, -100}, {100, -100}});
    float uv[4] = {-1, -1, -1, -1};
    int tag = -1;
    CoverageBitmap* bitmap =
        coverageOf(provider->get_glyph(glyph.get(), 'A', swf_string("Arial"), false, false, 48, 1024, uv, &tag));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->width, 128);
    EXPECT_EQ(bitmap->height, 128);
    auto at = [bitmap](int x, int y) { return bitmap->coverage[size_t(y * 128 + x)]; };
    EXPECT_EQ(at(0, 0), 255);
    EXPECT_EQ(at(23, 23), 255);
    EXPECT_EQ(at(24, 0), 0);
    EXPECT_EQ(at(0, 24), 0);
    EXPECT_EQ(at(100, 100), 0);
    // The origin lies 100 units left of and 612 units below the glyph's
    // corner: in texture widths of 1024 * 128 / 48 units.
    const float h = 1024.0f * 128.0f / 48.0f;
    EXPECT_FLOAT_EQ(uv[0], -100.0f / h);
    EXPECT_FLOAT_EQ(uv[1], 1.0f);
    EXPECT_FLOAT_EQ(uv[2], 612.0f / h);
    EXPECT_FLOAT_EQ(uv[3], 1.0f);
    EXPECT_EQ(tag, 0);
}

TEST(GlyphProvider, DiagonalEdgesGiveQuarterSteps)
{
    CoverageHandler handler;
    HandlerScope scope(&handler);
    smart_ptr<glyph_provider_tu> provider = new glyph_provider_tu();
    smart_ptr<shape_character_def> glyph = outlineOf({{0, 0}, {1000, 0}, {0, 1000}});
    CoverageBitmap* bitmap =
        coverageOf(provider->get_glyph(glyph.get(), 'V', swf_string("Arial"), false, false, 40, 1024, nullptr, nullptr));
    ASSERT_NE(bitmap, nullptr);
    std::set<int> values(bitmap->coverage.begin(), bitmap->coverage.end());
    EXPECT_TRUE(values.count(255));
    for (int v : values) {
        EXPECT_TRUE(v == 0 || v == 63 || v == 127 || v == 191 || v == 255) << v;
    }
    // Nothing outside the top-left 96 x 96.
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            if (x >= 96 || y >= 96) {
                ASSERT_EQ(bitmap->coverage[size_t(y * 128 + x)], 0) << x << "," << y;
            }
        }
    }
}

TEST(GlyphProvider, WideGlyphIsCutAtTheBufferEdge)
{
    CoverageHandler handler;
    HandlerScope scope(&handler);
    smart_ptr<glyph_provider_tu> provider = new glyph_provider_tu();
    // Three ems wide and half an em high at size 48: 288 x 48 render pixels,
    // cut to the 192-pixel buffer, so 96 x 24 texture pixels.
    smart_ptr<shape_character_def> glyph = outlineOf({{0, 0}, {3072, 0}, {3072, 512}, {0, 512}});
    CoverageBitmap* bitmap =
        coverageOf(provider->get_glyph(glyph.get(), 'W', swf_string("Wide"), false, false, 48, 1024, nullptr, nullptr));
    ASSERT_NE(bitmap, nullptr);
    auto at = [bitmap](int x, int y) { return bitmap->coverage[size_t(y * 128 + x)]; };
    EXPECT_EQ(at(0, 0), 255);
    EXPECT_EQ(at(94, 23), 255);
    EXPECT_GT(at(95, 0), 0);
    EXPECT_EQ(at(96, 0), 0);
    EXPECT_EQ(at(0, 24), 0);
}

TEST(GlyphProvider, CacheKeys)
{
    CoverageHandler handler;
    HandlerScope scope(&handler);
    smart_ptr<glyph_provider_tu> provider = new glyph_provider_tu();
    smart_ptr<shape_character_def> glyph = outlineOf({{0, 0}, {500, 0}, {500, 500}, {0, 500}});
    auto get = [&](const char* name, bool bold, bool italic, int size, uint16_t code = 'x') {
        return provider->get_glyph(glyph.get(), code, swf_string(name), bold, italic, size, 1024, nullptr, nullptr);
    };
    gameswf::bitmap_info* first = get("Verdana", false, false, 10);
    ASSERT_NE(first, nullptr);
    // Names that differ in case share one face and its glyphs.
    EXPECT_EQ(get("VERDANA", false, false, 10), first);
    EXPECT_EQ(provider->face_count(), 1);
    // The full size is part of the key: 266 is not 10.
    EXPECT_NE(get("verdana", false, false, 266), first);
    // Bold and italic are two styles.
    gameswf::bitmap_info* bold = get("Verdana", true, false, 10);
    gameswf::bitmap_info* italic = get("Verdana", false, true, 10);
    EXPECT_NE(bold, italic);
    EXPECT_NE(bold, first);
    EXPECT_NE(get("Verdana", false, false, 10, 'y'), first);
    EXPECT_EQ(provider->cached_glyph_count(swf_string("verdana")), 5);
    EXPECT_EQ(handler.made, 5);
    EXPECT_NE(glyph_provider_tu::glyph_key(10, true, false, 'x'), glyph_provider_tu::glyph_key(10, false, true, 'x'));
}

TEST(GlyphProvider, MissingOutlineOrHandler)
{
    smart_ptr<glyph_provider_tu> provider = new glyph_provider_tu();
    smart_ptr<shape_character_def> glyph = outlineOf({{0, 0}, {500, 0}, {500, 500}, {0, 500}});
    {
        HandlerScope scope(nullptr);
        EXPECT_EQ(provider->get_glyph(nullptr, 'a', swf_string("A"), false, false, 12, 1024, nullptr, nullptr),
                  nullptr);
        EXPECT_EQ(provider->get_glyph(glyph.get(), 'a', swf_string("A"), false, false, 0, 1024, nullptr, nullptr),
                  nullptr);
        EXPECT_EQ(provider->get_glyph(glyph.get(), 'a', swf_string("A"), false, false, 12, 0, nullptr, nullptr),
                  nullptr);
        // Without a render handler the glyph gets an empty bitmap.
        gameswf::bitmap_info* empty =
            provider->get_glyph(glyph.get(), 'a', swf_string("A"), false, false, 12, 1024, nullptr, nullptr);
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->get_width(), 0);
    }
    // A handler that makes no bitmap: the entry stays, without a bitmap.
    gameswf::render_handler plain;
    HandlerScope scope(&plain);
    EXPECT_EQ(provider->get_glyph(glyph.get(), 'b', swf_string("A"), false, false, 12, 1024, nullptr, nullptr),
              nullptr);
    EXPECT_EQ(provider->cached_glyph_count(swf_string("A")), 2);
}

TEST(GlyphProvider, InstalledProviderIsCounted)
{
    smart_ptr<glyph_provider_tu> provider = new glyph_provider_tu();
    gameswf::set_glyph_provider(provider.get());
    EXPECT_EQ(gameswf::get_glyph_provider(), provider.get());
    EXPECT_EQ(provider->get_ref_count(), 2);
    gameswf::set_glyph_provider(nullptr);
    EXPECT_EQ(gameswf::get_glyph_provider(), nullptr);
    EXPECT_EQ(provider->get_ref_count(), 1);
}

TEST(SoftwareTrapezoids, RowsAndColumnsAreClipped)
{
    struct Case {
        const char* name;
        gameswf::tesselate::trapezoid_span span;
        int first_row;
        int last_row; // -1: nothing drawn
    };
    const Case cases[] = {
        {"flat", {5, 5, 0, 0, 10, 10}, 0, -1},
        {"above the top", {-5, 3, 0, 0, 10, 10}, 0, 2},
        {"fractional", {1.5f, 4.2f, 0, 0, 10, 10}, 2, 4},
        {"below the bottom", {190, 400, 0, 0, 10, 10}, 190, 191},
        {"all outside", {-50, -10, 0, 0, 10, 10}, 0, -1},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> buffer(192 * 192, 0);
        gameswf::draw_into_software_buffer drawer(buffer.data(), 192, 1.0f, 0.0f, 1.0f, 0.0f);
        drawer.take_trapezoid(0, c.span);
        for (int row = 0; row < 192; ++row) {
            const bool filled = c.last_row >= 0 && row >= c.first_row && row <= c.last_row;
            EXPECT_EQ(buffer[size_t(row * 192)], filled ? 255 : 0) << c.name << " row " << row;
            EXPECT_EQ(buffer[size_t(row * 192 + 9)], filled ? 255 : 0) << c.name << " row " << row;
            EXPECT_EQ(buffer[size_t(row * 192 + 10)], 0) << c.name << " row " << row;
        }
    }
    // Columns clamp to the buffer; non-finite spans draw nothing.
    std::vector<uint8_t> buffer(192 * 192, 0);
    gameswf::draw_into_software_buffer drawer(buffer.data(), 192, 2.0f, -10.0f, 1.0f, 0.0f);
    drawer.take_trapezoid(0, {0, 1, -100, -100, 1000, 1000});
    EXPECT_EQ(buffer[0], 255);
    EXPECT_EQ(buffer[190], 255);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<uint8_t> untouched(192 * 192, 0);
    gameswf::draw_into_software_buffer nan_drawer(untouched.data(), 192, 1.0f, 0.0f, 1.0f, 0.0f);
    nan_drawer.take_trapezoid(0, {nan, 10, 0, 0, 10, 10});
    nan_drawer.take_trapezoid(0, {0, 10, nan, nan, nan, nan});
    EXPECT_EQ(std::count(untouched.begin(), untouched.end(), 0), 192 * 192);
}

} // namespace glyph_test
