#pragma once

namespace gameswf {

class weak_proxy;

// Base of every object that weak references may point at. The proxy is made
// on the first request and marked dead when the object is destroyed, so weak
// holders read none from then on.
class weak_pointee_mixin {
public:
    weak_pointee_mixin() = default;
    // A copy is a new object: it shares no proxy with its original.
    weak_pointee_mixin(const weak_pointee_mixin&) {}
    weak_pointee_mixin& operator=(const weak_pointee_mixin&) { return *this; }
    virtual ~weak_pointee_mixin();

    // The object's proxy, made on first use with the object's own share.
    // A caller that keeps it adds its own reference.
    weak_proxy* get_weak_proxy();

private:
    weak_proxy* m_weak_proxy = nullptr;
};

}  // namespace gameswf
