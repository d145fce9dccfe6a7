#pragma once

#include <cstdint>

#include "swf/script/as_object.h"

namespace gameswf {

struct call_record;

// The "Date" object: one point in time in whole seconds since the epoch,
// read and changed through the fields of the machine's local calendar time.
class as_date : public as_object {
public:
    as_date(player* p, int64_t seconds);
    ~as_date() override;

    bool is(int type_id) const override;

    int64_t m_time;
};

// The "Date" constructor: year, month, date, hours, minutes, seconds applied
// in turn to the current time.
void as_global_date_ctor(const call_record& fn);

} // namespace gameswf
