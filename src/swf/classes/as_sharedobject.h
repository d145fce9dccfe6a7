#pragma once

#include "swf/script/as_object.h"

namespace gameswf {

struct call_record;

// "SharedObject": objects registered by name while the engine lives (as
// long as one player does), in memory only (nothing is written to disk). Reading a member a shared
// object does not have creates it as an empty object, so "data" always
// reads as an object.
class as_sharedobject : public as_object {
public:
    // Names the registry keeps at most; a further "getLocal" of a new name
    // gives a fresh object that is not registered.
    static constexpr int MAX_REGISTERED = 256;

    explicit as_sharedobject(player* p);
    ~as_sharedobject() override;

    bool get_member(const swf_string& name, as_value* val) override;

    // Registered names (for tests of the bound).
    static int registered_count();
};

void as_sharedobject_getlocal(const call_record& fn);
void as_sharedobject_flush(const call_record& fn);

} // namespace gameswf
