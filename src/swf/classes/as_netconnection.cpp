#include "swf/classes/as_netconnection.h"

#include "swf/classes/class_support.h"
#include "swf/script/as_value.h"
#include "swf/script/call_record.h"

namespace gameswf {

as_netconnection::as_netconnection(player* p) : as_object(p) {}

as_netconnection::~as_netconnection() = default;

bool as_netconnection::is(int type_id) const
{
    return type_id == AS_NETCONNECTION || type_id == AS_OBJECT;
}

void as_global_netconnection_ctor(const call_record& fn)
{
    smart_ptr<as_netconnection> connection(new as_netconnection(fn.get_player()));
    store_class_method(connection.get(), "connect", &as_netconnection_connect);
    fn.result->set_object(connection.get());
}

void as_netconnection_connect(const call_record& fn)
{
    fn.result->set_bool(fn.nargs == 1 && fn.arg(0).is_null());
}

void as_global_netstream_ctor(const call_record&) {}

} // namespace gameswf
