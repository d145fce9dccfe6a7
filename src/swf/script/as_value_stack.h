#pragma once

#include "swf/script/as_value.h"

#include <cstdint>
#include <vector>

namespace gameswf {

class as_object;

// A stack of values whose slots are reused: only the first `height` entries
// are live, the list never shrinks, and cutting the stack releases the
// references of the slots cut without freeing them. Pushing beyond the
// operand-stack limit stops the running script and pushes nothing. Indexes
// outside the live slots read as undefined and write into a scratch value.
class as_value_stack {
public:
    void push(const as_value& val);
    void push(double val);
    void push(int val);
    void push(const swf_string& str);
    void push(const char* str);
    void push(as_object* obj);
    // The slot just left; the shared undefined value on an empty stack.
    as_value& pop();
    void drop(int count);
    void set_height(int height);
    int height() const { return m_height; }

    // The slot at an index from the bottom.
    as_value& at(int index);
    // The slot at a distance below the top (0 is the top).
    as_value& top(int distance = 0);

    // The holder of a name, scanning from the top down (see
    // as_value::find_property).
    as_object* find_holder(const swf_string& name);

private:
    as_value& next_slot(bool* ok);
    as_value& scratch();

    std::vector<as_value> m_values;
    int m_height = 0;
};

}  // namespace gameswf
