#pragma once

#include <cstdint>

#include "swf/script/weak_pointee_mixin.h"

namespace gameswf {

// Base of every script object, definition and player: an intrusive count
// and a weak proxy. A new object starts at 0; the holder that brings the
// count from 1 to 0 deletes it. The count is not atomic: an object is only
// ever touched by one thread at a time (objects made on a loading thread are
// published only after that thread has dropped its own references).
class ref_counted : public weak_pointee_mixin {
public:
    ref_counted() = default;
    // A copy is a new object with no holders yet.
    ref_counted(const ref_counted& other) : weak_pointee_mixin(other) {}
    ref_counted& operator=(const ref_counted&) { return *this; }
    ~ref_counted() override = default;

    void add_ref() const { ++m_ref_count; }
    void drop_ref() const
    {
        if (--m_ref_count == 0) {
            delete this;
        }
    }
    int32_t get_ref_count() const { return m_ref_count; }

private:
    mutable int32_t m_ref_count = 0;
};

}  // namespace gameswf
