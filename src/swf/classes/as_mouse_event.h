#pragma once

#include "swf/script/as_object.h"

namespace gameswf {

// flash.Events.MouseEvent: a marker object that holds "CLICK".
class as_mouse_event : public as_object {
public:
    explicit as_mouse_event(player* p);
    ~as_mouse_event() override;

    bool is(int type_id) const override;
};

} // namespace gameswf
