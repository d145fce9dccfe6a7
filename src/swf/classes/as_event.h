#pragma once

#include "swf/script/as_object.h"

namespace gameswf {

// flash.Events: a marker object that holds "MouseEvent".
class as_event : public as_object {
public:
    explicit as_event(player* p);
    ~as_event() override;

    bool is(int type_id) const override;
};

} // namespace gameswf
