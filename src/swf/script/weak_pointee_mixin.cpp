#include "swf/script/weak_pointee_mixin.h"

#include "swf/script/weak_proxy.h"

namespace gameswf {

weak_pointee_mixin::~weak_pointee_mixin()
{
    if (m_weak_proxy) {
        m_weak_proxy->notify_object_died();
        m_weak_proxy->drop_ref();
        m_weak_proxy = nullptr;
    }
}

weak_proxy* weak_pointee_mixin::get_weak_proxy()
{
    if (!m_weak_proxy) {
        m_weak_proxy = new weak_proxy();
        m_weak_proxy->add_ref();
    }
    return m_weak_proxy;
}

}  // namespace gameswf
