#include "swf/classes/as_transform.h"

#include <strings.h>

#include "swf/classes/as_color_transform.h"
#include "swf/display/character.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"

namespace gameswf {

namespace {

// Member ids: 1 "colorTransform", 2 to 5 accepted and ignored, 6 anything
// else.
constexpr int kTransformColorTransform = 1;
constexpr int kTransformOther = 6;

int transformMemberId(const swf_string& name)
{
    static const char* const names[] = {"colorTransform", "concatenatedColorTransform", "matrix",
                                        "concatenatedMatrix", "pixelBounds"};
    for (int i = 0; i < 5; ++i) {
        if (strcasecmp(name.c_str(), names[i]) == 0)
            return i + 1;
    }
    return kTransformOther;
}

} // namespace

as_transform::as_transform(player* p, character* target) : as_object(p), m_target(target) {}

as_transform::~as_transform() = default;

bool as_transform::is(int type_id) const
{
    return type_id == AS_TRANSFORM || type_id == AS_OBJECT;
}

bool as_transform::get_member(const swf_string& name, as_value* val)
{
    const int id = transformMemberId(name);
    if (id == kTransformOther)
        return as_object::get_member(name, val);
    if (id == kTransformColorTransform && val != nullptr)
        val->set_object(m_color_transform.get());
    return true;
}

bool as_transform::set_member(const swf_string& name, const as_value& val)
{
    const int id = transformMemberId(name);
    if (id == kTransformOther)
        return as_object::set_member(name, val);
    if (id != kTransformColorTransform)
        return true;
    as_object* obj = val.to_object();
    if (obj == nullptr || !obj->is(AS_COLOR_TRANSFORM)) {
        m_color_transform = nullptr;
        return true;
    }
    m_color_transform = static_cast<as_color_transform*>(obj);
    if (character* target = m_target.get())
        target->set_cxform(m_color_transform->m_color_transform);
    return true;
}

void as_global_transform_ctor(const call_record& fn)
{
    as_object* target = fn.nargs == 1 ? fn.arg(0).to_object() : nullptr;
    if (target == nullptr || !target->is(AS_CHARACTER)) {
        fn.result->set_null();
        return;
    }
    fn.result->set_object(new as_transform(fn.get_player(), static_cast<character*>(target)));
}

} // namespace gameswf
