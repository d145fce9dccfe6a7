#pragma once

namespace gameswf {

class as_environment;
class as_object;
class as_value;
class player;

// The record through which every call, native or script, receives its
// arguments, its `this` and its result slot. Argument i lies on the
// environment's operand stack at first_arg_bottom_index - i; an argument
// outside the count or outside the stack reads as undefined.
struct call_record {
    as_value* result;
    as_object* this_ptr;
    const as_value* this_value;
    as_environment* env;
    int nargs;
    int first_arg_bottom_index;

    call_record(as_value* result, as_object* this_ptr, const as_value& this_value, as_environment* env,
                int nargs, int first_arg);

    const as_value& arg(int n) const;
    // The player of the call's environment; none when there is none.
    player* get_player() const;
};

typedef call_record fn_call;

}  // namespace gameswf
