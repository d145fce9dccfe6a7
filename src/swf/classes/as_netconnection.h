#pragma once

#include "swf/script/as_object.h"

namespace gameswf {

struct call_record;

// "NetConnection": connects nowhere. Its "connect" answers true only for
// the null object (a local connection) and opens nothing.
class as_netconnection : public as_object {
public:
    explicit as_netconnection(player* p);
    ~as_netconnection() override;

    bool is(int type_id) const override;
};

void as_global_netconnection_ctor(const call_record& fn);
void as_netconnection_connect(const call_record& fn);
// "NetStream": makes nothing; the result stays undefined.
void as_global_netstream_ctor(const call_record& fn);

} // namespace gameswf
