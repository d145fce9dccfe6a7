#pragma once

#include "swf/avm1/action_buffer.h"
#include "swf/avm1/with_stack_entry.h"
#include "swf/script/as_function.h"

#include <cstdint>
#include <vector>

namespace gameswf {

class as_environment;

// A function whose body is ActionScript 1/2 byte code (DefineFunction,
// DefineFunction2 and clip event handlers).
class as_s_function : public as_function {
public:
    // DefineFunction2 flags.
    enum flag : uint16_t {
        PRELOAD_THIS = 0x0001,
        SUPPRESS_THIS = 0x0002,
        PRELOAD_ARGUMENTS = 0x0004,
        SUPPRESS_ARGUMENTS = 0x0008,
        PRELOAD_SUPER = 0x0010,
        SUPPRESS_SUPER = 0x0020,
        PRELOAD_ROOT = 0x0040,
        PRELOAD_PARENT = 0x0080,
        PRELOAD_GLOBAL = 0x0100,
    };

    struct arg_spec {
        int m_register = 0;  // 0: bound as a named local
        swf_string m_name;
    };

    // Runs a body: the buffer, the environment, the start offset, the body
    // length, the result slot, the with stack and the DefineFunction2 flag.
    // The ActionScript 1/2 interpreter installs it.
    typedef void (*body_runner)(const action_buffer& buffer, as_environment* env, int start, int length,
                                as_value* result, const std::vector<with_stack_entry>& with, bool is_function2);
    static void set_body_runner(body_runner runner);

    as_s_function(player* p, const action_buffer& ab, int start, const std::vector<with_stack_entry>& with);
    ~as_s_function() override;

    bool is(int type_id) const override;

    void set_is_function2() { m_is_function2 = true; }
    void set_local_register_count(uint8_t count) { m_local_register_count = count; }
    void set_function2_flags(uint16_t flags) { m_function2_flags = flags; }
    void add_arg(int arg_register, const swf_string& name);
    void set_length(int len) { m_length = len; }
    void set_target(as_object* target) { m_target = target; }

    const action_buffer& get_action_buffer() const { return m_action_buffer; }
    int get_start() const { return m_start_pc; }
    int get_length() const { return m_length; }
    const std::vector<arg_spec>& get_args() const { return m_args; }

protected:
    void invoke(const call_record& fn) override;

private:
    action_buffer m_action_buffer;
    std::vector<with_stack_entry> m_with_stack;
    int m_start_pc;
    int m_length;
    std::vector<arg_spec> m_args;
    bool m_is_function2;
    uint8_t m_local_register_count;
    uint16_t m_function2_flags;
    weak_ptr<as_object> m_target;
};

// The member "call" of every script function.
void as_s_function_call(const call_record& fn);

}  // namespace gameswf
