#include "swf/script/as_value_stack.h"

#include "swf/script/as_object.h"
#include "swf/script/execution_budget.h"

namespace gameswf {

as_value& as_value_stack::scratch() {
    static thread_local as_value value;
    value.set_undefined();
    return value;
}

as_value& as_value_stack::next_slot(bool* ok) {
    if (!execution_budget::current().fits_stack(int64_t(m_height) + 1)) {
        *ok = false;
        return scratch();
    }
    *ok = true;
    if (m_height < int(m_values.size())) {
        return m_values[size_t(m_height++)];
    }
    m_values.emplace_back();
    m_height++;
    return m_values.back();
}

void as_value_stack::push(const as_value& val) {
    // The value may be a slot of this stack that the growth moves.
    if (m_height >= int(m_values.size())) {
        as_value copy(val);
        bool ok;
        as_value& slot = next_slot(&ok);
        if (ok) {
            slot = copy;
        }
        return;
    }
    bool ok;
    as_value& slot = next_slot(&ok);
    if (ok) {
        slot = val;
    }
}

void as_value_stack::push(double val) {
    bool ok;
    as_value& slot = next_slot(&ok);
    if (ok) {
        slot.set_number(val);
    }
}

void as_value_stack::push(int val) {
    push(double(val));
}

void as_value_stack::push(const swf_string& str) {
    if (m_height >= int(m_values.size())) {
        swf_string copy(str);
        bool ok;
        as_value& slot = next_slot(&ok);
        if (ok) {
            slot.set_string(copy);
        }
        return;
    }
    bool ok;
    as_value& slot = next_slot(&ok);
    if (ok) {
        slot.set_string(str);
    }
}

void as_value_stack::push(const char* str) {
    bool ok;
    as_value& slot = next_slot(&ok);
    if (ok) {
        slot.set_string(str);
    }
}

void as_value_stack::push(as_object* obj) {
    bool ok;
    as_value& slot = next_slot(&ok);
    if (ok) {
        slot.set_object(obj);
        slot.set_flags(0);
    }
}

as_value& as_value_stack::pop() {
    if (m_height <= 0) {
        m_height = 0;
        return scratch();
    }
    m_height--;
    return m_values[size_t(m_height)];
}

void as_value_stack::drop(int count) {
    if (count <= 0) {
        return;
    }
    int newHeight = m_height - count;
    set_height(newHeight < 0 ? 0 : newHeight);
}

void as_value_stack::set_height(int height) {
    if (height < 0) {
        height = 0;
    }
    if (height < m_height) {
        int end = m_height < int(m_values.size()) ? m_height : int(m_values.size());
        for (int i = height; i < end; ++i) {
            m_values[size_t(i)].set_undefined();
        }
        m_height = height;
    } else if (height <= int(m_values.size())) {
        // Restoring a recorded height never grows the stack past its slots.
        m_height = height;
    }
}

as_value& as_value_stack::at(int index) {
    if (index < 0 || index >= m_height) {
        return scratch();
    }
    return m_values[size_t(index)];
}

as_value& as_value_stack::top(int distance) {
    return at(m_height - 1 - distance);
}

as_object* as_value_stack::find_holder(const swf_string& name) {
    for (int i = m_height - 1; i >= 0; --i) {
        as_value holder;
        if (m_values[size_t(i)].find_property(name, &holder)) {
            return holder.to_object();
        }
    }
    return nullptr;
}

}  // namespace gameswf
