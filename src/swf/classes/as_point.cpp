#include "swf/classes/as_point.h"

#include <cfloat>
#include <cmath>
#include <strings.h>

#include "swf/classes/class_support.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"

namespace gameswf {

namespace {

// Narrowing without the finite test: values beyond the float range become
// infinities (compared first, so the conversion is always defined).
float pointFloat(double value)
{
    if (value != value)
        return NAN;
    if (value > double(FLT_MAX))
        return INFINITY;
    if (value < -double(FLT_MAX))
        return -INFINITY;
    return float(value);
}

as_point* pointOf(const as_value& v)
{
    as_object* obj = v.to_object();
    return obj != nullptr && obj->is(AS_POINT) ? static_cast<as_point*>(obj) : nullptr;
}

as_point* pointThis(const call_record& fn)
{
    if (fn.this_ptr == nullptr || !fn.this_ptr->is(AS_POINT) || fn.nargs < 1)
        return nullptr;
    return static_cast<as_point*>(fn.this_ptr);
}

} // namespace

as_point::as_point(player* p, float x, float y) : as_object(p), m_x(x), m_y(y) {}

as_point::~as_point() = default;

bool as_point::is(int type_id) const
{
    return type_id == AS_POINT || type_id == AS_OBJECT;
}

bool as_point::get_member(const swf_string& name, as_value* val)
{
    const char* n = name.c_str();
    if (strcasecmp(n, "x") == 0 || strcasecmp(n, "y") == 0 || strcasecmp(n, "length") == 0) {
        if (val != nullptr) {
            if (strcasecmp(n, "x") == 0)
                val->set_number(m_x);
            else if (strcasecmp(n, "y") == 0)
                val->set_number(m_y);
            else
                val->set_number(std::sqrt(m_x * m_x + m_y * m_y));
        }
        return true;
    }
    return as_object::get_member(name, val);
}

bool as_point::set_member(const swf_string& name, const as_value& val)
{
    if (strcasecmp(name.c_str(), "x") == 0) {
        m_x = pointFloat(val.to_number());
        return true;
    }
    if (strcasecmp(name.c_str(), "y") == 0) {
        m_y = pointFloat(val.to_number());
        return true;
    }
    return as_object::set_member(name, val);
}

as_point* make_point(player* p, float x, float y)
{
    as_point* point = new as_point(p, x, y);
    store_class_method(point, "add", &as_point_add);
    store_class_method(point, "subtract", &as_point_subtract);
    store_class_method(point, "normalize", &as_point_normalize);
    return point;
}

void as_global_point_ctor(const call_record& fn)
{
    float x = 0.0f;
    float y = 0.0f;
    if (fn.nargs == 2) {
        x = pointFloat(fn.arg(0).to_number());
        y = pointFloat(fn.arg(1).to_number());
    }
    fn.result->set_object(make_point(fn.get_player(), x, y));
}

void as_point_add(const call_record& fn)
{
    as_point* self = pointThis(fn);
    as_point* other = self != nullptr ? pointOf(fn.arg(0)) : nullptr;
    if (other != nullptr)
        fn.result->set_object(make_point(fn.get_player(), self->m_x + other->m_x, self->m_y + other->m_y));
}

void as_point_subtract(const call_record& fn)
{
    as_point* self = pointThis(fn);
    as_point* other = self != nullptr ? pointOf(fn.arg(0)) : nullptr;
    if (other != nullptr)
        fn.result->set_object(make_point(fn.get_player(), self->m_x - other->m_x, self->m_y - other->m_y));
}

void as_point_normalize(const call_record& fn)
{
    as_point* self = pointThis(fn);
    if (self == nullptr)
        return;
    const float length = pointFloat(fn.arg(0).to_number());
    if (length == 0.0f)
        return;
    // A point of length 0 divides by 0: its coordinates become non-finite.
    const float factor = length / std::sqrt(self->m_x * self->m_x + self->m_y * self->m_y);
    self->m_x *= factor;
    self->m_y *= factor;
}

} // namespace gameswf
