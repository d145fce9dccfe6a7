#pragma once

#include <cstdint>

namespace gameswf {

// The shared record behind weak references to one object: a count of its
// holders (the object's own share plus one per weak reference) and whether
// the object still exists. The last holder frees it. Counts are plain
// integers: script objects live on one thread at a time.
class weak_proxy {
public:
    weak_proxy() = default;
    weak_proxy(const weak_proxy&) = delete;
    weak_proxy& operator=(const weak_proxy&) = delete;

    void add_ref() { ++m_ref_count; }
    void drop_ref()
    {
        if (--m_ref_count <= 0) {
            delete this;
        }
    }
    int32_t get_ref_count() const { return m_ref_count; }

    bool is_alive() const { return m_alive; }
    void notify_object_died() { m_alive = false; }

private:
    ~weak_proxy() = default;

    int32_t m_ref_count = 0;
    bool m_alive = true;
};

}  // namespace gameswf
