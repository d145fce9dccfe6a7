#include "swf/script/as_c_function.h"

#include "swf/script/call_record.h"

namespace gameswf {

as_c_function::as_c_function(player* p, as_c_function_ptr func) : as_function(p), m_func(func) {
    as_value proto(new as_object(p));
    proto.set_flags(AS_DONT_ENUM);
    set_own_member(swf_string("prototype"), proto);
}

as_c_function::~as_c_function() {}

bool as_c_function::is(int type_id) const {
    return type_id == AS_C_FUNCTION || as_function::is(type_id);
}

void as_c_function::invoke(const call_record& fn) {
    if (m_func != nullptr) {
        m_func(fn);
    }
}

}  // namespace gameswf
