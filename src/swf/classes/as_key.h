#pragma once

#include <bitset>
#include <cstdint>

#include "swf/classes/listener.h"
#include "swf/script/as_object.h"

namespace gameswf {

struct call_record;

// The "Key" object: a state bit per key code 0 to 222, the last key code and
// the objects registered with "addListener". Nothing in this player writes
// the state or the code, and no event reaches the listeners.
class as_key : public as_object {
public:
    static constexpr int KEY_COUNT = 223;

    explicit as_key(player* p);
    ~as_key() override;

    bool is(int type_id) const override;

    // The key-code constants and the methods, as the global object holds it.
    static as_key* make_global(player* p);

    bool is_key_down(int code) const;
    int get_last_key_code() const { return m_last_key_code; }
    listener& listeners() { return m_listeners; }

private:
    std::bitset<KEY_COUNT> m_keymap;
    int m_last_key_code = 0;
    listener m_listeners;
};

void as_key_addlistener(const call_record& fn);
void as_key_removelistener(const call_record& fn);
void as_key_getcode(const call_record& fn);
void as_key_getascii(const call_record& fn);
void as_key_isdown(const call_record& fn);
void as_key_istoggled(const call_record& fn);

} // namespace gameswf
