#include "swf/classes/as_key.h"

#include "swf/classes/class_support.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"

namespace gameswf {

namespace {

as_key* keyThis(const call_record& fn)
{
    if (fn.this_ptr == nullptr || !fn.this_ptr->is(AS_KEY))
        return nullptr;
    return static_cast<as_key*>(fn.this_ptr);
}

} // namespace

as_key::as_key(player* p) : as_object(p) {}

as_key::~as_key() = default;

bool as_key::is(int type_id) const
{
    return type_id == AS_KEY || type_id == AS_OBJECT;
}

as_key* as_key::make_global(player* p)
{
    as_key* key = new as_key(p);
    // "PGDN" is 33 and "PGUP" 34, in that order.
    static const struct {
        const char* name;
        int code;
    } codes[] = {{"BACKSPACE", 8}, {"CAPSLOCK", 20}, {"CONTROL", 17}, {"DELETEKEY", 46}, {"DOWN", 40},
                 {"END", 35},      {"ENTER", 13},    {"ESCAPE", 27},  {"HOME", 36},      {"INSERT", 45},
                 {"LEFT", 37},     {"PGDN", 33},     {"PGUP", 34},    {"RIGHT", 39},     {"SHIFT", 16},
                 {"SPACE", 32},    {"TAB", 9},       {"UP", 38}};
    for (const auto& k : codes)
        key->set_member(k.name, as_value(k.code));
    store_class_method(key, "addListener", &as_key_addlistener);
    store_class_method(key, "getAscii", &as_key_getascii);
    store_class_method(key, "getCode", &as_key_getcode);
    store_class_method(key, "isDown", &as_key_isdown);
    store_class_method(key, "isToggled", &as_key_istoggled);
    store_class_method(key, "removeListener", &as_key_removelistener);
    return key;
}

bool as_key::is_key_down(int code) const
{
    return code >= 0 && code < KEY_COUNT && m_keymap.test(size_t(code));
}

void as_key_addlistener(const call_record& fn)
{
    as_key* key = keyThis(fn);
    if (key != nullptr && fn.nargs >= 1)
        key->listeners().add_member(fn.arg(0).to_object());
}

void as_key_removelistener(const call_record& fn)
{
    as_key* key = keyThis(fn);
    if (key != nullptr && fn.nargs >= 1)
        key->listeners().remove_member(fn.arg(0).to_object());
}

void as_key_getcode(const call_record& fn)
{
    if (as_key* key = keyThis(fn))
        fn.result->set_int(key->get_last_key_code());
}

void as_key_getascii(const call_record& fn)
{
    as_key* key = keyThis(fn);
    if (key == nullptr || key->get_last_key_code() < 1)
        return;
    const char text[2] = {char(key->get_last_key_code() & 0xFF), 0};
    fn.result->set_string(text);
}

void as_key_isdown(const call_record& fn)
{
    as_key* key = keyThis(fn);
    if (key == nullptr || fn.nargs < 1)
        return;
    fn.result->set_bool(key->is_key_down(fn.arg(0).to_int()));
}

void as_key_istoggled(const call_record& fn)
{
    fn.result->set_bool(false);
}

} // namespace gameswf
