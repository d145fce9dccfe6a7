// flash.geom.Matrix and flash.geom.Point called as scripts call them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ClassCallSupport.h"
#include "swf/classes/as_matrix.h"
#include "swf/classes/as_point.h"

namespace geometry_classes_test {

using namespace gameswf;
using namespace class_call;

class GeometryClassesTest : public ::testing::Test {
protected:
    smart_ptr<player> player_ = new player();
    as_environment env_{player_.get()};

    smart_ptr<as_matrix> makeMatrix(const std::vector<as_value>& args)
    {
        smart_ptr<as_object> m = construct(player_.get(), "flash.geom.Matrix", env_, args).to_object();
        EXPECT_TRUE(m != nullptr && m->is(AS_MATRIX));
        return static_cast<as_matrix*>(m.get());
    }
    smart_ptr<as_point> makePoint(const std::vector<as_value>& args)
    {
        smart_ptr<as_object> p = construct(player_.get(), "flash.geom.Point", env_, args).to_object();
        EXPECT_TRUE(p != nullptr && p->is(AS_POINT));
        return static_cast<as_point*>(p.get());
    }
    // a, b, tx, c, d, ty
    static void expectMatrix(const as_matrix* m, const float (&want)[6], const char* label)
    {
        const float got[6] = {m->m_matrix.m_[0][0], m->m_matrix.m_[0][1], m->m_matrix.m_[0][2],
                              m->m_matrix.m_[1][0], m->m_matrix.m_[1][1], m->m_matrix.m_[1][2]};
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(got[i], want[i], 1e-6) << label << " field " << i;
    }
};

TEST_F(GeometryClassesTest, MatrixConstructorTakesParametersInOrder)
{
    struct Case {
        const char* label;
        std::vector<as_value> args;
        float want[6];
    };
    const Case cases[] = {
        {"no arguments: identity", {}, {1, 0, 0, 0, 1, 0}},
        {"2, 0, 0, 2 scales by two", {as_value(2), as_value(0), as_value(0), as_value(2)}, {2, 0, 0, 0, 2, 0}},
        {"a seventh argument is ignored",
         {as_value(1), as_value(2), as_value(3), as_value(4), as_value(5), as_value(6), as_value(7)},
         {1, 2, 5, 3, 4, 6}},
        {"a value beyond float becomes 0", {as_value(1e39)}, {0, 0, 0, 0, 1, 0}},
    };
    for (const Case& c : cases)
        expectMatrix(makeMatrix(c.args).get(), c.want, c.label);
}

TEST_F(GeometryClassesTest, MatrixMethods)
{
    auto numbers = [](std::initializer_list<double> list) {
        std::vector<as_value> v;
        for (double d : list)
            v.emplace_back(d);
        return v;
    };
    struct Case {
        const char* label;
        std::vector<as_value> ctor;
        const char* method;
        std::vector<as_value> args;
        float want[6];
    };
    const Case cases[] = {
        {"translate", {}, "translate", numbers({3, 4}), {1, 0, 3, 0, 1, 4}},
        {"translate with one argument does nothing", {}, "translate", numbers({3}), {1, 0, 0, 0, 1, 0}},
        {"scale", numbers({1, 2, 3, 4, 5, 6}), "scale", numbers({2, 10}), {2, 4, 10, 30, 40, 60}},
        {"rotate the identity by pi/2", {}, "rotate", numbers({M_PI / 2}), {0, -1, 0, 1, 0, 0}},
        {"invert a scale with translation", numbers({2, 0, 0, 4, 10, 20}), "invert", {},
         {0.5f, 0, -5, 0, 0.25f, -5}},
        {"invert a singular matrix", numbers({0, 0, 0, 0, 3, 0}), "invert", {}, {1, 0, -3, 0, 1, 0}},
        {"scaling beyond float gives 0", {}, "scale", numbers({1e39, 1}), {0, 0, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        smart_ptr<as_matrix> m = makeMatrix(c.ctor);
        EXPECT_TRUE(callMethod(m.get(), c.method, env_, c.args).is_undefined()) << c.label;
        expectMatrix(m.get(), c.want, c.label);
    }
}

TEST_F(GeometryClassesTest, ConcatCloneAndTransformPoint)
{
    smart_ptr<as_matrix> m = makeMatrix({as_value(1), as_value(2), as_value(3), as_value(4), as_value(5),
                                         as_value(6)});
    smart_ptr<as_point> p = makePoint({as_value(1), as_value(1)});
    smart_ptr<as_object> moved = callMethod(m.get(), "transformPoint", env_, {as_value(p.get())}).to_object();
    ASSERT_NE(moved, nullptr);
    EXPECT_DOUBLE_EQ(numberOf(moved, "x"), 8);
    EXPECT_DOUBLE_EQ(numberOf(moved, "y"), 13);
    EXPECT_TRUE(callMethod(m.get(), "transformPoint", env_, {as_value(m.get())}).is_undefined());

    smart_ptr<as_object> copy = callMethod(m.get(), "clone", env_).to_object();
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->is(AS_MATRIX));
    expectMatrix(static_cast<as_matrix*>(copy.get()), {1, 2, 5, 3, 4, 6}, "clone");
    EXPECT_NE(memberOf(copy.get(), "invert").to_function(), nullptr);

    // The argument is applied after this matrix: a translation moves tx.
    smart_ptr<as_matrix> shift = makeMatrix({as_value(1), as_value(0), as_value(0), as_value(1), as_value(7),
                                             as_value(8)});
    callMethod(m.get(), "concat", env_, {as_value(shift.get())});
    expectMatrix(m.get(), {1, 2, 12, 3, 4, 14}, "concat");
    callMethod(m.get(), "concat", env_, {as_value(p.get())});
    expectMatrix(m.get(), {1, 2, 12, 3, 4, 14}, "concat of a point");

    // Called on another object a method changes nothing.
    callValue(memberOf(m.get(), "translate"), p.get(), env_, {as_value(1), as_value(1)});
    EXPECT_DOUBLE_EQ(numberOf(p.get(), "x"), 1);
}

TEST_F(GeometryClassesTest, PointMembersAndMethods)
{
    EXPECT_DOUBLE_EQ(numberOf(makePoint({as_value(5)}).get(), "x"), 0);
    smart_ptr<as_point> p = makePoint({as_value(3), as_value(4)});
    EXPECT_DOUBLE_EQ(numberOf(p.get(), "length"), 5);
    EXPECT_DOUBLE_EQ(numberOf(p.get(), "LENGTH"), 5);
    // "length" written is an ordinary member reads never see.
    p->set_member("length", as_value(99));
    EXPECT_DOUBLE_EQ(numberOf(p.get(), "length"), 5);
    p->set_member("X", as_value(6));
    EXPECT_DOUBLE_EQ(numberOf(p.get(), "x"), 6);
    p->set_member("x", as_value(3));

    smart_ptr<as_point> q = makePoint({as_value(1), as_value(2)});
    smart_ptr<as_object> sum = callMethod(p.get(), "add", env_, {as_value(q.get())}).to_object();
    smart_ptr<as_object> difference = callMethod(p.get(), "subtract", env_, {as_value(q.get())}).to_object();
    ASSERT_NE(sum, nullptr);
    ASSERT_NE(difference, nullptr);
    EXPECT_DOUBLE_EQ(numberOf(sum, "x"), 4);
    EXPECT_DOUBLE_EQ(numberOf(sum, "y"), 6);
    EXPECT_DOUBLE_EQ(numberOf(difference, "x"), 2);
    EXPECT_DOUBLE_EQ(numberOf(difference, "y"), 2);
    EXPECT_TRUE(callMethod(p.get(), "add", env_, {as_value(7)}).is_undefined());

    callMethod(p.get(), "normalize", env_, {as_value(0)});
    EXPECT_DOUBLE_EQ(numberOf(p.get(), "x"), 3);
    callMethod(p.get(), "normalize", env_, {as_value(10)});
    EXPECT_NEAR(numberOf(p.get(), "x"), 6, 1e-5);
    EXPECT_NEAR(numberOf(p.get(), "y"), 8, 1e-5);

    smart_ptr<as_point> zero = makePoint({});
    callMethod(zero.get(), "normalize", env_, {as_value(1)});
    EXPECT_FALSE(std::isfinite(numberOf(zero.get(), "x")));
}

} // namespace geometry_classes_test
