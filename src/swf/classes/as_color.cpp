#include "swf/classes/as_color.h"

#include <cmath>

#include "swf/classes/class_support.h"
#include "swf/display/character.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"

namespace gameswf {

namespace {

// The members of a transform object, "a" and "b" per channel.
const char* const kColorMemberNames[4][2] = {{"ra", "rb"}, {"ga", "gb"}, {"ba", "bb"}, {"aa", "ab"}};

// The channel byte of a multiplier: ceil(m x 255) keeping its low 8 bits.
int colorChannelByte(float multiplier)
{
    const double scaled = std::ceil(double(multiplier) * 255.0);
    if (!(std::fabs(scaled) < 9.0e15))
        return 0;
    return int(int64_t(scaled) & 0xFF);
}

// The Color object of the call and its live target; none when either is
// missing.
as_color* colorThis(const call_record& fn, character** target)
{
    if (fn.this_ptr == nullptr || !fn.this_ptr->is(AS_COLOR))
        return nullptr;
    as_color* color = static_cast<as_color*>(fn.this_ptr);
    *target = color->target();
    return *target != nullptr ? color : nullptr;
}

} // namespace

as_color::as_color(player* p, character* target) : as_object(p), m_target(target)
{
    if (target != nullptr)
        m_cxform = target->get_cxform();
}

as_color::~as_color() = default;

bool as_color::is(int type_id) const
{
    return type_id == AS_COLOR || type_id == AS_OBJECT;
}

character* as_color::target()
{
    character* t = m_target.get();
    if (t == nullptr)
        m_target = nullptr;
    return t;
}

void as_global_color_ctor(const call_record& fn)
{
    as_object* target = fn.nargs == 1 ? fn.arg(0).to_object() : nullptr;
    if (target == nullptr || !target->is(AS_CHARACTER))
        return;
    smart_ptr<as_color> color(new as_color(fn.get_player(), static_cast<character*>(target)));
    store_class_method(color.get(), "getRGB", &as_color_getrgb);
    store_class_method(color.get(), "setRGB", &as_color_setrgb);
    store_class_method(color.get(), "getTransform", &as_color_gettransform);
    store_class_method(color.get(), "setTransform", &as_color_settransform);
    color->set_constructor(as_value(&as_global_color_ctor));
    fn.result->set_object(color.get());
}

void as_color_getrgb(const call_record& fn)
{
    character* target = nullptr;
    if (colorThis(fn, &target) == nullptr)
        return;
    const cxform& cx = target->get_cxform();
    fn.result->set_int(colorChannelByte(cx.m_[0][0]) * 65536 + colorChannelByte(cx.m_[1][0]) * 256 +
                       colorChannelByte(cx.m_[2][0]));
}

void as_color_setrgb(const call_record& fn)
{
    character* target = nullptr;
    if (colorThis(fn, &target) == nullptr || fn.nargs < 1)
        return;
    const uint32_t n = uint32_t(fn.arg(0).to_int());
    cxform cx = target->get_cxform();
    cx.m_[0][0] = finite_float(double((n >> 16) & 0xFF) / 255.0);
    cx.m_[1][0] = finite_float(double((n >> 8) & 0xFF) / 255.0);
    cx.m_[2][0] = finite_float(double(n & 0xFF) / 255.0);
    target->set_cxform(cx);
}

void as_color_gettransform(const call_record& fn)
{
    character* target = nullptr;
    if (colorThis(fn, &target) == nullptr)
        return;
    const cxform& cx = target->get_cxform();
    smart_ptr<as_object> result(new as_object(fn.get_player()));
    for (int channel = 0; channel < 4; ++channel) {
        const int byte = colorChannelByte(cx.m_[channel][0]);
        result->set_member(kColorMemberNames[channel][0], as_value(double(float(byte) / 255.0f * 100.0f)));
        result->set_member(kColorMemberNames[channel][1], as_value(byte));
    }
    fn.result->set_object(result.get());
}

void as_color_settransform(const call_record& fn)
{
    character* target = nullptr;
    as_color* color = colorThis(fn, &target);
    if (color == nullptr || fn.nargs < 1)
        return;
    as_object* source = fn.arg(0).to_object();
    if (source == nullptr)
        return;
    // Both kinds of member set the multiplier, from the copy made at
    // construction; the offsets go back to the copy's.
    cxform cx = color->construction_cxform();
    for (int channel = 0; channel < 4; ++channel) {
        as_value v;
        if (source->get_member(kColorMemberNames[channel][0], &v))
            cx.m_[channel][0] = finite_float(double(cx.m_[channel][0]) * (v.to_number() / 100.0));
        else if (source->get_member(kColorMemberNames[channel][1], &v))
            cx.m_[channel][0] = finite_float(v.to_number() / 255.0);
    }
    target->set_cxform(cx);
}

} // namespace gameswf
