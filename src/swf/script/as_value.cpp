#include "swf/script/as_value.h"

#include "swf/script/as_c_function.h"
#include "swf/script/as_environment.h"
#include "swf/script/as_function.h"
#include "swf/script/as_object.h"
#include "swf/script/as_property.h"
#include "swf/script/builtin_methods.h"
#include "swf/script/call_record.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>

namespace gameswf {

namespace {

// Number texts and number parsing use the C locale whatever the process
// locale is: a movie must read "1.5" the same everywhere.
locale_t valueCLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}

// "%.14g" of a finite or infinite number, byte for byte.
void valueFormatNumber(double d, char* buf, size_t size) {
    if (std::isinf(d)) {
        std::strcpy(buf, d < 0 ? "-inf" : "inf");
        return;
    }
    std::to_chars_result r = std::to_chars(buf, buf + size - 1, d, std::chars_format::general, 14);
    if (r.ec != std::errc()) {
        buf[0] = '0';
        r.ptr = buf + 1;
    }
    *r.ptr = 0;
}

}  // namespace

as_value::as_value() : m_type(UNDEFINED), m_number(0), m_flags(0) {}

as_value::as_value(const as_value& v) : m_type(UNDEFINED), m_number(0), m_flags(0) {
    assign(v);
}

as_value::as_value(bool val) : m_type(BOOLEAN), m_number(0), m_flags(0) {
    m_bool = val;
}

as_value::as_value(double val) : m_type(NUMBER), m_number(val), m_flags(0) {}

as_value::as_value(int val) : m_type(NUMBER), m_number(double(val)), m_flags(0) {}

as_value::as_value(const char* str) : m_type(STRING), m_string(str ? str : ""), m_number(0), m_flags(0) {}

as_value::as_value(const swf_string& str) : m_type(STRING), m_string(str), m_number(0), m_flags(0) {}

as_value::as_value(as_object* obj) : m_type(OBJECT), m_number(0), m_object(obj), m_flags(0) {}

as_value::as_value(as_c_function_ptr func) : m_type(OBJECT), m_number(0), m_flags(0) {
    m_object = new as_c_function(nullptr, func);
}

as_value::~as_value() {}

const as_value& as_value::undefined() {
    static const as_value value;
    return value;
}

double as_value::parse_number_prefix(const char* text) {
    if (text == nullptr) {
        return 0.0;
    }
    char* end = nullptr;
    double d = strtod_l(text, &end, valueCLocale());
    return end == text ? 0.0 : d;
}

bool as_value::is_null() const {
    return m_type == OBJECT && m_object == nullptr;
}

void as_value::release() {
    m_object = nullptr;
    m_target = nullptr;
    m_property = nullptr;
}

void as_value::drop_references() {
    release();
    m_flags = 0;
}

void as_value::set_undefined() {
    drop_references();
    m_type = UNDEFINED;
}

void as_value::set_bool(bool val) {
    drop_references();
    m_type = BOOLEAN;
    m_number = 0;
    m_bool = val;
}

void as_value::set_number(double val) {
    drop_references();
    m_type = NUMBER;
    m_number = val;
}

void as_value::set_string(const swf_string& str) {
    drop_references();
    m_type = STRING;
    if (&str != &m_string) {
        m_string = str;
    }
}

void as_value::set_string(const char* str) {
    drop_references();
    m_type = STRING;
    if (str != m_string.c_str()) {
        m_string = str ? str : "";
    }
}

void as_value::set_object(as_object* obj) {
    if (m_type == OBJECT && m_object == obj) {
        return;
    }
    // The new object may be held only by this value's old payload.
    smart_ptr<as_object> keep(obj);
    drop_references();
    m_type = OBJECT;
    m_object = obj;
}

void as_value::set_property(const as_value& getter, const as_value& setter) {
    smart_ptr<as_property> prop(new as_property(getter.to_function(), setter.to_function()));
    drop_references();
    m_type = PROPERTY;
    m_property = prop;
}

void as_value::set_property_target(as_object* target) {
    if (m_type == PROPERTY) {
        m_target = target;
    }
}

void as_value::assign(const as_value& v) {
    if (&v == this) {
        return;
    }
    // The source may live inside an object that only this value holds: the
    // old payload is let go after the copy.
    smart_ptr<as_object> oldObject(m_object);
    smart_ptr<as_object> oldTarget(m_target);
    smart_ptr<as_property> oldProperty(m_property);
    switch (v.m_type) {
    case UNDEFINED:
        set_undefined();
        return;
    case BOOLEAN:
        set_bool(v.m_bool);
        break;
    case NUMBER:
        set_number(v.m_number);
        break;
    case STRING:
        set_string(v.m_string);
        break;
    case OBJECT:
        set_object(v.m_object.get_ptr());
        break;
    case PROPERTY:
        if (v.m_target != nullptr) {
            // Reading a bound property stores its result, not the property.
            as_value result;
            v.get_property(&result);
            uint32_t flags = v.m_flags;
            assign(result);
            m_flags = flags;
            return;
        } else {
            smart_ptr<as_property> prop(v.m_property);
            drop_references();
            m_type = PROPERTY;
            m_property = prop;
        }
        break;
    default:
        drop_references();
        m_type = v.m_type;
        break;
    }
    m_flags = v.m_flags;
}

void as_value::get_property(as_value* val) const {
    if (val == nullptr || m_type != PROPERTY) {
        return;
    }
    if (m_target == nullptr) {
        val->set_undefined();
        return;
    }
    as_property* prop = m_property.get_ptr();
    as_object* getter = prop ? prop->get_getter() : nullptr;
    if (getter == nullptr) {
        return;
    }
    // The target, the property and the getter must outlive the call even
    // when the getter rewrites the member that held them.
    smart_ptr<as_object> target(m_target);
    smart_ptr<as_property> keepProp(m_property);
    as_environment env(target->get_player());
    as_value thisValue(target.get_ptr());
    call_function(val, static_cast<as_function*>(getter), &env, thisValue, 0, 0);
}

const swf_string& as_value::to_string() const {
    switch (m_type) {
    case UNDEFINED:
        m_string = "undefined";
        break;
    case BOOLEAN:
        m_string = m_bool ? "true" : "false";
        break;
    case NUMBER:
        if (std::isnan(m_number)) {
            m_string = "NaN";
        } else {
            char buf[50];
            valueFormatNumber(m_number, buf, sizeof(buf));
            m_string = buf;
        }
        break;
    case STRING:
        break;
    case OBJECT:
        if (m_object == nullptr) {
            m_string = "null";
        } else {
            smart_ptr<as_object> keep(m_object);
            const char* text = keep->to_string();
            if (text != nullptr) {
                m_string = text;
            }
        }
        break;
    case PROPERTY: {
        as_value result;
        get_property(&result);
        m_string = result.to_string();
        break;
    }
    default:
        break;
    }
    return m_string;
}

double as_value::to_number() const {
    switch (m_type) {
    case UNDEFINED:
        return std::numeric_limits<double>::quiet_NaN();
    case BOOLEAN:
        return m_bool ? 1.0 : 0.0;
    case NUMBER:
        return m_number;
    case STRING: {
        const char* text = m_string.c_str();
        char* end = nullptr;
        double d = strtod_l(text, &end, valueCLocale());
        if (end == text || *end != 0) {
            return 0.0;
        }
        return d;
    }
    case OBJECT:
        if (m_object == nullptr) {
            return 0.0;
        } else {
            smart_ptr<as_object> keep(m_object);
            return keep->to_number();
        }
    case PROPERTY: {
        as_value result;
        get_property(&result);
        return result.to_number();
    }
    default:
        return 0.0;
    }
}

int as_value::to_int() const {
    double d = to_number();
    if (!(d == d)) {
        return 0;
    }
    if (d >= 2147483647.0) {
        return 2147483647;
    }
    if (d <= -2147483648.0) {
        return int(-2147483647 - 1);
    }
    return int(d);
}

bool as_value::to_bool() const {
    switch (m_type) {
    case BOOLEAN:
        return m_bool;
    case NUMBER:
        return m_number != 0.0;
    case STRING:
        return m_string.size() > 0;
    case OBJECT:
        if (m_object == nullptr) {
            return false;
        } else {
            smart_ptr<as_object> keep(m_object);
            return keep->to_bool();
        }
    case PROPERTY: {
        as_value result;
        get_property(&result);
        return result.to_bool();
    }
    default:
        return false;
    }
}

as_object* as_value::to_object() const {
    if (m_type == OBJECT) {
        return m_object.get_ptr();
    }
    if (m_type == PROPERTY) {
        // The object read is kept by this value until its next read.
        as_value result;
        get_property(&result);
        m_object = result.to_object();
        return m_object.get_ptr();
    }
    return nullptr;
}

as_function* as_value::to_function() const {
    as_object* obj = to_object();
    if (obj != nullptr && obj->is(AS_FUNCTION)) {
        return static_cast<as_function*>(obj);
    }
    return nullptr;
}

const char* as_value::typeof_name() const {
    switch (m_type) {
    case UNDEFINED:
        return "undefined";
    case BOOLEAN:
        return "boolean";
    case NUMBER:
        return "number";
    case STRING:
        return "string";
    case OBJECT:
        return m_object == nullptr ? "null" : m_object->typeof_name();
    case PROPERTY: {
        as_value result;
        get_property(&result);
        return result.typeof_name();
    }
    default:
        return nullptr;
    }
}

bool as_value::equals(const as_value& v) const {
    if (m_type == PROPERTY) {
        as_value result;
        get_property(&result);
        if (result.m_type == PROPERTY) {
            return false;
        }
        return result.equals(v);
    }
    if (m_type == v.m_type || v.m_type == PROPERTY) {
        switch (m_type) {
        case UNDEFINED:
            return v.m_type == UNDEFINED;
        case BOOLEAN:
            return m_bool == v.to_bool();
        case NUMBER:
            return m_number == v.to_number();
        case STRING: {
            const swf_string& other = v.to_string();
            return m_string.size() == other.size() &&
                   std::memcmp(m_string.c_str(), other.c_str(), size_t(m_string.size())) == 0;
        }
        case OBJECT:
            return m_object.get_ptr() == v.to_object();
        default:
            return false;
        }
    }
    if ((m_type == OBJECT && m_object == nullptr && v.m_type == UNDEFINED) ||
        (m_type == UNDEFINED && v.m_type == OBJECT && v.m_object == nullptr)) {
        return true;
    }
    return false;
}

bool as_value::abstract_equals(const as_value& v) const {
    const char* mine = typeof_name();
    const char* theirs = v.typeof_name();
    bool sameType = mine != nullptr && theirs != nullptr && std::strcmp(mine, theirs) == 0;
    if (sameType) {
        switch (m_type) {
        case UNDEFINED:
            return true;
        case BOOLEAN:
            return to_bool() == v.to_bool();
        case NUMBER: {
            double d = to_number();
            if (std::isnan(d)) {
                return false;
            }
            return d == v.to_number();
        }
        case STRING: {
            swf_string a = to_string();
            const swf_string& b = v.to_string();
            return a.size() == b.size() && std::memcmp(a.c_str(), b.c_str(), size_t(a.size())) == 0;
        }
        case OBJECT:
            if (m_object == nullptr) {
                return true;
            }
            return to_object() == v.to_object();
        default:
            return to_object() == v.to_object();
        }
    }
    if (is_null() && v.is_undefined()) {
        return true;
    }
    if (is_undefined() && v.is_null()) {
        return true;
    }
    if ((m_type == NUMBER && !std::isnan(m_number) && v.m_type == STRING) ||
        (m_type == STRING && v.m_type == NUMBER && !std::isnan(v.m_number))) {
        return to_number() == v.to_number();
    }
    if (m_type != BOOLEAN && v.m_type != BOOLEAN) {
        return false;
    }
    return to_number() == v.to_number();
}

bool as_value::get_member(const swf_string& name, as_value* val) const {
    int table = -1;
    switch (m_type) {
    case BOOLEAN:
        table = BUILTIN_BOOLEAN_METHODS;
        break;
    case NUMBER:
        table = BUILTIN_NUMBER_METHODS;
        break;
    case STRING:
        table = BUILTIN_STRING_METHODS;
        break;
    case OBJECT:
        if (m_object == nullptr) {
            return false;
        } else {
            smart_ptr<as_object> keep(m_object);
            return keep->get_member(name, val);
        }
    default:
        return false;
    }
    const as_value* entry = find_builtin_method(table, name);
    if (entry == nullptr) {
        return false;
    }
    if (val != nullptr) {
        *val = *entry;
    }
    return true;
}

bool as_value::find_property(const swf_string& name, as_value* val) const {
    if (m_type != OBJECT || m_object == nullptr) {
        return false;
    }
    smart_ptr<as_object> keep(m_object);
    return keep->find_property(name, val);
}

void as_value::call_function(as_value* result, as_function* func, as_environment* env,
                             const as_value& this_value, int nargs, int first_arg) {
    if (result != nullptr) {
        result->set_undefined();
    }
    if (func == nullptr) {
        return;
    }
    as_value scratch;
    smart_ptr<as_function> keep(func);
    call_record fn(result ? result : &scratch, this_value.to_object(), this_value, env, nargs, first_arg);
    func->call(fn);
}

void as_value::call_function(as_value* result, const as_value& func, as_environment* env,
                             const as_value& this_value, int nargs, int first_arg) {
    // The function may be held only by the value being replaced.
    as_value held(func);
    call_function(result, held.to_function(), env, this_value, nargs, first_arg);
}

}  // namespace gameswf
