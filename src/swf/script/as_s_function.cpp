#include "swf/script/as_s_function.h"

#include "swf/script/as_c_function.h"
#include "swf/script/as_environment.h"
#include "swf/script/call_record.h"
#include "swf/script/player_services.h"

#include <cstdio>

namespace gameswf {

namespace {

as_s_function::body_runner& sFunctionRunner() {
    static as_s_function::body_runner runner = nullptr;
    return runner;
}

}  // namespace

void as_s_function::set_body_runner(body_runner runner) {
    sFunctionRunner() = runner;
}

as_s_function::as_s_function(player* p, const action_buffer& ab, int start, const std::vector<with_stack_entry>& with)
    : as_function(p), m_with_stack(with), m_start_pc(start), m_length(0), m_is_function2(false),
      m_local_register_count(0), m_function2_flags(0) {
    m_action_buffer.share(ab);
    set_this_override(this);
    as_value proto(new as_object(p));
    proto.set_flags(AS_DONT_ENUM);
    set_own_member(swf_string("prototype"), proto);
    as_value callMethod(as_s_function_call);
    callMethod.set_flags(AS_DONT_ENUM);
    set_own_member(swf_string("call"), callMethod);
}

as_s_function::~as_s_function() {
    m_target = nullptr;
    m_args.clear();
    m_with_stack.clear();
}

bool as_s_function::is(int type_id) const {
    return type_id == AS_S_FUNCTION || as_function::is(type_id);
}

void as_s_function::add_arg(int arg_register, const swf_string& name) {
    arg_spec spec;
    spec.m_register = arg_register;
    spec.m_name = name;
    m_args.push_back(spec);
}

void as_s_function::invoke(const call_record& fn) {
    smart_ptr<as_object> target(m_target.get_ptr());

    // The object whose environment the body runs in is kept alive meanwhile.
    smart_ptr<as_object> envOwner;
    as_environment* env = fn.env;
    if (fn.this_ptr != nullptr) {
        as_environment* own = fn.this_ptr->get_environment();
        if (own != nullptr) {
            env = own;
            envOwner = fn.this_ptr;
        }
    }
    if (env == nullptr) {
        return;
    }

    smart_ptr<as_object> thisObject;
    if (env->get_target() != nullptr && env->get_target()->is(AS_CHARACTER)) {
        thisObject = env->get_target();
    }
    if (fn.this_ptr != nullptr) {
        as_object* override = fn.this_ptr->get_this_override();
        thisObject = override != nullptr ? override : fn.this_ptr;
    }

    if (target != nullptr && target->is(AS_CHARACTER) && character_depth(target.get_ptr()) > 0) {
        as_environment* own = target->get_environment();
        if (own != nullptr) {
            env = own;
            envOwner = target;
        }
    }

    int localsSize = env->local_frame_size();
    env->add_local(swf_string(), as_value());
    as_value thisValue(thisObject.get_ptr());
    int nbound = fn.nargs < int(m_args.size()) ? fn.nargs : int(m_args.size());
    if (nbound < 0) {
        nbound = 0;
    }
    int registers = int(m_local_register_count) + 1;

    if (m_is_function2) {
        env->add_local_registers(registers);
        for (int i = 0; i < nbound; ++i) {
            int reg = m_args[size_t(i)].m_register;
            // A register number outside the call's registers is bound as a
            // named local: nothing is written outside the frame.
            if (reg > 0 && reg < registers) {
                env->local_register(reg) = fn.arg(i);
            } else {
                env->add_local(m_args[size_t(i)].m_name, fn.arg(i));
            }
        }
        int n = 1;
        if (m_function2_flags & PRELOAD_THIS) {
            env->local_register(n++) = thisValue;
        }
        if ((m_function2_flags & SUPPRESS_THIS) == 0) {
            env->add_local(swf_string("this"), thisValue);
        }
        bool suppressArguments = (m_function2_flags & SUPPRESS_ARGUMENTS) != 0;
        bool preloadArguments = (m_function2_flags & PRELOAD_ARGUMENTS) != 0;
        if (!suppressArguments || preloadArguments) {
            smart_ptr<as_object> args(player_new_array(env->get_player()));
            for (int i = 0; i < fn.nargs; ++i) {
                char index[16];
                std::snprintf(index, sizeof(index), "%d", i);
                args->set_member(swf_string(index), fn.arg(i));
            }
            as_value argsValue(args.get_ptr());
            if (preloadArguments) {
                env->local_register(n++) = argsValue;
            }
            if (!suppressArguments) {
                env->add_local(swf_string("arguments"), argsValue);
            }
        }
        as_value super;
        if (fn.this_ptr != nullptr) {
            super.set_object(fn.this_ptr->get_proto());
        }
        if (m_function2_flags & PRELOAD_SUPER) {
            env->local_register(n++) = super;
        }
        if ((m_function2_flags & SUPPRESS_SUPER) == 0) {
            env->add_local(swf_string("super"), super);
        }
        if (m_function2_flags & PRELOAD_ROOT) {
            as_value rootValue;
            as_object* movie = player_root_movie(env->get_player());
            if (movie != nullptr) {
                rootValue.set_object(movie);
            }
            env->local_register(n++) = rootValue;
        }
        if (m_function2_flags & PRELOAD_PARENT) {
            as_value parent;
            env->get_variable(swf_string("_parent"), as_environment::with_stack(), &parent);
            env->local_register(n++) = parent;
        }
        if (m_function2_flags & PRELOAD_GLOBAL) {
            as_value global;
            as_object* g = player_global(get_player());
            if (g != nullptr) {
                global.set_object(g);
            }
            env->local_register(n++) = global;
        }
    } else {
        for (int i = 0; i < nbound; ++i) {
            env->add_local(m_args[size_t(i)].m_name, fn.arg(i));
        }
        env->declare_local(swf_string("this"), thisValue);
        if (fn.this_ptr != nullptr) {
            env->add_local(swf_string("super"), as_value(fn.this_ptr->get_proto()));
        }
    }

    int height = env->height();
    body_runner runner = sFunctionRunner();
    if (runner != nullptr) {
        runner(m_action_buffer, env, m_start_pc, m_length, fn.result, m_with_stack, m_is_function2);
    }
    if (env->height() != height) {
        env->set_height(height);
    }
    env->set_local_frame_size(localsSize);
    if (m_is_function2) {
        env->drop_local_registers(registers);
    }
}

void as_s_function_call(const call_record& fn) {
    if (fn.nargs < 1 || fn.this_ptr == nullptr) {
        return;
    }
    as_object* self = fn.this_ptr->get_this_override();
    if (self == nullptr || !self->is(AS_FUNCTION)) {
        return;
    }
    smart_ptr<as_object> keepSelf(self);
    as_environment env(fn.get_player());
    int nargs = 0;
    if (fn.nargs >= 2) {
        env.push(fn.arg(1));
        nargs = 1;
    }
    as_value thisValue(fn.arg(0).to_object());
    as_value::call_function(fn.result, static_cast<as_function*>(self), &env, thisValue, nargs, env.get_top_index());
}

}  // namespace gameswf
