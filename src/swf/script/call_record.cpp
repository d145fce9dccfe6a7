#include "swf/script/call_record.h"

#include "swf/script/as_environment.h"
#include "swf/script/as_value.h"

namespace gameswf {

call_record::call_record(as_value* result, as_object* this_ptr, const as_value& this_value, as_environment* env,
                         int nargs, int first_arg)
    : result(result), this_ptr(this_ptr), this_value(&this_value), env(env), nargs(nargs),
      first_arg_bottom_index(first_arg) {}

const as_value& call_record::arg(int n) const {
    if (env == nullptr || n < 0 || n >= nargs) {
        return as_value::undefined();
    }
    return env->bottom(first_arg_bottom_index - n);
}

player* call_record::get_player() const {
    return env ? env->get_player() : nullptr;
}

}  // namespace gameswf
