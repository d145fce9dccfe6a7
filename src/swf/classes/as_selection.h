#pragma once

#include "swf/script/as_object.h"

namespace gameswf {

struct call_record;

// The "Selection" object. "setFocus" tells a display object it has the
// focus ("onSetFocus"); no focus is stored.
class as_selection : public as_object {
public:
    explicit as_selection(player* p);
    ~as_selection() override;

    bool is(int type_id) const override;

    // The object with "setFocus", as the global object holds it.
    static as_selection* make_global(player* p);
};

void as_selection_setfocus(const call_record& fn);

} // namespace gameswf
