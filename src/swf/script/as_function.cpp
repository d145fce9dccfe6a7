#include "swf/script/as_function.h"

#include "swf/script/call_record.h"
#include "swf/script/execution_budget.h"

#include <cstdio>

namespace gameswf {

as_function::as_function(player* p) : as_object(p) {}

as_function::~as_function() {}

bool as_function::is(int type_id) const {
    return type_id == AS_FUNCTION || as_object::is(type_id);
}

const char* as_function::to_string() {
    static thread_local char buffer[50];
    std::snprintf(buffer, sizeof(buffer), "<function 0x%p>", static_cast<void*>(this));
    return buffer;
}

const char* as_function::typeof_name() const {
    return "function";
}

void as_function::call(const call_record& fn) {
    execution_budget::call depth;
    if (!depth.entered()) {
        return;
    }
    smart_ptr<as_function> keepThis(this);
    invoke(fn);
}

}  // namespace gameswf
