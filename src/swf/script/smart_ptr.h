#pragma once

#include <cstddef>
#include <functional>
#include <utility>

namespace gameswf {

// A counted reference to an object with add_ref() and drop_ref() (every
// ref_counted). Converts to the raw pointer, so it compares with pointers and
// nullptr and passes where a pointer is asked for.
template <class T>
class smart_ptr {
public:
    smart_ptr() = default;
    smart_ptr(std::nullptr_t) {}
    smart_ptr(T* ptr) : m_ptr(ptr) { add(); }
    smart_ptr(const smart_ptr& other) : m_ptr(other.m_ptr) { add(); }
    smart_ptr(smart_ptr&& other) noexcept : m_ptr(other.m_ptr) { other.m_ptr = nullptr; }
    template <class U>
    smart_ptr(const smart_ptr<U>& other) : m_ptr(other.get()) { add(); }
    ~smart_ptr() { drop(); }

    smart_ptr& operator=(const smart_ptr& other)
    {
        set(other.m_ptr);
        return *this;
    }
    smart_ptr& operator=(smart_ptr&& other) noexcept
    {
        if (this != &other) {
            T* old = m_ptr;
            m_ptr = other.m_ptr;
            other.m_ptr = nullptr;
            if (old) {
                old->drop_ref();
            }
        }
        return *this;
    }
    smart_ptr& operator=(T* ptr)
    {
        set(ptr);
        return *this;
    }
    smart_ptr& operator=(std::nullptr_t)
    {
        set(nullptr);
        return *this;
    }
    template <class U>
    smart_ptr& operator=(const smart_ptr<U>& other)
    {
        set(other.get());
        return *this;
    }

    T* get() const { return m_ptr; }
    T* get_ptr() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    operator T*() const { return m_ptr; }

    void reset(T* ptr = nullptr) { set(ptr); }

private:
    void add()
    {
        if (m_ptr) {
            m_ptr->add_ref();
        }
    }
    void drop()
    {
        if (m_ptr) {
            m_ptr->drop_ref();
        }
    }
    // Takes the new reference before releasing the old one, so assigning an
    // object held only through this pointer (or through something it owns)
    // keeps it alive.
    void set(T* ptr)
    {
        if (ptr == m_ptr) {
            return;
        }
        if (ptr) {
            ptr->add_ref();
        }
        T* old = m_ptr;
        m_ptr = ptr;
        if (old) {
            old->drop_ref();
        }
    }

    T* m_ptr = nullptr;
};

}  // namespace gameswf

template <class T>
struct std::hash<gameswf::smart_ptr<T>> {
    size_t operator()(const gameswf::smart_ptr<T>& p) const noexcept { return std::hash<T*>()(p.get()); }
};
