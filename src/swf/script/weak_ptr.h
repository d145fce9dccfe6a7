#pragma once

#include <cstddef>

#include "swf/script/smart_ptr.h"
#include "swf/script/weak_proxy.h"

namespace gameswf {

// A weak reference to an object derived from weak_pointee_mixin: the object's
// proxy (counted) and the raw pointer. Reading it once the object is gone
// answers none and lets go of the proxy.
template <class T>
class weak_ptr {
public:
    weak_ptr() = default;
    weak_ptr(std::nullptr_t) {}
    weak_ptr(T* ptr) { set(ptr); }
    weak_ptr(const smart_ptr<T>& ptr) { set(ptr.get()); }
    weak_ptr(const weak_ptr& other) { copy_from(other); }
    weak_ptr(weak_ptr&& other) noexcept : m_proxy(other.m_proxy), m_ptr(other.m_ptr)
    {
        other.m_proxy = nullptr;
        other.m_ptr = nullptr;
    }
    ~weak_ptr() { clear(); }

    weak_ptr& operator=(const weak_ptr& other)
    {
        if (this != &other) {
            if (other.m_proxy) {
                other.m_proxy->add_ref();
            }
            clear();
            m_proxy = other.m_proxy;
            m_ptr = other.m_ptr;
        }
        return *this;
    }
    weak_ptr& operator=(weak_ptr&& other) noexcept
    {
        if (this != &other) {
            clear();
            m_proxy = other.m_proxy;
            m_ptr = other.m_ptr;
            other.m_proxy = nullptr;
            other.m_ptr = nullptr;
        }
        return *this;
    }
    weak_ptr& operator=(T* ptr)
    {
        set(ptr);
        return *this;
    }
    weak_ptr& operator=(const smart_ptr<T>& ptr)
    {
        set(ptr.get());
        return *this;
    }
    weak_ptr& operator=(std::nullptr_t)
    {
        clear();
        return *this;
    }

    // The object while it lives, else none (and the proxy is released).
    T* get() const
    {
        check_proxy();
        return m_ptr;
    }
    T* get_ptr() const { return get(); }
    // A counted reference that keeps the object alive while it is used.
    smart_ptr<T> lock() const { return smart_ptr<T>(get()); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return get() == nullptr; }

    bool operator==(const T* ptr) const { return get() == ptr; }
    bool operator!=(const T* ptr) const { return get() != ptr; }
    bool operator==(const weak_ptr& other) const { return get() == other.get(); }
    bool operator!=(const weak_ptr& other) const { return get() != other.get(); }

    void reset() { clear(); }

private:
    void set(T* ptr)
    {
        if (ptr == m_ptr && (ptr == nullptr || (m_proxy && m_proxy->is_alive()))) {
            return;
        }
        weak_proxy* proxy = ptr ? ptr->get_weak_proxy() : nullptr;
        if (proxy) {
            proxy->add_ref();
        }
        clear();
        m_proxy = proxy;
        m_ptr = ptr;
    }
    void copy_from(const weak_ptr& other)
    {
        m_proxy = other.m_proxy;
        m_ptr = other.m_ptr;
        if (m_proxy) {
            m_proxy->add_ref();
        }
    }
    void clear() const
    {
        if (m_proxy) {
            m_proxy->drop_ref();
        }
        m_proxy = nullptr;
        m_ptr = nullptr;
    }
    void check_proxy() const
    {
        if (m_proxy && !m_proxy->is_alive()) {
            clear();
        }
    }

    mutable weak_proxy* m_proxy = nullptr;
    mutable T* m_ptr = nullptr;
};

}  // namespace gameswf
