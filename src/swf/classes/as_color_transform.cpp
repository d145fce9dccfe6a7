#include "swf/classes/as_color_transform.h"

#include <strings.h>

#include "swf/classes/class_support.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"

namespace gameswf {

namespace {

// Member ids: 1 to 8 the fields, 9 "rgb", 10 anything else.
constexpr int kColorTransformRgb = 9;
constexpr int kColorTransformOther = 10;

// The field of each member id 1 to 8: channel and part (0 multiplier,
// 1 offset).
struct ColorTransformMember {
    const char* name;
    int channel;
    int part;
};

const ColorTransformMember kColorTransformMembers[] = {
    {"redMultiplier", 0, 0}, {"greenMultiplier", 1, 0}, {"blueMultiplier", 2, 0}, {"alphaMultiplier", 3, 0},
    {"redOffset", 0, 1},     {"greenOffset", 1, 1},     {"blueOffset", 2, 1},     {"alphaOffset", 3, 1},
};

int colorTransformMemberId(const swf_string& name)
{
    for (int i = 0; i < 8; ++i) {
        if (strcasecmp(name.c_str(), kColorTransformMembers[i].name) == 0)
            return i + 1;
    }
    return strcasecmp(name.c_str(), "rgb") == 0 ? kColorTransformRgb : kColorTransformOther;
}

float& colorTransformField(cxform& cx, int id)
{
    const ColorTransformMember& m = kColorTransformMembers[id - 1];
    return cx.m_[m.channel][m.part];
}

} // namespace

as_color_transform::as_color_transform(player* p) : as_object(p) {}

as_color_transform::~as_color_transform() = default;

bool as_color_transform::is(int type_id) const
{
    return type_id == AS_COLOR_TRANSFORM || type_id == AS_OBJECT;
}

bool as_color_transform::get_member(const swf_string& name, as_value* val)
{
    const int id = colorTransformMemberId(name);
    if (id == kColorTransformOther)
        return as_object::get_member(name, val);
    if (val != nullptr) {
        // "rgb" is write-only: the read succeeds and gives undefined.
        if (id == kColorTransformRgb)
            val->set_undefined();
        else
            val->set_number(colorTransformField(m_color_transform, id));
    }
    return true;
}

bool as_color_transform::set_member(const swf_string& name, const as_value& val)
{
    const int id = colorTransformMemberId(name);
    if (id == kColorTransformOther)
        return as_object::set_member(name, val);
    if (id != kColorTransformRgb) {
        colorTransformField(m_color_transform, id) = finite_float(val.to_number());
        return true;
    }
    const uint32_t c = uint32_t(val.to_int());
    for (int channel = 0; channel < 3; ++channel) {
        m_color_transform.m_[channel][0] = 0.0f;
        m_color_transform.m_[channel][1] = float((c >> (16 - 8 * channel)) & 0xFF);
    }
    m_color_transform.m_[3][0] = 0.0f;
    m_color_transform.m_[3][1] = 255.0f;
    return true;
}

void as_global_color_transform_ctor(const call_record& fn)
{
    smart_ptr<as_color_transform> obj(new as_color_transform(fn.get_player()));
    if (fn.nargs >= 1 && fn.nargs <= 8) {
        for (int i = 0; i < fn.nargs; ++i)
            colorTransformField(obj->m_color_transform, i + 1) = finite_float(fn.arg(i).to_number());
    }
    fn.result->set_object(obj.get());
}

} // namespace gameswf
