#include "swf/display/event_id.h"

#include "swf/script/as_environment.h"
#include "swf/script/as_object.h"
#include "swf/script/as_value.h"
#include "swf/script/smart_ptr.h"
#include "swf/swf_string.h"

namespace gameswf {

namespace {

const swf_string* eventNameTable()
{
    static const swf_string names[event_id::EVENT_COUNT] = {
#define GAMESWF_EVENT_NAME(number, code, name) swf_string(name),
        GAMESWF_EVENT_TABLE(GAMESWF_EVENT_NAME)
#undef GAMESWF_EVENT_NAME
    };
    return names;
}

}  // namespace

const swf_string& get_event_name(int id)
{
    if (id < 0 || id >= event_id::EVENT_COUNT) {
        return eventNameTable()[event_id::INVALID];
    }
    return eventNameTable()[id];
}

const swf_string& event_id::get_function_name() const
{
    return get_event_name(m_id);
}

bool dispatch_event(as_object* target, as_environment* env, const event_id& ev)
{
    if (target == nullptr) {
        return false;
    }
    smart_ptr<as_object> keep(target);
    as_value method;
    if (!target->get_member(ev.get_function_name(), &method)) {
        return false;
    }
    as_function* func = method.to_function();
    if (func == nullptr || env == nullptr) {
        return true;
    }
    const int height = env->height();
    const int nargs = ev.m_args != nullptr ? ev.m_arg_count : 0;
    for (int i = nargs - 1; i >= 0; --i) {
        env->push(ev.m_args[i]);
    }
    as_value result;
    as_value::call_function(&result, func, env, as_value(target), nargs, env->get_top_index());
    env->set_height(height);
    return true;
}

}  // namespace gameswf
