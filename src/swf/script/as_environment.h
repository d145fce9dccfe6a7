#pragma once

#include "swf/script/smart_ptr.h"
#include "swf/swf_string.h"
#include "swf/script/weak_ptr.h"
#include "swf/script/as_value.h"
#include "swf/script/as_value_stack.h"

#include <vector>

namespace gameswf {

class as_object;
class ref_counted;
class player;
struct with_stack_entry;

// The context in which script code runs: the operand stack, the
// ActionScript 3 scope stack, four global registers, the register frames of
// running functions, the named locals, the current target and a weak link
// to the player. Every read is bounds-checked: a register or operand outside
// the live ones reads as undefined.
class as_environment {
public:
    typedef std::vector<with_stack_entry> with_stack;

    struct frame_slot {
        swf_string m_name;
        as_value m_value;
        frame_slot() = default;
        frame_slot(const swf_string& name, const as_value& val) : m_name(name), m_value(val) {}
    };

    static const int GLOBAL_REGISTER_COUNT = 4;

    explicit as_environment(player* p);
    ~as_environment();
    as_environment(const as_environment&) = delete;
    as_environment& operator=(const as_environment&) = delete;

    player* get_player() const;

    // Operand stack.
    as_value_stack& stack() { return m_stack; }
    as_value_stack& scope_stack() { return m_scope_stack; }
    void push(const as_value& val) { m_stack.push(val); }
    as_value& pop() { return m_stack.pop(); }
    void drop(int count) { m_stack.drop(count); }
    as_value& top(int distance) { return m_stack.top(distance); }
    as_value& bottom(int index) { return m_stack.at(index); }
    int get_top_index() const { return m_stack.height() - 1; }
    int height() const { return m_stack.height(); }
    void set_height(int height) { m_stack.set_height(height); }

    // Registers: global ones by number 0 to 3; local ones of the running
    // function's frame, numbered from 0 and addressed from the end of the
    // shared list. Out of range reads as undefined, writes go nowhere.
    as_value& global_register(int reg);
    as_value& local_register(int reg);
    void add_local_registers(int count);
    void drop_local_registers(int count);
    int local_register_count() const { return int(m_local_registers.size()); }

    as_object* get_target() const { return m_target.get_ptr(); }
    void set_target(as_object* target);
    void set_target(const as_value& target, as_object* default_target);

    // Variables by name or path.
    void get_variable(const swf_string& varname, const with_stack& with, as_value* val);
    void get_variable_raw(const swf_string& varname, const with_stack& with, as_value* val);
    void set_variable(const swf_string& path, const as_value& val, const with_stack& with);

    // Local variables; an entry with an empty name marks a call frame.
    void add_local(const swf_string& name, const as_value& val);
    void declare_local(const swf_string& name, const as_value& val);
    int local_frame_size() const { return int(m_local_frames.size()); }
    void set_local_frame_size(int size);
    // The nearest local of the name (searched across frame markers), or none.
    as_value* find_local(const swf_string& name);

    // Splits "path:name" or "path.name"; false when the text is no path.
    static bool parse_path(const swf_string& text, swf_string* path, swf_string* name);
    // Resolves a target path from an object.
    static smart_ptr<as_object> find_target(as_object* start, const as_value& path);

private:
    as_object* global_object() const;
    as_object* root_movie() const;

    as_value_stack m_stack;
    as_value_stack m_scope_stack;
    as_value m_global_register[GLOBAL_REGISTER_COUNT];
    std::vector<as_value> m_local_registers;
    // The register count of each running frame, innermost last.
    std::vector<int> m_register_frames;
    smart_ptr<as_object> m_target;
    std::vector<frame_slot> m_local_frames;
    weak_ptr<ref_counted> m_player;
};

}  // namespace gameswf
