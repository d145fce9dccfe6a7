#pragma once

#include "swf/script/smart_ptr.h"
#include "swf/swf_string.h"

#include <cstdint>

namespace gameswf {

class as_environment;
class as_function;
class as_object;
class as_property;
struct call_record;

// A native routine of a built-in function or method.
typedef void (*as_c_function_ptr)(const call_record& fn);

// Member flags carried by values stored in a members table.
enum as_member_flag : uint32_t {
    AS_DONT_ENUM = 0x01,
    AS_READ_ONLY = 0x04,
};

// The one value type of both script engines: operand-stack slots, registers,
// locals, members, arguments and results. Conversions never fail and never
// throw: a failed conversion gives a fixed default (0, false, the empty
// text, none).
class as_value {
public:
    enum type : int32_t {
        UNDEFINED = 0,
        BOOLEAN = 1,
        NUMBER = 2,
        STRING = 3,
        OBJECT = 4,
        PROPERTY = 5,
    };

    as_value();
    as_value(const as_value& v);
    explicit as_value(bool val);
    as_value(double val);
    as_value(int val);
    as_value(const char* str);
    as_value(const swf_string& str);
    as_value(as_object* obj);
    // The object kind holding a new native function (with no player).
    as_value(as_c_function_ptr func);
    ~as_value();

    as_value& operator=(const as_value& v) {
        assign(v);
        return *this;
    }

    type get_type() const { return type(m_type); }
    bool is_undefined() const { return m_type == UNDEFINED; }
    bool is_bool() const { return m_type == BOOLEAN; }
    bool is_number() const { return m_type == NUMBER; }
    bool is_string() const { return m_type == STRING; }
    bool is_object() const { return m_type == OBJECT; }
    bool is_property() const { return m_type == PROPERTY; }
    // The object kind without an object.
    bool is_null() const;

    uint32_t get_flags() const { return m_flags; }
    void set_flags(uint32_t flags) { m_flags = flags; }

    void set_undefined();
    void set_bool(bool val);
    void set_number(double val);
    void set_int(int val) { set_number(double(val)); }
    void set_string(const swf_string& str);
    void set_string(const char* str);
    void set_object(as_object* obj);
    void set_null() { set_object(nullptr); }
    // The property kind with a new property whose getter and setter are the
    // given values when they hold functions; no target.
    void set_property(const as_value& getter, const as_value& setter);
    void assign(const as_value& v);
    void drop_references();

    // Conversions. The text stays in the value's own cache and is valid until
    // the value changes.
    const swf_string& to_string() const;
    const char* to_cstr() const { return to_string().c_str(); }
    double to_number() const;
    int to_int() const;
    bool to_bool() const;
    as_object* to_object() const;
    as_function* to_function() const;
    // A static text; none for a kind outside the table.
    const char* typeof_name() const;

    // Loose equality of the ActionScript 1/2 engine.
    bool equals(const as_value& v) const;
    // Abstract equality of the ActionScript 3 engine.
    bool abstract_equals(const as_value& v) const;

    bool get_member(const swf_string& name, as_value* val) const;
    bool find_property(const swf_string& name, as_value* val) const;

    // The property kind's parts.
    as_property* get_property_object() const { return m_property.get_ptr(); }
    as_object* get_property_target() const { return m_target.get_ptr(); }
    void set_property_target(as_object* target);
    // Reads a property value through its getter into val.
    void get_property(as_value* val) const;

    // Calls func (none does nothing) with the arguments already on env's
    // operand stack; the result becomes undefined first.
    static void call_function(as_value* result, as_function* func, as_environment* env,
                              const as_value& this_value, int nargs, int first_arg);
    static void call_function(as_value* result, const as_value& func, as_environment* env,
                              const as_value& this_value, int nargs, int first_arg);

    // The number at the start of a text (C locale), 0 when there is none.
    static double parse_number_prefix(const char* text);

    // The shared undefined value handed out for reads that find nothing.
    static const as_value& undefined();

private:
    void release();

    int32_t m_type;
    mutable swf_string m_string;
    union {
        bool m_bool;
        double m_number;
    };
    // For the property kind: the object of the last read, kept alive while
    // the caller uses what to_object answered.
    mutable smart_ptr<as_object> m_object;
    smart_ptr<as_object> m_target;
    smart_ptr<as_property> m_property;
    uint32_t m_flags;
};

}  // namespace gameswf
