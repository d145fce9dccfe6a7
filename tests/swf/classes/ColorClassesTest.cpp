// Color, flash.geom.ColorTransform and flash.geom.Transform called as
// scripts call them, against the colour transform of a display object.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ClassCallSupport.h"
#include "swf/classes/as_color_transform.h"
#include "swf/display/character.h"

namespace color_classes_test {

using namespace gameswf;
using namespace class_call;

class ColorClassesTest : public ::testing::Test {
protected:
    smart_ptr<player> player_ = new player();
    as_environment env_{player_.get()};
    smart_ptr<character> clip_ = new character(player_.get(), nullptr, 1);

    as_object* makeColor()
    {
        color_ = construct(player_.get(), "Color", env_, {as_value(clip_.get())});
        return color_.to_object();
    }
    float multiplier(int channel) const { return clip_->get_cxform().m_[channel][0]; }
    float offset(int channel) const { return clip_->get_cxform().m_[channel][1]; }

    as_value color_;
};

TEST_F(ColorClassesTest, ColorConstructorNeedsExactlyOneDisplayObject)
{
    smart_ptr<as_object> plain = new as_object(player_.get());
    struct Case {
        const char* label;
        std::vector<as_value> args;
        bool made;
    };
    const Case cases[] = {
        {"a display object", {as_value(clip_.get())}, true},
        {"no argument", {}, false},
        {"two arguments", {as_value(clip_.get()), as_value(1)}, false},
        {"a plain object", {as_value(plain.get())}, false},
        {"a number", {as_value(3)}, false},
    };
    for (const Case& c : cases) {
        const as_value made = construct(player_.get(), "Color", env_, c.args);
        EXPECT_EQ(made.to_object() != nullptr, c.made) << c.label;
        if (c.made) {
            EXPECT_TRUE(made.to_object()->is(AS_COLOR)) << c.label;
            for (const char* method : {"getRGB", "setRGB", "getTransform", "setTransform"})
                EXPECT_NE(memberOf(made.to_object(), method).to_function(), nullptr) << method;
        } else {
            EXPECT_TRUE(made.is_undefined()) << c.label;
        }
    }
}

TEST_F(ColorClassesTest, RgbReadsAndWritesTheMultipliers)
{
    as_object* color = makeColor();
    EXPECT_EQ(callMethod(color, "getRGB", env_).to_number(), 16777215);
    cxform cx = clip_->get_cxform();
    cx.m_[0][1] = 12;
    cx.m_[3][0] = 0.5f;
    clip_->set_cxform(cx);
    EXPECT_TRUE(callMethod(color, "setRGB", env_, {as_value(0xFF0000)}).is_undefined());
    EXPECT_FLOAT_EQ(multiplier(0), 1.0f);
    EXPECT_FLOAT_EQ(multiplier(1), 0.0f);
    EXPECT_FLOAT_EQ(multiplier(2), 0.0f);
    EXPECT_FLOAT_EQ(multiplier(3), 0.5f);
    EXPECT_FLOAT_EQ(offset(0), 12.0f);
    EXPECT_EQ(callMethod(color, "getRGB", env_).to_number(), 16711680);

    // The channel byte of 2 is the low 8 bits of 510.
    cx = clip_->get_cxform();
    cx.m_[0][0] = 2.0f;
    cx.m_[1][0] = 0.0f;
    cx.m_[2][0] = 0.0f;
    clip_->set_cxform(cx);
    EXPECT_EQ(callMethod(color, "getRGB", env_).to_number(), 254 * 65536);

    // Without an argument nothing changes.
    callMethod(color, "setRGB", env_);
    EXPECT_FLOAT_EQ(multiplier(0), 2.0f);
}

TEST_F(ColorClassesTest, GetTransformGivesPercentAndByteMembers)
{
    as_object* color = makeColor();
    const as_value t = callMethod(color, "getTransform", env_);
    ASSERT_NE(t.to_object(), nullptr);
    for (const char* a : {"ra", "ga", "ba", "aa"})
        EXPECT_DOUBLE_EQ(numberOf(t.to_object(), a), 100.0) << a;
    for (const char* b : {"rb", "gb", "bb", "ab"})
        EXPECT_DOUBLE_EQ(numberOf(t.to_object(), b), 255.0) << b;
}

TEST_F(ColorClassesTest, SetTransformStartsFromTheCopyMadeAtConstruction)
{
    as_object* color = makeColor();
    // Changes after construction are not seen by setTransform.
    cxform changed;
    changed.m_[0][1] = 40;
    changed.m_[1][0] = 0.25f;
    clip_->set_cxform(changed);

    struct Case {
        const char* label;
        const char* member;
        double value;
        float red;
    };
    const Case cases[] = {
        {"a percentage of the copy's multiplier", "ra", 50, 0.5f},
        {"a byte value", "rb", 128, 128.0f / 255.0f},
        {"NaN goes to 0", "ra", std::nan(""), 0.0f},
    };
    for (const Case& c : cases) {
        smart_ptr<as_object> arg = new as_object(player_.get());
        arg->set_member(c.member, as_value(c.value));
        callMethod(color, "setTransform", env_, {as_value(arg.get())});
        EXPECT_FLOAT_EQ(multiplier(0), c.red) << c.label;
        EXPECT_FLOAT_EQ(multiplier(1), 1.0f) << c.label;
        EXPECT_FLOAT_EQ(offset(0), 0.0f) << c.label;
    }
    // A value that is no object changes nothing.
    clip_->set_cxform(changed);
    callMethod(color, "setTransform", env_, {as_value(5)});
    EXPECT_FLOAT_EQ(offset(0), 40.0f);
}

TEST_F(ColorClassesTest, AGoneTargetMakesEveryMethodDoNothing)
{
    as_object* color = makeColor();
    clip_ = nullptr;
    EXPECT_TRUE(callMethod(color, "getRGB", env_).is_undefined());
    EXPECT_TRUE(callMethod(color, "getTransform", env_).is_undefined());
    callMethod(color, "setRGB", env_, {as_value(1)});
    // Called on another object a method does nothing either.
    smart_ptr<as_object> plain = new as_object(player_.get());
    EXPECT_TRUE(callValue(memberOf(color, "getRGB"), plain.get(), env_, {}).is_undefined());
}

TEST_F(ColorClassesTest, ColorTransformConstructorAndMembers)
{
    struct Case {
        const char* label;
        std::vector<as_value> args;
        float expected[8]; // rm, gm, bm, am, ro, go, bo, ao
    };
    std::vector<as_value> nine(9, as_value(7));
    const Case cases[] = {
        {"no arguments", {}, {1, 1, 1, 1, 0, 0, 0, 0}},
        {"nine arguments keep every default", nine, {1, 1, 1, 1, 0, 0, 0, 0}},
        {"one argument", {as_value(0.5)}, {0.5f, 1, 1, 1, 0, 0, 0, 0}},
        {"five arguments", {as_value(1), as_value(1), as_value(1), as_value(1), as_value(10)},
         {1, 1, 1, 1, 10, 0, 0, 0}},
        {"a value beyond the float range", {as_value(1e300)}, {0, 1, 1, 1, 0, 0, 0, 0}},
    };
    const char* names[8] = {"redMultiplier", "greenMultiplier", "blueMultiplier", "alphaMultiplier",
                            "redOffset",     "greenOffset",     "blueOffset",     "alphaOffset"};
    for (const Case& c : cases) {
        const as_value ct = construct(player_.get(), "flash.geom.ColorTransform", env_, c.args);
        ASSERT_NE(ct.to_object(), nullptr) << c.label;
        EXPECT_TRUE(ct.to_object()->is(AS_COLOR_TRANSFORM));
        for (int i = 0; i < 8; ++i)
            EXPECT_FLOAT_EQ(float(numberOf(ct.to_object(), names[i])), c.expected[i]) << c.label << names[i];
    }

    smart_ptr<as_object> ct = construct(player_.get(), "flash.geom.ColorTransform", env_).to_object();
    ct->set_member("RGB", as_value(0x336699));
    const float afterRgb[8] = {0, 0, 0, 0, 51, 102, 153, 255};
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(float(numberOf(ct.get(), names[i])), afterRgb[i]) << names[i];
    as_value rgb;
    EXPECT_TRUE(ct->get_member("rgb", &rgb));
    EXPECT_TRUE(rgb.is_undefined());
    ct->set_member("REDOFFSET", as_value(3));
    EXPECT_DOUBLE_EQ(numberOf(ct.get(), "redOffset"), 3);
    ct->set_member("redMultiplier", as_value(std::nan("")));
    EXPECT_DOUBLE_EQ(numberOf(ct.get(), "redMultiplier"), 0);
    // Any other name is an ordinary member.
    ct->set_member("note", as_value("kept"));
    EXPECT_EQ(textOf(memberOf(ct.get(), "note")), "kept");
}

TEST_F(ColorClassesTest, TransformCopiesAnAssignedColorTransformIntoItsClip)
{
    smart_ptr<as_object> plain = new as_object(player_.get());
    EXPECT_TRUE(construct(player_.get(), "flash.geom.Transform", env_, {as_value(plain.get())}).is_null());
    EXPECT_TRUE(construct(player_.get(), "flash.geom.Transform", env_).is_null());

    smart_ptr<as_object> transform =
        construct(player_.get(), "flash.geom.Transform", env_, {as_value(clip_.get())}).to_object();
    ASSERT_NE(transform, nullptr);
    EXPECT_TRUE(transform->is(AS_TRANSFORM));
    EXPECT_TRUE(memberOf(transform.get(), "colorTransform").is_null());

    smart_ptr<as_object> ct =
        construct(player_.get(), "flash.geom.ColorTransform", env_, {as_value(0.5), as_value(1), as_value(1),
                                                                       as_value(1), as_value(20)})
            .to_object();
    transform->set_member("colorTransform", as_value(ct.get()));
    EXPECT_EQ(memberOf(transform.get(), "colorTransform").to_object(), ct.get());
    EXPECT_FLOAT_EQ(multiplier(0), 0.5f);
    EXPECT_FLOAT_EQ(offset(0), 20.0f);

    // Later changes of the object reach the clip only when assigned again.
    ct->set_member("redMultiplier", as_value(0.25));
    EXPECT_FLOAT_EQ(multiplier(0), 0.5f);
    transform->set_member("colorTransform", as_value(ct.get()));
    EXPECT_FLOAT_EQ(multiplier(0), 0.25f);

    // A plain object clears the member and leaves the colours.
    transform->set_member("colorTransform", as_value(plain.get()));
    EXPECT_TRUE(memberOf(transform.get(), "colorTransform").is_null());
    EXPECT_FLOAT_EQ(multiplier(0), 0.25f);

    // "matrix" is accepted and ignored.
    transform->set_member("matrix", as_value(4));
    EXPECT_TRUE(memberOf(transform.get(), "matrix").is_undefined());

    // The transform holds its clip weakly: a clip gone leaves it harmless.
    clip_ = nullptr;
    transform->set_member("colorTransform", as_value(ct.get()));
    EXPECT_EQ(memberOf(transform.get(), "colorTransform").to_object(), ct.get());
}

} // namespace color_classes_test
