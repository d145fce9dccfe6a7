#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "swf/SwfTestBytes.h"
#include "swf/swf_file.h"
#include "swf/swf_stream.h"
#include "swf/text/cxform.h"
#include "swf/text/matrix.h"
#include "swf/text/rect.h"

namespace geometry_records_test {

using namespace gameswf;

using Source = swf_test::MemoryStream;

TEST(GeometryRecords, RectsReadFourSignedFieldsAfterAlignment)
{
    {
        swf_test::BitWriter w;
        w.bits(0, 5);  // n = 0: one byte, all zeros
        w.u8(0x42);
        Source s(w.bytes());
        rect r(1, 2, 3, 4);
        load_rect(&r, &s.in);
        EXPECT_EQ(r, rect(0, 0, 0, 0));
        EXPECT_EQ(s.in.read_u8(), 0x42);
    }
    {
        swf_test::BitWriter w;
        w.bits(1, 3);  // a partly used byte that the reader drops
        w.align();
        w.bits(15, 5);
        w.sbits(-100, 15);
        w.sbits(11000, 15);
        w.sbits(0, 15);
        w.sbits(8000, 15);
        Source s(w.bytes());
        s.in.read_uint(3);
        rect r;
        load_rect(&r, &s.in);
        EXPECT_EQ(r, rect(-100, 11000, 0, 8000));
        EXPECT_EQ(r.width(), 11100);
        EXPECT_EQ(s.in.get_position(), 1 + 9);  // 5 + 60 bits
    }
}

TEST(GeometryRecords, MatricesReadScaleRotateAndTranslate)
{
    {
        swf_test::BitWriter w;
        w.bits(0, 1);
        w.bits(0, 1);
        w.bits(0, 5);  // 7 bits: one byte, identity
        w.u8(0x42);
        Source s(w.bytes());
        matrix m(2, 2, 2, 2, 2, 2);
        load_matrix(&m, &s.in);
        EXPECT_TRUE(m.is_identity());
        EXPECT_EQ(s.in.read_u8(), 0x42);
    }
    {
        swf_test::BitWriter w;
        w.bits(1, 1);
        w.bits(19, 5);
        w.sbits(2 << 16, 19);       // m00 = 2
        w.sbits(-(1 << 15), 19);    // m11 = -0.5
        w.bits(1, 1);
        w.bits(18, 5);
        w.sbits(1 << 16, 18);       // m10 = 1 (skew that multiplies x in y)
        w.sbits(3 << 14, 18);       // m01 = 0.75
        w.bits(12, 5);
        w.sbits(-200, 12);
        w.sbits(400, 12);
        Source s(w.bytes());
        matrix m;
        load_matrix(&m, &s.in);
        EXPECT_EQ(m, matrix(2, 0.75f, -200, 1, -0.5f, 400));
        float x, y;
        m.transform(10, 20, &x, &y);
        EXPECT_FLOAT_EQ(x, 2 * 10 + 0.75f * 20 - 200);
        EXPECT_FLOAT_EQ(y, 1 * 10 - 0.5f * 20 + 400);
    }
}

TEST(GeometryRecords, ColourTransformsReadMultipliersThenAddends)
{
    struct Case {
        bool add, mult;
        int n;
        std::vector<int> values;
        float expected[4][2];
        bool alpha;  // CXFORMWITHALPHA or CXFORM
    };
    const Case cases[] = {
        {false, true, 10, {256, 128, 0, 256}, {{1, 0}, {0.5f, 0}, {0, 0}, {1, 0}}, true},
        {true, false, 9, {-255, 10, 255, -1}, {{1, -255}, {1, 10}, {1, 255}, {1, -1}}, true},
        {true, true, 11, {512, 256, 256, 64, 1, 2, 3, 4}, {{2, 1}, {1, 2}, {1, 3}, {0.25f, 4}}, true},
        {true, true, 10, {128, 128, 128, 5, 6, 7}, {{0.5f, 5}, {0.5f, 6}, {0.5f, 7}, {1, 0}}, false},
        {false, false, 0, {}, {{1, 0}, {1, 0}, {1, 0}, {1, 0}}, true},
    };
    for (const auto& c : cases) {
        swf_test::BitWriter w;
        w.bits(c.add, 1);
        w.bits(c.mult, 1);
        w.bits(uint32_t(c.n), 4);
        for (int v : c.values) {
            w.sbits(v, c.n);
        }
        w.u8(0x42);
        Source s(w.bytes());
        cxform cx;
        if (c.alpha) {
            load_cxform_rgba(&cx, &s.in);
        } else {
            load_cxform_rgb(&cx, &s.in);
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(cx.m_[i][0], c.expected[i][0]) << i;
            EXPECT_EQ(cx.m_[i][1], c.expected[i][1]) << i;
        }
        EXPECT_EQ(s.in.read_u8(), 0x42);
    }
}

TEST(GeometryRecords, InverseUndoesTheMatrixAndSingularOnesOnlyNegateTranslation)
{
    matrix m(2, 0.5f, 30, -1, 3, -40);
    matrix inv;
    make_inverse(&inv, m);
    float x, y, bx, by;
    m.transform(7, -9, &x, &y);
    inv.transform(x, y, &bx, &by);
    EXPECT_NEAR(bx, 7, 1e-4);
    EXPECT_NEAR(by, -9, 1e-4);

    make_inverse(&inv, matrix(0, 0, 5, 0, 0, -6));
    EXPECT_EQ(inv, matrix(1, 0, -5, 0, 1, 6));

    // A determinant so small that its inverse is not finite stores zeros.
    make_inverse(&inv, matrix(1e-30f, 0, 1, 0, 1e-30f, 1));
    for (auto& row : inv.m_) {
        for (float v : row) {
            EXPECT_TRUE(std::isfinite(v));
        }
    }
    // In place.
    m.set_inverse(m);
    m.transform(x, y, &bx, &by);
    EXPECT_NEAR(bx, 7, 1e-4);
}

TEST(GeometryRecords, ConcatenationAppliesTheArgumentFirst)
{
    matrix move(1, 0, 100, 0, 1, 0);
    matrix scale(2, 0, 0, 0, 2, 0);
    matrix m = move;
    m.concatenate(scale);  // scale, then move
    float x, y;
    m.transform(1, 1, &x, &y);
    EXPECT_EQ(x, 102);
    EXPECT_EQ(y, 2);
    matrix huge(std::numeric_limits<float>::max(), 0, 0, 0, 1, 0);
    huge.concatenate(scale);
    EXPECT_EQ(huge.m_[0][0], 0);  // overflow is stored as 0

    rect box;
    box.enclose_transformed_rect(m, rect(0, 10, 0, 10));
    EXPECT_EQ(box, rect(100, 120, 0, 20));
    EXPECT_TRUE(box.point_test(120, 20));
    EXPECT_FALSE(box.point_test(121, 0));

    cxform half;
    half.m_[0][0] = 0.5f;
    half.m_[0][1] = 10;
    cxform twice = half;
    twice.concatenate(half);
    EXPECT_EQ(twice.m_[0][0], 0.25f);
    EXPECT_EQ(twice.m_[0][1], 15);
    uint8_t r = 200, g = 7, b = 7, a = 255;
    twice.transform(&r, &g, &b, &a);
    EXPECT_EQ(r, 65);
    EXPECT_EQ(g, 7);
    cxform bright;
    bright.m_[1][1] = 300;
    bright.transform(&r, &g, &b, &a);
    EXPECT_EQ(g, 255);  // clamped
}

}  // namespace geometry_records_test
